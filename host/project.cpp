/*
 * Stores and restores a menu as a flat run of fields through CArchive; both directions must keep
 * the same order, since nothing in the file marks where a field starts. Loading reads from the
 * open file into the caller's object, while saving collects all the bytes in memory before it
 * touches the disk. File errors reach the caller as ProjectError with the project's path in front.
 */
#include "host/project.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "torrelux/archive.h"

namespace {

constexpr char kMagic[8] = {'T', 'R', 'L', 'X', 'P', 'R', 'O', 'J'};
constexpr int32_t kFormatVersion = 1;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string Reason(const std::string& path, const std::string& what) { return path + ": " + what; }

}  // namespace

ProjectPlacement LoadProject(const std::string& path, IExtensionObject& object) {
  File file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) throw ProjectError(Reason(path, std::strerror(errno)));
  // The stream uses the FILE that `file` owns, so `file` is declared first and closes last.
  CFileStream stream(file.get());
  CArchive ar(stream, CArchive::load);
  ProjectPlacement placement;
  try {
    char magic[sizeof kMagic];
    ar.Read(magic, sizeof magic);
    // A ProjectError thrown in this block passes the handler below, which takes only the archive's
    // own errors.
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) throw ProjectError(Reason(path, "not a Torrelux project"));
    const int32_t version = ar.ReadInt32();
    if (version != kFormatVersion)
      throw ProjectError(Reason(path, "project format " + std::to_string(version) + " is not supported"));
    placement.id = ar.ReadInt32();
    placement.rect.left = ar.ReadInt32();
    placement.rect.top = ar.ReadInt32();
    placement.rect.right = ar.ReadInt32();
    placement.rect.bottom = ar.ReadInt32();
    // The object is touched only after magic and version have matched; a failure from here on can
    // leave it partly loaded.
    object.Serialize(ar);
  } catch (const CArchiveException& e) {
    throw ProjectError(Reason(path, std::string("damaged project (") + e.what() + ")"));
  }
  return placement;
}

void SaveProject(const std::string& path, IExtensionObject& object, const ProjectPlacement& placement) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  ar.Write(kMagic, sizeof kMagic);
  ar << kFormatVersion << placement.id << placement.rect.left << placement.rect.top << placement.rect.right
     << placement.rect.bottom;
  object.Serialize(ar);
  const std::vector<uint8_t>& bytes = stream.Bytes();

  const std::filesystem::path target(path);
  // In the target's folder, so that the rename stays within one file system: process 42 saving
  // a/menu.x writes a/.menu.x.tmp-42.
  const std::string temporary =
      (target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(getpid()))).string();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ProjectError(Reason(path, std::strerror(errno)));
  size_t written = 0;
  while (written < bytes.size()) {
    // A short write is no error; the loop goes on from `written`.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  // Settled before close, which may change errno.
  const int error = written == bytes.size() && ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
  ::close(fd);
  if (error != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    // The reason is saved before remove, which may overwrite errno.
    const int why = error ? error : errno;
    std::remove(temporary.c_str());
    throw ProjectError(Reason(path, std::strerror(why)));
  }
}
