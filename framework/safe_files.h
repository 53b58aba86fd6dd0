// File access that outside input cannot lead astray. Reads take regular files only and only up
// to a limit, and opening one never waits. Writes below a folder open every name relative to the
// folder's descriptor, one name at a time, and never follow a symbolic link.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "torrelux/export.h"

namespace torrelux {

// Closes a descriptor on every path out of a scope.
class CDescriptor {
 public:
  explicit CDescriptor(int fd = -1) : m_fd(fd) {}
  ~CDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CDescriptor(const CDescriptor&) = delete;
  CDescriptor& operator=(const CDescriptor&) = delete;
  int Get() const { return m_fd; }
  int Release() { return std::exchange(m_fd, -1); }
  void Reset(int fd) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = fd;
  }

 private:
  int m_fd;
};

// The most bytes each kind of input may hold. No real file comes near them; they keep a damaged
// or hostile file from taking the memory and the time of the program.
inline constexpr uint64_t kMaxProjectBytes = uint64_t{16} << 20;
inline constexpr uint64_t kMaxJsonFileBytes = uint64_t{4} << 20;  // glyph maps
// A menu file holds what `export` writes of the largest menu a project may hold.
inline constexpr uint64_t kMaxMenuJsonBytes = uint64_t{64} << 20;
inline constexpr uint64_t kMaxXmlFileBytes = uint64_t{16} << 20;   // site structures, SVG fonts
inline constexpr uint64_t kMaxFontFileBytes = uint64_t{64} << 20;  // TrueType fonts

// The outcome of a file operation.
struct FileStatus {
  enum Kind {
    kOk,
    kSystem,      // the system refused; `error` holds the errno value
    kNotRegular,  // a folder, a FIFO, a device or a socket where a regular file must be
    kTooLarge,    // more than `limit` bytes
    kSymlink,     // a symbolic link where the file or folder must be
    kBadName,     // a name that is empty, ".", "..", or holds "/" or a zero character
    kReadOnly,    // a file without write permission, which a save must not replace
    kLocked,      // another writer holds the file's lock (framework/write_lock.h)
  };
  Kind kind = kOk;
  int error = 0;
  uint64_t limit = 0;

  explicit operator bool() const { return kind == kOk; }
  static FileStatus System(int error) { return {kSystem, error, 0}; }
};

// The reason as a short phrase for a message line ("not a regular file", "larger than 4 MiB,
// the most such a file may hold").
TORRELUX_FRAMEWORK_API std::string Describe(const FileStatus& status);

// Writes all `size` bytes to the descriptor `fd`, again where a write was interrupted or
// took only a part.
TORRELUX_FRAMEWORK_API FileStatus WriteAll(int fd, const void* bytes, size_t size);

// A regular file open for reading from its start.
class TORRELUX_FRAMEWORK_API CInputFile {
 public:
  CInputFile() = default;
  ~CInputFile();
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;

  // Opens `path` (following symbolic links); anything but a regular file is refused before a
  // byte is read, and opening a FIFO does not wait for a writer.
  FileStatus Open(const std::string& path);
  // The size when the file was opened.
  uint64_t Size() const { return m_size; }
  // Appends the next `count` bytes to `bytes`; fewer only where the file ends.
  FileStatus Read(uint64_t count, std::string& bytes);

 private:
  int m_fd = -1;
  uint64_t m_size = 0;
};

// The whole regular file at `path`, when it holds at most `limit` bytes.
TORRELUX_FRAMEWORK_API FileStatus ReadRegularFile(const std::string& path, uint64_t limit, std::string& bytes);
// Whether `path` names a regular file of at most `limit` bytes: the check before a library that
// opens files itself is given the path.
TORRELUX_FRAMEWORK_API FileStatus CheckRegularFile(const std::string& path, uint64_t limit);

// Follows `path` while it is a symbolic link and returns the file it ends at (which need not
// exist), so that replacing that file keeps the link. The folders on the way are left as they are.
TORRELUX_FRAMEWORK_API FileStatus ResolveSymlinks(const std::string& path, std::string& resolved);

// Identity of a file: two names of one file have the same.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;
  bool operator==(const FileId&) const = default;
};
// The identity of the file at `path` (following symbolic links); false when there is none.
// One name of a folder: not empty, not "." or "..", no "/" and no zero character. Only such a
// name is made or written below a folder.
TORRELUX_FRAMEWORK_API bool IsSingleName(std::string_view name);

TORRELUX_FRAMEWORK_API bool IdentifyFile(const std::string& path, FileId& id);

// What a name of a folder holds, as the folder entry itself says (a link is not followed).
struct FolderEntry {
  enum Kind { kMissing, kFile, kFolder, kSymlink, kOther };
  Kind kind = kMissing;
  FileId id;
  // The entry described, as names joined by "/": the whole path asked for, or the name on the
  // way that is missing, a link or not a folder.
  std::string path;
  // Whether `path` is the whole path asked for.
  bool whole = false;
};

// An open folder. Names given to its members are single names ("a.pdf") or, where a member
// says so, relative paths of names separated by "/" ("files/docs"); none may be a symbolic link.
class TORRELUX_FRAMEWORK_API CFolder {
 public:
  CFolder() = default;
  ~CFolder();
  CFolder(CFolder&& other) noexcept;
  CFolder& operator=(CFolder&& other) noexcept;
  CFolder(const CFolder&) = delete;
  CFolder& operator=(const CFolder&) = delete;

  // Opens the folder at `path`, which is taken as given (symbolic links on the way followed);
  // with `create`, the folder and its missing parents are made first.
  FileStatus Open(const std::string& path, bool create);
  // Opens the folder at the relative path `relative` below this one (an empty path is this folder
  // again), with `create` making each missing folder on the way.
  FileStatus OpenFolder(std::string_view relative, bool create, CFolder& folder) const;
  // The entry at the relative path `relative`, or the first name on the way that is not a
  // folder (kOther for a path that is not one).
  FolderEntry Inspect(std::string_view relative) const;

  // Replaces the contents of the regular file `name`, creating it when missing.
  FileStatus WriteFile(std::string_view name, std::span<const uint8_t> bytes) const;
  // Copies the regular file `source` into `name`. When `name` already is that very file it is
  // left as it is, so copying a file onto itself never empties it.
  FileStatus CopyFile(const std::string& source, std::string_view name) const;
  // Copies the folder `source` with its sub-folders and regular files into `name`; other entries
  // of the source are left out.
  FileStatus CopyFolder(const std::string& source, std::string_view name) const;

  // The folder's descriptor, for the calls this class does not make (-1 when not open).
  int Descriptor() const { return m_fd; }

 private:
  explicit CFolder(int fd) : m_fd(fd) {}
  int m_fd = -1;
};

}  // namespace torrelux
