/*
 * Copies the text in runs up to each '&' and tries a character reference there first, then the
 * named table. Both give the length used after the '&', where 0 means no match and the '&' itself
 * is kept. Decoded output is not scanned again, so "&amp;lt;" gives "&lt;".
 */
#include "parsers/xml_document.h"
#include "torrelux/text.h"

namespace {

struct NamedEntity {
  std::u16string_view name;  // what follows the '&', ';' included
  char16_t character;
};

constexpr NamedEntity kNamedEntities[] = {
    {u"amp;", u'&'}, {u"lt;", u'<'}, {u"gt;", u'>'}, {u"quot;", u'"'}, {u"apos;", u'\''}, {u"nbsp;", u' '},
};

int DigitValue(char16_t c, bool hex) {
  if (hex) return torrelux::HexDigitValue(c);
  return c >= u'0' && c <= u'9' ? c - u'0' : -1;
}

void AppendCodePoint(std::u16string& out, char32_t code) {
  if (code == 0 || code > 0x10FFFF || torrelux::IsSurrogate(code)) code = 0xFFFD;
  torrelux::AppendUtf16(out, code);
}

// A character reference "#digits;" or "#xhexdigits;" at the start of `rest`: appends its
// character and returns its length, or returns 0 when `rest` does not start with one.
size_t DecodeCharacterReference(std::u16string_view rest, std::u16string& out) {
  // For "#x41;" the digits start at 2, the code becomes 4 * 16 + 1 = 65 and the result is 5, the
  // ';' included.
  if (rest.size() < 3 || rest[0] != u'#') return 0;
  const bool hex = rest[1] == u'x' || rest[1] == u'X';
  size_t i = hex ? 2 : 1;
  const size_t firstDigit = i;
  char32_t code = 0;
  // Digits after the code has passed 0x10FFFF are consumed but not added, so a long number cannot
  // wrap round to a valid character.
  for (int digit; i < rest.size() && (digit = DigitValue(rest[i], hex)) >= 0; ++i)
    if (code <= 0x10FFFF) code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
  if (i == firstDigit || i >= rest.size() || rest[i] != u';') return 0;
  AppendCodePoint(out, code);
  return i + 1;
}

}  // namespace

std::u16string DecodeEntities(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t amp = text.find(u'&', i);
    out.append(text.substr(i, amp == std::u16string_view::npos ? std::u16string_view::npos : amp - i));
    if (amp == std::u16string_view::npos) break;
    const std::u16string_view rest = text.substr(amp + 1);
    size_t length = DecodeCharacterReference(rest, out);
    for (const NamedEntity& entity : kNamedEntities) {
      if (length != 0) break;
      if (torrelux::EqualsNoCase(rest.substr(0, entity.name.size()), entity.name)) {
        out.push_back(entity.character);
        length = entity.name.size();
      }
    }
    if (length == 0) out.push_back(u'&');
    // Without a match this steps over the '&' alone, so the text behind it is still searched for
    // references.
    i = amp + 1 + length;
  }
  return out;
}
