#include "parsers/text_file.h"

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "torrelux/text.h"

namespace {

bool IsBreakOrTab(unsigned char byte) { return byte == '\n' || byte == '\r' || byte == '\t'; }

}  // namespace

std::u16string DecodeTextBytes(std::string_view bytes, bool dropBreaksAndTabs) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::u16string text;
  text.resize(bytes.size());
  char16_t* out = text.data();
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      if (!dropBreaksAndTabs || !IsBreakOrTab(byte)) *out++ = byte;
      ++i;
      continue;
    }
    // A run of non-ASCII bytes holds whole sequences (their bytes are all at or above 0x80),
    // so decoding it alone gives what decoding the whole text would.
    size_t end = i + 1;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
    const std::u16string run = torrelux::Utf8ToUtf16(bytes.substr(i, end - i));
    out = std::copy(run.begin(), run.end(), out);
    i = end;
  }
  text.resize(static_cast<size_t>(out - text.data()));
  return text;
}

bool ReadFileBytes(const std::string& path, std::string& bytes, int& error) {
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
