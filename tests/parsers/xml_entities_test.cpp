/*
 * Checks the decoding of character references, first by calling DecodeEntities on plain strings
 * and then through GetText on a parsed element, which keeps its raw text.
 */
#include <gtest/gtest.h>

#include "parsers/xml_document.h"
#include "torrelux/text.h"

// Decoding is a single pass: "&amp;lt;" becomes "&lt;" and is not decoded again. The number
// 1114112 is hexadecimal 110000, one past the last Unicode code point, and the twenty-digit number
// would not fit in 64 bits.
TEST(DecodeEntities, References) {
  struct Case {
    const char16_t* text;
    const char16_t* decoded;
  } cases[] = {
      {u"Tom &amp; Jerry", u"Tom & Jerry"},
      {u"&AMP;&Lt;&gt;&quot;&apos;", u"&<>\"'"},
      {u"a&nbsp;b", u"a b"},
      {u"&#65;&#x42;&#X43;&#x00e9;", u"ABC\u00E9"},
      {u"&#128512;", u"\U0001F600"},
      // References to no character give the replacement character.
      {u"&#0;&#xD800;&#1114112;&#99999999999999999999;", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      // What is not a complete reference stays as written.
      {u"&copy; 2024", u"&copy; 2024"},
      {u"AT&T", u"AT&T"},
      {u"fish &", u"fish &"},
      {u"&#", u"&#"},
      {u"&#;", u"&#;"},
      {u"&#65 rest", u"&#65 rest"},
      {u"&#65x;", u"&#65x;"},
      {u"&#x;", u"&#x;"},
      {u"&amp", u"&amp"},
      {u"&&amp;", u"&&"},
      {u"&amp;lt;", u"&lt;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.text));
    EXPECT_EQ(DecodeEntities(c.text), c.decoded);
  }
}

TEST(DecodeEntities, GetTextDecodesTheTrimmedContent) {
  CXmlDocument doc;
  doc.Parse(u"<a>  Caf&#233; &amp; bar  </a>");
  // Parse trims the blanks but leaves the references alone; they are decoded when GetText is
  // called.
  EXPECT_EQ(doc.m_root.m_strText, u"Caf&#233; &amp; bar");
  EXPECT_EQ(doc.m_root.GetText(), u"Caf\u00E9 & bar");
}
