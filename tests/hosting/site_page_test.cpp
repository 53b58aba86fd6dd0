// The host's page around a menu as text: the generic font family, escaping, the language tags
// it accepts.
#include "hosting/site_page.h"

#include <gtest/gtest.h>

#include "hosting/page_settings.h"
#include "torrelux/text.h"

TEST(SitePage, SerifFacesGetSerifAndEveryOtherFaceSansSerif) {
  // Case does not matter, as BASKERVILLE shows.
  for (const char16_t* serif : {u"Times New Roman", u"Georgia", u"EB Garamond", u"Liberation Serif", u"PT Serif",
                                u"Palatino Linotype", u"BASKERVILLE"})
    EXPECT_TRUE(IsSerifFamily(serif)) << torrelux::Utf16ToUtf8(serif);
  // "Microsoft Sans Serif" contains the word "Serif" and is still a sans-serif face, so finding
  // that word is not enough. An empty name also falls to sans-serif.
  for (const char16_t* other :
       {u"Arial", u"Verdana", u"PT Sans", u"Liberation Sans", u"DejaVu Sans Mono", u"Microsoft Sans Serif", u""})
    EXPECT_FALSE(IsSerifFamily(other)) << torrelux::Utf16ToUtf8(other);
}

// Quotes and backslashes get a backslash, and a line break becomes "\a" followed by a space. That
// space ends the CSS escape, so a following hex digit cannot be read as part of it. An empty name
// is left out, leaving the generic family alone.
TEST(SitePage, TheFontRuleNamesTheFontsAsCssStringsBeforeTheGenericFamily) {
  struct Case {
    std::vector<std::u16string> fonts;
    const char* families;
  } cases[] = {
      {{u"Arial"}, "\"Arial\", sans-serif"},
      {{u"Georgia"}, "\"Georgia\", serif"},
      {{}, "sans-serif"},
      {{u""}, "sans-serif"},
      {{u"My \"Odd\" \\ Font\n"}, "\"My \\\"Odd\\\" \\\\ Font\\a \", sans-serif"},
      {{u"\u5B8B\u4F53"}, "\"\xE5\xAE\x8B\xE4\xBD\x93\", sans-serif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.families);
    EXPECT_EQ(FontFallbackRule(c.fonts),
              std::string("\n/* The menu's text font, then a generic family for the characters that it lacks. */\n"
                          "nav.torrelux-menu .block\n{\n   font-family: ") +
                  c.families + ";\n}\n");
  }
}

TEST(SitePage, TextsAreEscapedForHtml) {
  EXPECT_EQ(EscapeHtml("A & <b> \"c\" 'd'"), "A &amp; &lt;b&gt; &quot;c&quot; 'd'");
  // The byte FF is not valid UTF-8 and becomes U+FFFD, while the valid two-byte é before it stays.
  EXPECT_EQ(EscapeHtml("Caf\xC3\xA9 \xFF"), "Caf\xC3\xA9 \xEF\xBF\xBD");
  PageOptions options;
  options.label = "<Haupt> \"Men\xC3\xBC\"";
  // This is no language tag, yet MakePageFrame writes it, escaped, rather than refusing it.
  options.language = "x\"><script>";
  const PageFrame frame = MakePageFrame(options);
  EXPECT_EQ(frame.areaStart, "<nav class=\"torrelux-menu\" aria-label=\"&lt;Haupt&gt; &quot;Men\xC3\xBC&quot;\">\n");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(frame.top.rfind("<!DOCTYPE html>\n<html lang=\"x&quot;&gt;&lt;script&gt;\">\n", 0), 0u);
}

TEST(PageSettings, LanguageTags) {
  for (const char* tag : {"en", "de-CH", "zh-Hans-CN", "es-419", "sr-Latn-RS", "x-klingon", "i-navajo", "EN"})
    EXPECT_TRUE(IsLanguageTag(tag)) << tag;
  const std::string tooLong(64, 'a');
  // A part holds at most eight characters, so nine letters or nine digits fail. "419" fails as the
  // first part, though "es-419" passes above.
  for (const char* tag : {"", "en US", "en_US", "-en", "en-", "en--US", "419", "abcdefghi", "de-CH-123456789",
                          "\xC3\xA9n", "en\"", tooLong.c_str()})
    EXPECT_FALSE(IsLanguageTag(tag)) << tag;
}
