/*
 * Checks how a menu's texts are assembled into an HTML page: the order of the parts, the id put in
 * for $ID$, the conversion to UTF-8, and the style sheet kept from closing its own element.
 * PageText returns the page whole, while WritePageText hands it to a callback in pieces. Both are
 * run with the same plain frame, so the differences come from the parts alone.
 */
#include <gtest/gtest.h>

#include "hosting/page_text.h"
#include "torrelux/text.h"

namespace {

// The minimal page around the object's texts.
const PageFrame kPlain = [] {
  PageOptions options;
  options.plain = true;
  return MakePageFrame(options);
}();

}  // namespace

TEST(PageText, ObjectTextsWithTheIdAroundTheHostsOwn) {
  PageParts parts;
  parts.head = "<script src=\"x.js\"></script>\n";
  parts.header = u"<meta name=\"$ID$\">\n";
  // This text is the host's own, so its $ID$ stays, while the object's UTF-16 texts get the id.
  parts.fontFace = "@font-face { font-family: \"$ID$ kept\"; }\n";
  parts.css = u"#cv_$ID$ .block { content: \"\u00E9\U0001F600\"; }\r\n";
  parts.bodyStart = u"<p>$ID$</p>\n";
  // The lone surrogate has no UTF-8 form and comes out as U+FFFD, the bytes EF BF BD.
  parts.markup = u"<div id=\"block-1\">caf\u00E9 $ID$ " + std::u16string(1, u'\xD800') + u"</div>\r\n";
  parts.script = u"$('#cv_$ID$');\r\n";
  parts.bodyEnd = u"<p>end $ID$</p>\n";
  const std::string middle =
      "<script src=\"x.js\"></script>\n"
      "<meta name=\"42\">\n"
      "<style>\n"
      "@font-face { font-family: \"$ID$ kept\"; }\n"
      "#cv_42 .block { content: \"\xC3\xA9\xF0\x9F\x98\x80\"; }\r\n"
      "</style>\n</head>\n<body>\n"
      "<p>42</p>\n"
      "<div style=\"position:relative;margin:40px;\">\n";
  const std::string markup = "<div id=\"block-1\">caf\xC3\xA9 42 \xEF\xBF\xBD</div>\r\n";
  const std::string end =
      "</div>\n"
      "<script>\n$(document).ready(function()\n{\n$('#cv_42');\r\n});\n</script>\n"
      "<p>end 42</p>\n"
      "</body>\n</html>\n";
  const std::string top =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Torrelux menu</title>\n";
  EXPECT_EQ(PageText(parts, "42", "<div id=\"cv_42\">", true, kPlain),
            top + middle + "<div id=\"cv_42\">\n" + markup + "</div>\n" + end);
  // With false the wrapper tag is left out together with its closing div, even though it is passed
  // in; the rest of the page is the same.
  EXPECT_EQ(PageText(parts, "42", "<div id=\"cv_42\">", false, kPlain), top + middle + markup + end);
}

TEST(PageText, TheStyleSheetCannotEndItsElement) {
  PageParts parts;
  parts.fontFace = "@font-face { font-family: \"a</style>\"; }\n";
  // Each "</" is written as "<\/", in comments as well. Within a CSS string the backslash changes
  // nothing, since an escaped slash is still a slash.
  parts.css = u".x::after { content: \"</style><script>\"; } /* </ */\r\n";
  const std::string page = PageText(parts, "1", "", false, kPlain);
  EXPECT_NE(page.find("@font-face { font-family: \"a<\\/style>\"; }\n"
                      ".x::after { content: \"<\\/style><script>\"; } /* <\\/ */\r\n</style>\n"),
            std::string::npos);
  // The element's real end tag is followed by a line end, so this sequence could only come from
  // the texts.
  EXPECT_EQ(page.find("</style><"), std::string::npos);
}

// A markup far longer than the pieces the page goes out in, with the id, characters beyond
// ASCII and surrogate pairs at every place around its line ends, and a long run with no line end:
// the pieces together are the page converted whole, and none is much above a mebibyte.
TEST(PageText, ALargePageInPiecesIsThePageWhole) {
  std::u16string markup;
  std::u16string expected;
  for (int line = 0; markup.size() < 3000000; ++line) {
    // The filler grows from 0 to 22 characters and starts over, which moves the id and the
    // surrogate pair to ever different offsets.
    const std::u16string filler(line % 23, u'a');
    markup += filler + u"$ID$\u00E9\U0001F600" + filler + u"\r\n$ID$";
    expected += filler + u"7\u00E9\U0001F600" + filler + u"\r\n7";
  }
  markup += std::u16string(400000, u'b') + u"$ID$";
  // Built alongside the markup with the id already in place, so the comparison does not rely on
  // the code under test for the replacement.
  expected += std::u16string(400000, u'b') + u"7";
  PageParts parts;
  parts.markup = markup;
  size_t largest = 0;
  std::string page;
  WritePageText(parts, "7", "", false, kPlain, [&](std::string_view piece) {
    largest = std::max(largest, piece.size());
    page += piece;
  });
  const std::string whole = torrelux::Utf16ToUtf8(expected);
  ASSERT_NE(page.find(whole), std::string::npos);
  // What surrounds the markup must be as long as a page with no parts, so nothing is lost or
  // repeated outside it either.
  EXPECT_EQ(page.size() - whole.size(), PageText(PageParts{}, "7", "", false, kPlain).size());
  EXPECT_LE(largest, size_t{3} << 20);
}
