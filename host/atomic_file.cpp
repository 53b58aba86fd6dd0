#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

int WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The folder part of `path`, "." for a bare file name.
std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// The old file's permission bits, which the new file keeps.
std::optional<mode_t> OldMode(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) return std::nullopt;
  return old.st_mode & 07777;
}

// Writes the bytes to `fd` and gives it the old file's bits; errno value or 0.
int Fill(int fd, std::span<const uint8_t> bytes, std::optional<mode_t> mode) {
  if (mode && ::fchmod(fd, *mode) != 0) return errno;
  return WriteAll(fd, bytes);
}

// The bytes as an unnamed file in `folder`, linked in as `temporary` once complete: a save killed
// before that leaves nothing behind. -1 when the file system has no unnamed files.
int WriteUnnamed(const std::string& folder, const std::string& temporary, std::span<const uint8_t> bytes,
                 std::optional<mode_t> mode) {
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  int error = Fill(fd, bytes, mode);
  if (error == 0) {
    ::unlink(temporary.c_str());  // the leftover of a save killed between linking and renaming
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) error = -1;
  }
  ::close(fd);
  return error;
}

int WriteNamed(const std::string& temporary, std::span<const uint8_t> bytes, std::optional<mode_t> mode) {
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  const int error = Fill(fd, bytes, mode);
  ::close(fd);
  return error;
}

}  // namespace

int WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string folder = FolderOf(path);
  const std::string temporary =
      (std::filesystem::path(folder) /
       ("." + std::filesystem::path(path).filename().string() + ".tmp-" + std::to_string(::getpid())))
          .string();
  const std::optional<mode_t> mode = OldMode(path);
  int error = WriteUnnamed(folder, temporary, bytes, mode);
  if (error == -1) error = WriteNamed(temporary, bytes, mode);
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    std::remove(temporary.c_str());
    return error;
  }
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 0;
}
