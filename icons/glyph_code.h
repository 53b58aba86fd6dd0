// Code fields of glyph-map entries ("name|code"), and the CSS forms that icon rules need.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lower-case hexadecimal digits of `value`, at least `minDigits` of them ("%04x" for 4).
std::u16string LowerHex(uint32_t value, int minDigits = 1);

// The glyph text of a code field. A field of one character (one code point) is the glyph itself;
// any other field is read as a hexadecimal code point up to its first non-hexadecimal
// character, and a value above U+FFFF becomes its surrogate pair. Empty text when the field
// starts with no hexadecimal digit or the value lies above U+10FFFF.
std::u16string GlyphFromCode(std::u16string_view code);

// The CSS escape of a code field for a "content" string: a one-character field gives a
// backslash and the character's code point in lower-case hexadecimal; a field of 2 to 6
// hexadecimal digits gives a backslash and the field as it stands. Empty text for any other
// field, which no rule can show.
std::u16string CssEscapeFromCode(std::u16string_view code);

// `name` written as a CSS identifier that selects the class `name` (CSSOM identifier
// serialisation): a leading digit, a digit after a leading hyphen-minus and control characters
// become hexadecimal escapes, other ASCII punctuation is escaped with a backslash.
std::u16string CssIdentifier(std::u16string_view name);

// `text` for the inside of a double-quoted CSS string: quotation mark, backslash and control
// characters escaped.
std::u16string CssStringContent(std::u16string_view text);
