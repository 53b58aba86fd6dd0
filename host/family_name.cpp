/*
 * Scans a name one UTF-16 unit at a time and words the first forbidden character it meets.
 */
#include "host/family_name.h"

std::optional<std::string> FamilyNameFault(std::u16string_view name) {
  for (const char16_t c : name) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return "holds a control character";
    // Every character in this list is ASCII, so the cast to char below loses nothing.
    if (std::u16string_view(u"\"\\;{}<>").find(c) != std::u16string_view::npos)
      return std::string("holds '") + static_cast<char>(c) + "'";
  }
  return std::nullopt;
}
