#include "framework/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/files.h"

namespace torrelux {

namespace {

// Ends a cycle such as a -> b -> a, which would otherwise be followed forever.
constexpr int kMaxSymlinkHops = 40;

FileStatus Ok() { return {}; }
FileStatus Refused(FileStatus::Kind kind) { return {kind, 0, 0}; }
FileStatus TooLarge(uint64_t limit) { return {FileStatus::kTooLarge, 0, limit}; }
// Reads errno, so it must come directly after the failed call. In a return statement the result is
// built before local destructors run, so a close in them cannot replace the error.
FileStatus LastError() { return FileStatus::System(errno); }

// The failure a test's hook asks for (framework/files.h), as a status.
bool Injected(EFileAccess access, std::string_view path, FileStatus& status) {
  const int error = InjectedFault(access, std::filesystem::path(path));
  if (error != 0) status = FileStatus::System(error);
  return error != 0;
}

// System calls take text up to the first zero byte: "a\0b" would be checked as a whole but opened
// as "a".
bool HoldsZero(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

bool IsSingleName(std::string_view name) {
  // The length 2 puts the zero byte into the searched set; without it the literal would end before
  // that byte.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

namespace {

// The names of a relative path; false when one of them is not a single name. Empty names (from
// doubled or trailing separators) are skipped.
bool SplitNames(std::string_view relative, std::vector<std::string>& names) {
  // Without the test for a leading "/", its empty first name would be skipped and "/a" taken for
  // "a" in this folder.
  if (HoldsZero(relative) || (!relative.empty() && relative.front() == '/')) return false;
  // "a//b/" gives a, an empty name, b and another empty name. The last end is the size, so start
  // becomes size + 1 and the loop stops. Empty text gives no names and true.
  for (size_t start = 0; start <= relative.size();) {
    const size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view name = relative.substr(start, end - start);
    if (!name.empty()) {
      if (!IsSingleName(name)) return false;
      names.emplace_back(name);
    }
    start = end + 1;
  }
  return true;
}

// An open() that refuses what cannot be read as a regular file: O_NONBLOCK keeps a FIFO without
// a writer from blocking the open, and the type is checked before any read.
FileStatus OpenRegular(int folder, const char* path, int flags, CDescriptor& fd, struct stat& info) {
  // The mode 0666, less the umask, matters only when the flags hold O_CREAT. O_NOCTTY keeps a
  // terminal opened by mistake from becoming the controlling one.
  const int opened = ::openat(folder, path, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (opened < 0) return LastError();
  CDescriptor owner(opened);
  // Asks the descriptor and not the path, so that info describes the file actually opened even if
  // its name now leads elsewhere.
  if (::fstat(opened, &info) != 0) return LastError();
  if (!S_ISREG(info.st_mode)) return Refused(FileStatus::kNotRegular);
  // Regular files never block; clearing the flag keeps the reads and writes plain.
  ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd.Reset(owner.Release());
  return Ok();
}

FileStatus CopyContents(int from, int to) {
  std::vector<uint8_t> buffer(1 << 16);
  // Copies until read() reports the end, not up to a size taken earlier, so a source that changes
  // length meanwhile is followed to its actual end.
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return Ok();
    if (FileStatus status = WriteAll(to, buffer.data(), static_cast<size_t>(n)); !status) return status;
  }
}

// Opens `name` in `folder` for writing without following a link and without emptying it yet.
// The entry is looked at first, so that a FIFO or a link gets its own reason.
FileStatus OpenForWriting(int folder, std::string_view name, CDescriptor& fd, struct stat& info) {
  // O_NOFOLLOW guards only the last name of a path. Allowing a single name here leaves no earlier
  // folder that could be a link.
  if (!IsSingleName(name)) return Refused(FileStatus::kBadName);
  const std::string file(name);
  struct stat entry {};
  if (::fstatat(folder, file.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
    if (S_ISLNK(entry.st_mode)) return Refused(FileStatus::kSymlink);
    if (!S_ISREG(entry.st_mode)) return Refused(FileStatus::kNotRegular);
  }
  // O_TRUNC is left out on purpose: CopyFile() must first compare info with its source, so the
  // callers empty the file themselves.
  const FileStatus status = OpenRegular(folder, file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW, fd, info);
  // A link made between the look and the open.
  return status.kind == FileStatus::kSystem && status.error == ELOOP ? Refused(FileStatus::kSymlink) : status;
}

}  // namespace

FileStatus WriteAll(int fd, const void* bytes, size_t size) {
  const auto* data = static_cast<const uint8_t*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return FileStatus::System(EIO);
    data += n;
    size -= static_cast<size_t>(n);
  }
  return Ok();
}

std::string Describe(const FileStatus& status) {
  switch (status.kind) {
    case FileStatus::kOk:
      return "no fault";
    case FileStatus::kSystem:
      return std::strerror(status.error);
    case FileStatus::kNotRegular:
      return "not a regular file";
    case FileStatus::kTooLarge:
      return "larger than " + std::to_string(status.limit >> 20) + " MiB, the most such a file may hold";
    case FileStatus::kSymlink:
      return "a symbolic link, which is never written through";
    case FileStatus::kBadName:
      return "not a plain file name";
    case FileStatus::kReadOnly:
      return "read-only, so it is left as it is";
    case FileStatus::kLocked:
      return "being changed by another program";
  }
  return "unknown fault";
}

CInputFile::~CInputFile() {
  if (m_fd >= 0) ::close(m_fd);
}

FileStatus CInputFile::Open(const std::string& path) {
  // m_fd is -1 before any check below can return, so a failed Open() leaves the object closed and
  // not still reading the earlier file.
  if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
  if (HoldsZero(path)) return Refused(FileStatus::kBadName);
  if (FileStatus injected; Injected(EFileAccess::kRead, path, injected)) return injected;
  CDescriptor fd;
  struct stat info {};
  if (FileStatus status = OpenRegular(AT_FDCWD, path.c_str(), O_RDONLY, fd, info); !status) return status;
  m_size = static_cast<uint64_t>(info.st_size);
  m_fd = fd.Release();
  return Ok();
}

// Appends to bytes from the current file position, so successive calls continue through the file.
// Reaching the end early is still Ok; callers tell it by the number of bytes added. On an error,
// what was already appended stays.
FileStatus CInputFile::Read(uint64_t count, std::string& bytes) {
  if (m_fd < 0) return FileStatus::System(EBADF);
  char buffer[1 << 16];
  while (count > 0) {
    const ssize_t n = ::read(m_fd, buffer, static_cast<size_t>(std::min<uint64_t>(count, sizeof buffer)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    count -= static_cast<uint64_t>(n);
  }
  return Ok();
}

FileStatus ReadRegularFile(const std::string& path, uint64_t limit, std::string& bytes) {
  CInputFile file;
  if (FileStatus status = file.Open(path); !status) return status;
  // Refuses a large file before reading any of it; the second test below covers growth after the
  // open.
  if (file.Size() > limit) return TooLarge(limit);
  // One byte more than the limit tells a file that grew while it was read.
  std::string content;
  content.reserve(static_cast<size_t>(file.Size()));
  // With a limit of 100, a file of 100 bytes yields 100 and passes, while one that grew yields 101
  // and is refused. The limit must be below the largest uint64_t, or the sum wraps to 0.
  if (FileStatus status = file.Read(limit + 1, content); !status) return status;
  if (content.size() > limit) return TooLarge(limit);
  bytes = std::move(content);
  return Ok();
}

// Judges by stat() alone, following links and opening nothing. The answer holds for that moment
// only, which is why ReadRegularFile() makes its own checks.
FileStatus CheckRegularFile(const std::string& path, uint64_t limit) {
  if (HoldsZero(path)) return Refused(FileStatus::kBadName);
  if (FileStatus injected; Injected(EFileAccess::kExamine, path, injected)) return injected;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return LastError();
  if (!S_ISREG(info.st_mode)) return Refused(FileStatus::kNotRegular);
  if (static_cast<uint64_t>(info.st_size) > limit) return TooLarge(limit);
  return Ok();
}

FileStatus ResolveSymlinks(const std::string& path, std::string& resolved) {
  if (HoldsZero(path)) return Refused(FileStatus::kBadName);
  std::filesystem::path at = path;
  for (int hop = 0; hop < kMaxSymlinkHops; ++hop) {
    struct stat info {};
    // A path that cannot be looked at counts as resolved, so a file that does not exist yet, or
    // the absent target of a link, is returned for the caller to create.
    if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      resolved = at.string();
      return Ok();
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(at, error);
    if (error) return FileStatus::System(error.value());
    // A relative target starts from the link's own folder: "/u/conf" leading to "dots/conf"
    // becomes "/u/dots/conf". Only a link in the last position is replaced; links among the parent
    // folders stay in the text.
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return FileStatus::System(ELOOP);
}

// Device and inode together name a file, so two paths to the same file give equal ids. Links are
// followed here, whereas Inspect() gives the id of the link itself.
bool IdentifyFile(const std::string& path, FileId& id) {
  struct stat info {};
  if (HoldsZero(path) || ::stat(path.c_str(), &info) != 0) return false;
  id = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
  return true;
}

CFolder::~CFolder() {
  if (m_fd >= 0) ::close(m_fd);
}

// The source is left at -1, so the descriptor is closed by one owner only.
CFolder::CFolder(CFolder&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

CFolder& CFolder::operator=(CFolder&& other) noexcept {
  // Without this test, assigning a folder to itself would close the descriptor and then keep its
  // number.
  if (this != &other) {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

FileStatus CFolder::Open(const std::string& path, bool create) {
  if (HoldsZero(path) || path.empty()) return Refused(FileStatus::kBadName);
  if (create) {
    if (FileStatus injected; Injected(EFileAccess::kCreateFolder, path, injected)) return injected;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return FileStatus::System(error.value());
  }
  // Unlike OpenFolder(), this follows links in the path. When it fails, the object still holds the
  // folder it had before.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  *this = CFolder(fd);
  return Ok();
}

FileStatus CFolder::OpenFolder(std::string_view relative, bool create, CFolder& folder) const {
  std::vector<std::string> names;
  if (!SplitNames(relative, names)) return Refused(FileStatus::kBadName);
  // The walk starts from a duplicate, because each step replaces and closes the folder before it,
  // and m_fd must stay open. An empty relative path yields just this duplicate.
  const int self = ::dup(m_fd);
  if (self < 0) return LastError();
  CFolder at(self);
  // Goes one name at a time so that O_NOFOLLOW applies at every level; opening "a/b/c" in one call
  // would let a or b be a link.
  for (const std::string& name : names) {
    if (FileStatus injected; create && Injected(EFileAccess::kCreateFolder, name, injected)) return injected;
    // EEXIST says only that something has the name; the open below decides whether it is a folder.
    if (create && ::mkdirat(at.m_fd, name.c_str(), 0777) != 0 && errno != EEXIST) return LastError();
    const int fd = ::openat(at.m_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      struct stat info {};
      // Depending on the system, opening a link this way may fail as "not a directory", so the
      // entry is looked at again to give the link as the reason.
      const bool link = ::fstatat(at.m_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
      return link ? Refused(FileStatus::kSymlink) : LastError();
    }
    at = CFolder(fd);
  }
  folder = std::move(at);
  return Ok();
}

// Walks down without following links and reports where it stopped. If b is a regular file, "a/b/c"
// gives path "a/b", kind kFile and whole false. A path that does not split into names is returned
// unexamined as kOther.
FolderEntry CFolder::Inspect(std::string_view relative) const {
  std::vector<std::string> names;
  if (!SplitNames(relative, names) || names.empty()) return {FolderEntry::kOther, {}, std::string(relative), true};
  FolderEntry found;
  int at = m_fd;
  // Owns only descriptors opened during the walk; the first value of at is borrowed from this
  // folder and must not be closed here.
  CDescriptor walked;
  for (size_t i = 0; i < names.size(); ++i) {
    found.path += (i ? "/" : "") + names[i];
    found.whole = i + 1 == names.size();
    struct stat info {};
    if (::fstatat(at, names[i].c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      found.kind = FolderEntry::kMissing;
      return found;
    }
    found.id = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    found.kind = S_ISLNK(info.st_mode)   ? FolderEntry::kSymlink
                 : S_ISREG(info.st_mode) ? FolderEntry::kFile
                 : S_ISDIR(info.st_mode) ? FolderEntry::kFolder
                                         : FolderEntry::kOther;
    if (found.whole || found.kind != FolderEntry::kFolder) return found;
    const int next = ::openat(at, names[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
      // A folder that cannot be entered is reported as kOther with its id kept, and whole stays
      // false because names remain.
      found.kind = FolderEntry::kOther;
      return found;
    }
    walked.Reset(next);
    at = next;
  }
  return found;
}

FileStatus CFolder::WriteFile(std::string_view name, std::span<const uint8_t> bytes) const {
  if (FileStatus injected; Injected(EFileAccess::kWrite, name, injected)) return injected;
  CDescriptor fd;
  struct stat info {};
  if (FileStatus status = OpenForWriting(m_fd, name, fd, info); !status) return status;
  // The old contents are dropped only now, after the name, link and type checks have passed. The
  // file is rewritten in place, so a failed write leaves it partly filled.
  if (::ftruncate(fd.Get(), 0) != 0) return LastError();
  return WriteAll(fd.Get(), bytes.data(), bytes.size());
}

FileStatus CFolder::CopyFile(const std::string& source, std::string_view name) const {
  CDescriptor from;
  struct stat sourceInfo {};
  if (HoldsZero(source)) return Refused(FileStatus::kBadName);
  if (FileStatus injected; Injected(EFileAccess::kCopy, name, injected)) return injected;
  // The source may be a link, which is followed; the target may not.
  if (FileStatus status = OpenRegular(AT_FDCWD, source.c_str(), O_RDONLY, from, sourceInfo); !status) return status;
  CDescriptor to;
  struct stat targetInfo {};
  if (FileStatus status = OpenForWriting(m_fd, name, to, targetInfo); !status) return status;
  // Both names lead to one file, perhaps by a hard link. Emptying the target would erase the
  // source before it is read, so the copy counts as done.
  if (targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino) return Ok();
  if (::ftruncate(to.Get(), 0) != 0) return LastError();
  return CopyContents(from.Get(), to.Get());
}

FileStatus CFolder::CopyFolder(const std::string& source, std::string_view name) const {
  CFolder target;
  // An existing target folder is accepted, so the copy merges into it: files of the same name are
  // overwritten and others stay.
  if (FileStatus status = OpenFolder(name, true, target); !status) return status;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
    const std::string child = entry->path().filename().string();
    std::error_code typeError;
    FileStatus status;
    // The type tests follow links, so a link to a folder is copied as a folder with its contents.
    // An entry that is neither kind, such as a FIFO or a dangling link, leaves status at Ok and is
    // passed over.
    if (entry->is_directory(typeError)) {
      status = target.CopyFolder(entry->path().string(), child);
    } else if (entry->is_regular_file(typeError)) {
      status = target.CopyFile(entry->path().string(), child);
    }
    // The first failure ends the copy at every level of the recursion; what was copied before it
    // remains.
    if (!status) return status;
  }
  // Also reports a source that could not be listed at all, by which time the target folder has
  // already been made.
  return error ? FileStatus::System(error.value()) : Ok();
}

}  // namespace torrelux
