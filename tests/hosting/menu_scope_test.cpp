/*
 * Checks that a menu's style sheet is confined to its wrapper element by a :where(#id) prefix on
 * each selector, with everything else in the text untouched. One test compares a full sheet with
 * its expected form; the other removes the prefixes again and must get the input back.
 */
#include "hosting/menu_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MenuScope, EverySelectorIsConfinedToTheWrapper) {
  // Selectors that already start with #cv_3 stay as they are, but #cv_30 is another id and gets
  // the prefix. Commas inside :is() do not split a selector, and braces in comments or strings do
  // not end a rule. Rules within @media are scoped; @font-face and @import are not. Since :where()
  // adds no specificity, the rules keep their weight against each other.
  const std::string css =
      "#cv_3\r\n{\r\n   height: 350px !important;\r\n}\r\n"
      ".block\r\n{\r\n   color: #FFF;\r\n}\r\n"
      "#block-1 .side, .front,\r\n.block[data-transform='1']\r\n{\r\n   z-index: 1;\r\n}\r\n"
      "#cv_3 a:hover\r\n{\r\n}\r\n#cv_30 a\r\n{\r\n}\r\n"
      "[class~=\"3-icon\"], .x:is(.a, .b)\r\n{\r\n   fill: red;\r\n}\r\n"
      "/* a { b } */ .i:before\r\n{\r\n   content: \"\\e88a}\";\r\n}\r\n"
      "@media (max-width: 600px)\r\n{\r\n.left\r\n{\r\n   height: 1px;\r\n}\r\n}\r\n"
      "@font-face\r\n{\r\n   font-family: \"X\";\r\n}\r\n"
      "@import url(\"a.css\");\r\n";
  const std::string expected =
      "#cv_3\r\n{\r\n   height: 350px !important;\r\n}\r\n"
      ":where(#cv_3) .block\r\n{\r\n   color: #FFF;\r\n}\r\n"
      ":where(#cv_3) #block-1 .side, :where(#cv_3) .front,\r\n:where(#cv_3) .block[data-transform='1']\r\n{\r\n"
      "   z-index: 1;\r\n}\r\n"
      "#cv_3 a:hover\r\n{\r\n}\r\n:where(#cv_3) #cv_30 a\r\n{\r\n}\r\n"
      ":where(#cv_3) [class~=\"3-icon\"], :where(#cv_3) .x:is(.a, .b)\r\n{\r\n   fill: red;\r\n}\r\n"
      "/* a { b } */ :where(#cv_3) .i:before\r\n{\r\n   content: \"\\e88a}\";\r\n}\r\n"
      "@media (max-width: 600px)\r\n{\r\n:where(#cv_3) .left\r\n{\r\n   height: 1px;\r\n}\r\n}\r\n"
      "@font-face\r\n{\r\n   font-family: \"X\";\r\n}\r\n"
      "@import url(\"a.css\");\r\n";
  EXPECT_EQ(ScopeStyleSheet(css, "cv_3"), expected);
}

// Scoping only ever adds the prefix: no byte of the module's text is lost, also where the text
// ends inside a rule, a comment or a string.
TEST(MenuScope, OnlyThePrefixIsAdded) {
  for (const std::string css : {".a { color: red;", "/* open", ".a { content: \"x", "@media x { .a {", "}", ".a",
                                ".a, .b { } .c { } @supports (x) { .d { } }"}) {
    SCOPED_TRACE(css);
    std::string scoped = ScopeStyleSheet(css, "cv_1");
    // The prefix with its closing blank is 14 characters long; the loop ends when none is left.
    for (size_t at; (at = scoped.find(":where(#cv_1) ")) != std::string::npos;) scoped.erase(at, 14);
    EXPECT_EQ(scoped, css);
  }
}

}  // namespace
