#include <gtest/gtest.h>

#include "torrelux/text.h"

using namespace torrelux;

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u16string text = u"Caf\u00E9 \u20AC \U0001F600 \uFFFD";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(u"\u00E9"), "\xC3\xA9");
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    const char* bytes;
    std::u16string expected;
  } cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                  // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},         // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xE2\x82" "x", u"\uFFFD\uFFFDx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(Cp1252, MapsTheHighRange) {
  EXPECT_EQ(Cp1252ToUtf16("\x80\x81\x9F\xE9 A"), u"\u20AC\u0081\u0178\u00E9 A");
}

TEST(Text, CaseAndTrim) {
  EXPECT_EQ(ToLower(u"ABC \u00C9\u0410x"), u"abc \u00E9\u0430x");
  EXPECT_EQ(CompareNoCase(u"Arial", u"ARIAL"), 0);
  EXPECT_LT(CompareNoCase(u"abc", u"ABD"), 0);
  EXPECT_GT(CompareNoCase(u"abcd", u"ABC"), 0);
  EXPECT_TRUE(EqualsNoCase(u"Font Awesome", u"font awesome"));
  EXPECT_EQ(Trim(u" \t x y \r\n"), u"x y");
  EXPECT_EQ(TrimLeft(u"  x "), u"x ");
  EXPECT_EQ(TrimRight(u"  x "), u"  x");
  EXPECT_EQ(FromPointer(nullptr), u"");
}

TEST(Text, ReplaceCountsNonOverlappingHits) {
  std::u16string text = u"aaa.cvx64.cvx";
  EXPECT_EQ(Replace(text, u"aa", u"b"), 1);
  EXPECT_EQ(text, u"ba.cvx64.cvx");
  EXPECT_EQ(Replace(text, u".cvx64", u".pdf"), 1);
  EXPECT_EQ(Replace(text, u".cvx", u".pdf"), 1);
  EXPECT_EQ(text, u"ba.pdf.pdf");
  EXPECT_EQ(Replace(text, u"", u"x"), 0);
  EXPECT_EQ(Replace(text, u"zz", u"x"), 0);
}
