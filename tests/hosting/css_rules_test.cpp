/*
 * Checks how style sheet text is cut into top-level rules, how one selector is looked up in a
 * rule's selector list, and which characters the content declarations can show. The inputs are
 * literals full of braces, quotes and escapes that a plain text search would misread.
 */
#include "hosting/css_rules.h"

#include <gtest/gtest.h>

TEST(CssRules, TopLevelRulesKeepAtRulesWholeAndSkipCommentsAndStrings) {
  // The last rule has no closing brace and is left out, hence three rules from four openings.
  const std::string_view css =
      "/* a } in a comment */.fa{font:14px/1 FontAwesome}\n"
      "@keyframes spin{0%{transform:rotate(0)}100%{transform:rotate(359deg)}}\n"
      ".q:before , .r:before{content:\"}{\"}\n"
      ".cut{color:red";
  const std::vector<CssRule> rules = TopLevelRules(css);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[0].selectors, ".fa");
  EXPECT_EQ(rules[0].text, ".fa{font:14px/1 FontAwesome}");
  EXPECT_EQ(rules[1].selectors, "@keyframes spin");
  EXPECT_EQ(rules[1].text, "@keyframes spin{0%{transform:rotate(0)}100%{transform:rotate(359deg)}}");
  EXPECT_EQ(rules[2].text, ".q:before , .r:before{content:\"}{\"}");
  EXPECT_TRUE(HasSelector(rules[2].selectors, ".r:before"));
  EXPECT_TRUE(HasSelector(rules[2].selectors, ".q:before"));
  // A selector must match whole: .q is only the beginning of .q:before.
  EXPECT_FALSE(HasSelector(rules[2].selectors, ".q"));
}

TEST(CssRules, ContentCodePointsReadEscapesAsABrowserDoes) {
  // In the fourth case the escape takes 000041, and the seventh digit is a character of its own.
  // Code point zero turns into U+FFFD, and property names that merely end in content give nothing.
  const struct {
    const char* css;
    std::set<char32_t> codePoints;
  } cases[] = {
      {".a:before{content:\"\\f015\"}", {0xF015}},
      {".a:before { content : '\\e84d x' }", {0xE84D, U'x'}},  // the blank ends the escape
      {"i{content:\"\\1F600\\\"\"}", {0x1F600, U'"'}},
      {"i{content:\"\\0000410\"}", {0x41, U'0'}},  // six digits at most
      {"i{content:\"\xC3\xA9\"}", {0xE9}},
      {"i{content:\"\\0\"}", {0xFFFD}},
      {"i{--content:\"a\";x-content:\"b\";color:\"c\"}", {}},
      {"i{content:\"a\" \"b\";}i{content:none}", {U'a', U'b'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.css);
    EXPECT_EQ(ContentCodePoints(c.css), c.codePoints);
  }
}
