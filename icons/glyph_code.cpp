/*
 * Turns the code half of a glyph-map entry into glyph text or a CSS escape, and writes free text
 * so that it can stand in a CSS selector or string. Both code functions ask SingleCharacter first,
 * so the field "5" means the character 5 and not U+0005; longer fields are hexadecimal. They part
 * ways on a bad tail: GlyphFromCode stops there and keeps the digits before it, CssEscapeFromCode
 * rejects the field.
 */
#include "icons/glyph_code.h"

#include <optional>

#include "torrelux/text.h"

namespace {

using torrelux::HexDigitValue;

// The code point of a field that holds exactly one character.
std::optional<char32_t> SingleCharacter(std::u16string_view field) {
  if (field.size() == 1) return field[0];
  if (field.size() == 2 && torrelux::StartsWithSurrogatePair(field)) return torrelux::CombineSurrogates(field[0], field[1]);
  return std::nullopt;
}

std::u16string ToUtf16(char32_t codePoint) {
  std::u16string text;
  torrelux::AppendUtf16(text, codePoint);
  return text;
}

// The closing space ends the escape; without it a following hexadecimal digit would be read as
// part of it. The class "1a" becomes "\31 a".
void AppendHexEscape(std::u16string& out, char32_t c) {
  out += u'\\';
  out += LowerHex(c);
  out += u' ';
}

// A backslash and `escaped`.
std::u16string Escape(std::u16string_view escaped) {
  std::u16string out(1, u'\\');
  out += escaped;
  return out;
}

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsControl(char16_t c) { return (c >= 0x01 && c <= 0x1F) || c == 0x7F; }

}  // namespace

std::u16string LowerHex(uint32_t value, int minDigits) {
  static constexpr char16_t kDigits[] = u"0123456789abcdef";
  std::u16string digits;
  // The lowest digit is taken first and each later one goes in front; `shown` pads with zeros, so
  // 0x2A with 4 digits gives "002a".
  for (int shown = 0; value != 0 || shown < minDigits; ++shown, value >>= 4) digits.insert(digits.begin(), kDigits[value & 0xF]);
  return digits;
}

std::u16string GlyphFromCode(std::u16string_view code) {
  if (SingleCharacter(code)) return std::u16string(code);
  char32_t value = 0;
  size_t digits = 0;
  for (; digits < code.size() && HexDigitValue(code[digits]) >= 0; ++digits) {
    value = value * 16 + HexDigitValue(code[digits]);
    // Checking after every digit keeps the value small enough that the next multiplication by 16
    // cannot overflow, however long the field is.
    if (value > 0x10FFFF) return {};
  }
  return digits == 0 ? std::u16string() : ToUtf16(value);
}

std::u16string CssEscapeFromCode(std::u16string_view code) {
  if (std::optional<char32_t> c = SingleCharacter(code)) return Escape(LowerHex(*c));
  if (code.size() < 2 || code.size() > 6) return {};
  for (char16_t c : code)
    if (HexDigitValue(c) < 0) return {};
  return Escape(code);
}

std::u16string CssIdentifier(std::u16string_view name) {
  std::u16string out;
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c == 0) {
      out += u'\uFFFD';
    } else if (IsControl(c) || (i == 0 && IsDigit(c)) || (i == 1 && IsDigit(c) && name[0] == u'-')) {
      AppendHexEscape(out, c);
    } else if (i == 0 && c == u'-' && name.size() == 1) {
      out += u"\\-";
    } else if (c >= 0x80 || c == u'-' || c == u'_' || IsDigit(c) || IsAsciiLetter(c)) {
      // Surrogate halves are above 0x80 too, so a pair passes through unchanged, one unit at a
      // time.
      out += c;
    } else {
      out += u'\\';
      out += c;
    }
  }
  return out;
}

std::u16string CssStringContent(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    if (c == 0) {
      out += u'\uFFFD';
    } else if (IsControl(c)) {
      AppendHexEscape(out, c);
    } else {
      if (c == u'"' || c == u'\\') out += u'\\';
      out += c;
    }
  }
  return out;
}
