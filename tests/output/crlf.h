// Generated web text ends its lines with CR LF; expected texts in the tests are written with
// plain line feeds and turned into that form here.
#pragma once

#include <string>
#include <string_view>

inline std::u16string Crlf(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c == u'\n') out += u'\r';
    out += c;
  }
  return out;
}

// Whether `text` holds `line` as one whole CR LF line.
inline bool HasLine(const std::u16string& text, std::u16string_view line) {
  const std::u16string whole = u"\r\n" + std::u16string(line) + u"\r\n";
  return (u"\r\n" + text).find(whole) != std::u16string::npos;
}
