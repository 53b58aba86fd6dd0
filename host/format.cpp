/*
 * Turns colours and UTF-16 text into strings ready for printing.
 */
#include "host/format.h"

#include <cstdio>

#include "torrelux/text.h"

std::string WebColor(COLORREF color) {
  // Room for seven characters, as in #FF8000, and the terminating null.
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return buffer;
}

std::string U8(const std::u16string& text) { return torrelux::Utf16ToUtf8(text); }
