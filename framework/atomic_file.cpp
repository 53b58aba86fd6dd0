#include "framework/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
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

}  // namespace

bool IsLeftByEndedProcess(std::string_view name, std::string_view prefix) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  pid_t pid = 0;
  const char* digits = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  const auto [stop, fault] = std::from_chars(digits, last, pid);
  return fault == std::errc() && stop == last && pid > 0 && ProcessIsGone(pid);
}

namespace {

// Removes ".NAME.tmp-PID" files of `name` in the folder `fd` whose process is gone.
void RemoveStaleTemporaries(int fd, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  const int listed = ::dup(fd);
  if (listed < 0) return;
  std::unique_ptr<DIR, int (*)(DIR*)> folder(::fdopendir(listed), ::closedir);
  if (!folder) {
    ::close(listed);
    return;
  }
  ::rewinddir(folder.get());
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string entryName = entry->d_name;
    if (!IsLeftByEndedProcess(entryName, prefix)) continue;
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

// The bytes whole and flushed as ".NAME.tmp-PID" beside `name`, with the permission bits `mode`
// when given, else those of the file it replaces.
FileStatus WriteTemporary(const CFolder& folder, const std::string& name, const FileBytesWriter& bytes,
                          std::optional<mode_t> mode, std::string& temporary) {
  const int fd = folder.Descriptor();
  std::optional<mode_t> oldMode;
  if (FileStatus status = OldMode(fd, name, oldMode); !status) return status;
  if (!mode) mode = oldMode;
  RemoveStaleTemporaries(fd, name);
  const std::string made = TemporaryPrefix(name) + std::to_string(::getpid());
  FileStatus status;
  try {
    if (const std::optional<FileStatus> unnamed = WriteUnnamed(fd, made, bytes, mode)) {
      status = *unnamed;
    } else {
      status = WriteNamed(fd, made, bytes, mode);
    }
  } catch (...) {
    // What makes the bytes failed: the old file stays, and the new one's start goes.
    ::unlinkat(fd, made.c_str(), 0);
    throw;
  }
  if (!status) {
    ::unlinkat(fd, made.c_str(), 0);
    return status;
  }
  temporary = made;
  return {};
}

// WriteFileAtomically, where the file gets the permission bits `mode` when given.
FileStatus Replace(const CFolder& folder, const std::string& name, const FileBytesWriter& bytes,
                   std::optional<mode_t> mode) {
  std::string temporary;
  if (FileStatus status = WriteTemporary(folder, name, bytes, mode, temporary); !status) return status;
  return PutTemporaryInPlace(folder, temporary, name);
}

FileBytesWriter Whole(std::span<const uint8_t> bytes) {
  return [bytes](const std::function<void(std::string_view)>& write) {
    write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  };
}

}  // namespace

FileStatus WriteTemporaryFile(const CFolder& folder, const std::string& name, const FileBytesWriter& bytes,
                              std::string& temporary) {
  return WriteTemporary(folder, name, bytes, std::nullopt, temporary);
}

FileStatus PutTemporaryInPlace(const CFolder& folder, const std::string& temporary, const std::string& name) {
  const int fd = folder.Descriptor();
  // The name may have become a folder or a device meanwhile, which a file never replaces.
  std::optional<mode_t> mode;
  FileStatus status = OldMode(fd, name, mode);
  if (status && ::renameat(fd, temporary.c_str(), fd, name.c_str()) != 0) status = FileStatus::System(errno);
  if (!status) {
    ::unlinkat(fd, temporary.c_str(), 0);
    return status;
  }
  ::fsync(fd);
  return {};
}

void RemoveTemporaryFile(const CFolder& folder, const std::string& temporary) {
  ::unlinkat(folder.Descriptor(), temporary.c_str(), 0);
}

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
  return Replace(folder, file.filename().string(), Whole(bytes), mode);
}

}  // namespace torrelux
