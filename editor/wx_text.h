// Text between the editor's UTF-16 strings and wxWidgets.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

#include "torrelux/text.h"

// Goes through UTF-8 because wxString's own character width differs between platforms, while UTF-8
// means the same on each.
inline wxString ToWx(std::u16string_view text) { return wxString::FromUTF8(torrelux::Utf16ToUtf8(text)); }

// The buffer is a named variable because the string_view points into it and it must live until the
// conversion is done.
inline std::u16string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return torrelux::Utf8ToUtf16(std::string_view(utf8.data(), utf8.length()));
}
