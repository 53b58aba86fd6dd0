/*
 * Splits UTF-16 paths and creates folders from them, with one separator test behind both.
 */
#include "core/paths.h"

#include <algorithm>
#include <system_error>

#include "torrelux/text.h"

namespace {

constexpr size_t kMaxExtension = 255;

}  // namespace

bool IsPathSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

std::u16string FileNameFromPath(std::u16string_view path) {
  // base() points just past the separator found; without one it is the start, so the whole text is
  // kept.
  const auto last = std::find_if(path.rbegin(), path.rend(), IsPathSeparator);
  return std::u16string(last.base(), path.end());
}

std::u16string FileExtension(std::u16string_view path) {
  const std::u16string name = FileNameFromPath(path);
  const size_t dot = name.rfind(u'.');
  // The length counts the dot, so a dot and 254 characters pass and one more gives empty text.
  if (dot == std::u16string::npos || name.size() - dot > kMaxExtension) return {};
  return name.substr(dot);
}

std::filesystem::path FileSystemPath(std::u16string_view path) { return torrelux::Utf16ToUtf8(path); }

bool CreateNestedDirectory(std::u16string_view path) {
  std::error_code ignored;
  // Starting at 1 skips a leading "/": "/a/b" tries "/a" here and "/a/b" below.
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) std::filesystem::create_directory(FileSystemPath(path.substr(0, i)), ignored);
  std::error_code error;
  return std::filesystem::create_directory(FileSystemPath(path), error) && !error;
}
