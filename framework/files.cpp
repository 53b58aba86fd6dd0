#include "framework/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace torrelux {
namespace {

constexpr size_t kMaxExtension = 255;

std::atomic<FileAccessFault> g_fault{nullptr};

// The errno value the fault hook gives for this access, or 0.
int Fault(EFileAccess access, const fs::path& path) {
  const FileAccessFault fault = g_fault.load(std::memory_order_relaxed);
  return fault ? fault(access, path) : 0;
}

}  // namespace

void SetFileAccessFault(FileAccessFault fault) { g_fault.store(fault, std::memory_order_relaxed); }

bool IsPathSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

std::u16string FileNameFromPath(std::u16string_view path) {
  const auto last = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::u16string(last.base(), path.end());
}

std::u16string FileExtension(std::u16string_view path) {
  const std::u16string name = FileNameFromPath(path);
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string::npos || name.size() - dot > kMaxExtension) return {};
  return name.substr(dot);
}

fs::path FileSystemPath(std::u16string_view path) { return Utf16ToUtf8(path); }

bool ReadFileBytes(const fs::path& path, std::string& bytes, int& error) {
  if ((error = Fault(EFileAccess::kRead, path)) != 0) return false;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    error = errno;
    return false;
  }
  errno = 0;
  std::string content;
  char buffer[65536];
  for (;;) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
    content.append(buffer, n);
    if (n < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    error = errno ? errno : EIO;
    return false;
  }
  bytes = std::move(content);
  return true;
}

bool IsRegularFile(const fs::path& path) {
  if (Fault(EFileAccess::kExamine, path) != 0) return false;
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool CFolderEntry::IsRegularFile() const {
  if (Fault(EFileAccess::kExamine, m_entry.path()) != 0) return false;
  std::error_code error;
  return m_entry.is_regular_file(error);
}

std::vector<CFolderEntry> ListFolder(const fs::path& folder) {
  std::vector<CFolderEntry> entries;
  if (Fault(EFileAccess::kList, folder) != 0) return entries;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error))
    entries.emplace_back(*entry);
  return entries;
}

bool CopyFile(const fs::path& from, const fs::path& to, int& error) {
  if ((error = Fault(EFileAccess::kCopy, to)) != 0) return false;
  std::error_code failure;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, failure);
  error = failure.value();
  return !failure;
}

bool CreateNestedDirectory(std::u16string_view path) {
  const auto create = [](std::u16string_view folder) {
    const fs::path name = FileSystemPath(folder);
    if (Fault(EFileAccess::kCreateFolder, name) != 0) return false;
    std::error_code error;
    return fs::create_directory(name, error) && !error;
  };
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) create(path.substr(0, i));
  return create(path);
}

}  // namespace torrelux
