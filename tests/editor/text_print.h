// UTF-16 text as UTF-8, for readable assertion messages.
#pragma once

#include <string>
#include <vector>

#include "torrelux/text.h"

inline std::string U8(std::u16string_view text) { return torrelux::Utf16ToUtf8(text); }

inline std::vector<std::string> U8(const std::vector<std::u16string>& texts) {
  std::vector<std::string> out;
  for (const std::u16string& text : texts) out.push_back(U8(text));
  return out;
}
