/*
 * Checks the conversions between the text of an icon map and what a page needs: a code field
 * turned into the glyph itself or into a CSS escape, and free text made fit for a class selector
 * or a quoted CSS string. Every test is a table of inputs and expected texts run through Check, so
 * the conversions must share one signature. A code field that cannot be used gives an empty text.
 */
#include <gtest/gtest.h>

#include "icons/glyph_code.h"
#include "torrelux/text.h"

namespace {

struct Case {
  const char16_t* input;
  const char16_t* expected;
};

// The inputs become views by their terminating NUL, so a case cannot hold an embedded NUL. A
// mismatch prints the input as UTF-8.
void Check(std::u16string (*convert)(std::u16string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(convert(c.input), c.expected) << torrelux::Utf16ToUtf8(c.input);
}

}  // namespace

// Longer fields are read as hexadecimal in either case: "2a" is 0x2A, the asterisk. U+1F600 takes
// two UTF-16 units yet counts as one character. 10ffff is the last code point, so 110000 gives
// nothing, and the twenty digits must not wrap round to a valid value.
TEST(GlyphCode, GlyphFromCodeField) {
  Check(GlyphFromCode, {
                           {u"e900", u"\uE900"},
                           {u"E900", u"\uE900"},
                           {u"2a", u"*"},
                           {u"x", u"x"},          // one character is the glyph itself
                           {u"7", u"7"},
                           {u"\U0001F600", u"\U0001F600"},
                           {u"e900-x", u"\uE900"},  // reading stops at the first non-digit
                           {u"1f600", u"\U0001F600"},
                           {u"10ffff", u"\U0010FFFF"},
                           {u"110000", u""},
                           {u"ffffffffffffffffffff", u""},
                           {u"xyz", u""},
                           {u"", u""},
                       });
}

// Stricter than the glyph conversion: one non-digit voids the whole field, and so does a seventh
// digit, as a CSS escape holds six at most. Valid digits keep their case.
TEST(GlyphCode, CssEscapeOfCodeField) {
  Check(CssEscapeFromCode, {
                               {u"e84d", u"\\e84d"},
                               {u"F101", u"\\F101"},
                               {u"2a", u"\\2a"},
                               {u"10ffff", u"\\10ffff"},
                               {u"a", u"\\61"},  // one character: its own code point
                               {u"\"", u"\\22"},
                               {u"\\", u"\\5c"},
                               {u"\U0001F600", u"\\1f600"},
                               {u"", u""},
                               {u"1234567", u""},
                               {u"e9 0", u""},
                               {u"e90g", u""},
                           });
}

// A digit cannot start a CSS identifier or follow a single leading hyphen, so "3" becomes its
// code, \33. The space ends the escape; without it the "d" of "3d" would count as one more hex
// digit.
TEST(GlyphCode, CssIdentifierSelectsTheClassAsWritten) {
  Check(CssIdentifier, {
                           {u"arrow-drop-down", u"arrow-drop-down"},
                           {u"3d-rotation", u"\\33 d-rotation"},
                           {u"002a", u"\\30 02a"},
                           {u"-9x", u"-\\39 x"},
                           {u"-", u"\\-"},
                           {u"--a_b", u"--a_b"},
                           {u"caf\u00E9", u"caf\u00E9"},
                           {u"!", u"\\!"},
                           {u"a\"b", u"a\\\"b"},
                           {u"{}", u"\\{\\}"},
                           {u"a\tb", u"a\\9 b"},
                       });
}

// A raw line feed would break off a quoted CSS string, so it is written as \a. Its closing space
// keeps the "b" after it from being read as part of the code.
TEST(GlyphCode, CssStringContent) {
  Check(CssStringContent, {
                              {u"Material Icons", u"Material Icons"},
                              {u"My \"Icons\"", u"My \\\"Icons\\\""},
                              {u"a\\b", u"a\\\\b"},
                              {u"a\nb", u"a\\a b"},
                          });
}
