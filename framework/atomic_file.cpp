#include "framework/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

namespace torrelux {
namespace {

std::string TemporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

// The old file's permission bits, which the new file keeps; kNotRegular when `name` is a
// folder, a device, a FIFO or a socket, which a file must never replace.
FileStatus OldMode(int folder, const std::string& name, std::optional<mode_t>& mode) {
  struct stat old {};
  if (::fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(old.st_mode)) return {};
  if (!S_ISREG(old.st_mode)) return {FileStatus::kNotRegular, 0, 0};
  mode = old.st_mode & 07777;
  return {};
}

// Writes the bytes to `fd` as they are made, flushes them to disk and gives the file the old
// file's bits. After a failed write the later pieces are not written.
FileStatus Fill(int fd, const FileBytesWriter& bytes, std::optional<mode_t> mode) {
  if (mode && ::fchmod(fd, *mode) != 0) return FileStatus::System(errno);
  FileStatus status;
  bytes([&](std::string_view piece) {
    if (status) status = WriteAll(fd, piece.data(), piece.size());
  });
  if (!status) return status;
  return ::fsync(fd) == 0 ? FileStatus{} : FileStatus::System(errno);
}

// The bytes as an unnamed file in `folder`, linked in as `temporary` once complete: a save
// killed before that leaves nothing behind. Nullopt when the file system has no unnamed files.
std::optional<FileStatus> WriteUnnamed(int folder, const std::string& temporary, const FileBytesWriter& bytes,
                                       std::optional<mode_t> mode) {
  const CDescriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.Get() < 0) return std::nullopt;
  FileStatus status = Fill(fd.Get(), bytes, mode);
  if (status) {
    ::unlinkat(folder, temporary.c_str(), 0);  // the leftover of a save killed between linking and renaming
    const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
    if (::linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) return std::nullopt;
  }
  return status;
}

FileStatus WriteNamed(int folder, const std::string& temporary, const FileBytesWriter& bytes,
                      std::optional<mode_t> mode) {
  const CDescriptor fd(
      ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.Get() < 0) return FileStatus::System(errno);
  return Fill(fd.Get(), bytes, mode);
}

// Whether the process `pid` is gone, so its temporary file belongs to a save that was killed.
bool ProcessIsGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Removes ".NAME.tmp-PID" files of `name` in `folder` whose process is gone.
void RemoveStaleTemporaries(const std::filesystem::path& folder, int fd, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string entryName = entry->path().filename().string();
    if (entryName.compare(0, prefix.size(), prefix) != 0) continue;
    pid_t pid = 0;
    const char* digits = entryName.data() + prefix.size();
    const char* last = entryName.data() + entryName.size();
    const auto [stop, fault] = std::from_chars(digits, last, pid);
    if (fault != std::errc() || stop != last || pid <= 0 || !ProcessIsGone(pid)) continue;
    struct stat info {};
    if (::fstatat(fd, entryName.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
      ::unlinkat(fd, entryName.c_str(), 0);
  }
}

// A file that no one may write, or that this user may not write.
bool IsReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// WriteFileAtomically, where the file gets the permission bits `mode` when given.
FileStatus Replace(const CFolder& folder, const std::string& name, const FileBytesWriter& bytes,
                   std::optional<mode_t> mode) {
  const int fd = folder.Descriptor();
  const std::string temporary = TemporaryPrefix(name) + std::to_string(::getpid());
  std::optional<mode_t> oldMode;
  if (FileStatus status = OldMode(fd, name, oldMode); !status) return status;
  if (!mode) mode = oldMode;
  FileStatus status;
  try {
    if (const std::optional<FileStatus> unnamed = WriteUnnamed(fd, temporary, bytes, mode)) {
      status = *unnamed;
    } else {
      status = WriteNamed(fd, temporary, bytes, mode);
    }
  } catch (...) {
    // What makes the bytes failed: the old file stays, and the new one's start goes.
    ::unlinkat(fd, temporary.c_str(), 0);
    throw;
  }
  if (status && ::renameat(fd, temporary.c_str(), fd, name.c_str()) != 0) status = FileStatus::System(errno);
  if (!status) {
    ::unlinkat(fd, temporary.c_str(), 0);
    return status;
  }
  ::fsync(fd);
  return {};
}

FileBytesWriter Whole(std::span<const uint8_t> bytes) {
  return [bytes](const std::function<void(std::string_view)>& write) {
    write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  };
}

}  // namespace

FileStatus WriteFileAtomically(const CFolder& folder, const std::string& name, const FileBytesWriter& bytes) {
  return Replace(folder, name, bytes, std::nullopt);
}

FileStatus WriteFileAtomically(const CFolder& folder, const std::string& name, std::span<const uint8_t> bytes) {
  return Replace(folder, name, Whole(bytes), std::nullopt);
}

FileStatus SaveFile(const std::string& path, std::span<const uint8_t> bytes, std::optional<mode_t> mode) {
  std::string real;
  if (FileStatus status = ResolveSymlinks(path, real); !status) return status;
  if (IsReadOnly(real)) return {FileStatus::kReadOnly, 0, 0};
  const std::filesystem::path file(real);
  const std::filesystem::path folderPath = file.parent_path().empty() ? "." : file.parent_path();
  CFolder folder;
  if (FileStatus status = folder.Open(folderPath.string(), false); !status) return status;
  const std::string name = file.filename().string();
  RemoveStaleTemporaries(folderPath, folder.Descriptor(), name);
  return Replace(folder, name, Whole(bytes), mode);
}

}  // namespace torrelux
