// Paths and file access: every file the module and the host read, list, copy, write or create
// goes through these functions and those of framework/safe_files.h, so that a test can make any
// of them fail in one place (SetFileAccessFault).
//
// Path helpers work on the file names that menu links hold. Links made on Windows separate
// folders with "\", links made here with "/": splitting accepts both, joining uses "/".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "torrelux/export.h"

namespace torrelux {

// True for "/" and "\".
TORRELUX_FRAMEWORK_API bool IsPathSeparator(char16_t c);
// The text after the last separator; the whole text when it holds none.
TORRELUX_FRAMEWORK_API std::u16string FileNameFromPath(std::u16string_view path);
// The extension of the file name part, dot included (".pdf"); empty when the name has no "." or
// the extension is longer than 255 characters.
TORRELUX_FRAMEWORK_API std::u16string FileExtension(std::u16string_view path);
// The file system's form of a path (UTF-8). Names are used as they are: a "\" inside a name
// stays part of it.
TORRELUX_FRAMEWORK_API std::filesystem::path FileSystemPath(std::u16string_view path);

// The kinds of file access, as a fault hook sees them.
enum class EFileAccess { kRead, kList, kCopy, kCreateFolder, kExamine, kWrite };
// A hook that decides, before each access, whether it fails: it gives an errno value (EIO,
// EACCES, ...) to fail with, or 0 to let the access go ahead. Tests install one; null (the
// default) lets every access through.
using FileAccessFault = int (*)(EFileAccess access, const std::filesystem::path& path);
TORRELUX_FRAMEWORK_API void SetFileAccessFault(FileAccessFault fault);
// What the installed hook gives for this access (0 without one), for the platform layer's own
// file functions.
TORRELUX_FRAMEWORK_API int InjectedFault(EFileAccess access, const std::filesystem::path& path);

// Whether anything is at `path`, and whether it is a folder (both following symbolic links);
// false when it cannot be examined.
TORRELUX_FRAMEWORK_API bool PathExists(const std::filesystem::path& path);
TORRELUX_FRAMEWORK_API bool IsFolder(const std::filesystem::path& path);

// One entry of a folder: its name (UTF-8, as the file system has it) and whether it is a
// regular file or a folder (following symbolic links), which is only examined when asked for.
class TORRELUX_FRAMEWORK_API CFolderEntry {
 public:
  explicit CFolderEntry(std::filesystem::directory_entry entry) : m_entry(std::move(entry)) {}
  std::string Name() const { return m_entry.path().filename().string(); }
  bool IsRegularFile() const;
  bool IsFolder() const;

 private:
  std::filesystem::directory_entry m_entry;
};
// The entries of a folder in the folder's own order, without "." and ".."; empty when it cannot
// be read. A read error part way ends the list there.
TORRELUX_FRAMEWORK_API std::vector<CFolderEntry> ListFolder(const std::filesystem::path& folder);

// Creates the folder named by the text before each separator after the first character, then
// the whole path; failures on the way are ignored. Returns whether the last creation succeeded
// (false when the folder was already there).
TORRELUX_FRAMEWORK_API bool CreateNestedDirectory(std::u16string_view path);

}  // namespace torrelux
