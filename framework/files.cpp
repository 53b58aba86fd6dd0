/*
 * Splits UTF-16 paths and wraps the std::filesystem calls that look at, list and create things.
 * Each access asks the installed hook first, then uses an error_code overload, so a failure comes
 * back as false or a shorter list and not as a filesystem exception.
 */
#include "framework/files.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace torrelux {
namespace {

constexpr size_t kMaxExtension = 255;

// Atomic because a hook may be set while other threads access files. Relaxed order covers the
// pointer alone: it does not publish data that the hook reads.
std::atomic<FileAccessFault> g_fault{nullptr};

int Fault(EFileAccess access, const fs::path& path) {
  // Loaded once, so that the null test and the call see the same pointer even if the hook changes
  // in between.
  const FileAccessFault fault = g_fault.load(std::memory_order_relaxed);
  return fault ? fault(access, path) : 0;
}

}  // namespace

void SetFileAccessFault(FileAccessFault fault) { g_fault.store(fault, std::memory_order_relaxed); }

int InjectedFault(EFileAccess access, const fs::path& path) { return Fault(access, path); }

bool IsPathSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

std::u16string FileNameFromPath(std::u16string_view path) {
  // base() of the reverse match points just past the separator, so "a\b/c.txt" gives "c.txt" and
  // "a/" gives empty text. With no match it is the start of the path.
  const auto last = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::u16string(last.base(), path.end());
}

std::u16string FileExtension(std::u16string_view path) {
  const std::u16string name = FileNameFromPath(path);
  const size_t dot = name.rfind(u'.');
  // The difference counts the dot, so at most 254 characters may follow it. "a.tar.gz" gives
  // ".gz", and ".profile" is all extension.
  if (dot == std::u16string::npos || name.size() - dot > kMaxExtension) return {};
  return name.substr(dot);
}

fs::path FileSystemPath(std::u16string_view path) { return Utf16ToUtf8(path); }

bool PathExists(const fs::path& path) {
  if (Fault(EFileAccess::kExamine, path) != 0) return false;
  std::error_code error;
  return fs::exists(path, error);
}

bool IsFolder(const fs::path& path) {
  if (Fault(EFileAccess::kExamine, path) != 0) return false;
  std::error_code error;
  return fs::is_directory(path, error);
}

bool CFolderEntry::IsRegularFile() const {
  if (Fault(EFileAccess::kExamine, m_entry.path()) != 0) return false;
  std::error_code error;
  return m_entry.is_regular_file(error);
}

bool CFolderEntry::IsFolder() const {
  if (Fault(EFileAccess::kExamine, m_entry.path()) != 0) return false;
  std::error_code error;
  return m_entry.is_directory(error);
}

std::vector<CFolderEntry> ListFolder(const fs::path& folder) {
  std::vector<CFolderEntry> entries;
  if (Fault(EFileAccess::kList, folder) != 0) return entries;
  std::error_code error;
  // The error is tested before the entry is used; entries gathered until then are kept.
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error))
    entries.emplace_back(*entry);
  return entries;
}

bool CreateNestedDirectory(std::u16string_view path) {
  const auto create = [](std::u16string_view folder) {
    const fs::path name = FileSystemPath(folder);
    if (Fault(EFileAccess::kCreateFolder, name) != 0) return false;
    std::error_code error;
    return fs::create_directory(name, error) && !error;
  };
  // "/a/b" creates "/a" here and "/a/b" below. Starting at 1 skips the empty text before a leading
  // separator.
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) create(path.substr(0, i));
  return create(path);
}

}  // namespace torrelux
