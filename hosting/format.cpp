/*
 * Converts colours to and from their #RRGGBB spelling, and UTF-16 text to UTF-8.
 */
#include "hosting/format.h"

#include <cstdio>

#include "torrelux/text.h"

std::string WebColor(COLORREF color) {
  // Room for "#", six digits and the terminating zero.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return buffer;
}

std::optional<COLORREF> ParseWebColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 4) || text[0] != '#') return std::nullopt;
  const size_t digits = text.size() == 7 ? 2 : 1;
  unsigned channels[3] = {};
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    const int value = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (value < 0) return std::nullopt;
    unsigned& channel = channels[(i - 1) / digits];
    // A short form's digit is doubled, and 17 times a digit does that: #F80 gives 255, 136, 0. In
    // the long form, 1A gives 1 * 16 + 10 = 26.
    channel = digits == 2 ? channel * 16 + value : value * 17;
  }
  return RGB(channels[0], channels[1], channels[2]);
}

std::string U8(const std::u16string& text) { return torrelux::Utf16ToUtf8(text); }
