/*
 * Checks the HTML that CCorvanoExtension generates for its menu. OneBlock fills an object with a
 * single item and returns its markup, and FrontFace cuts out the one line that depends on the
 * item's texts, link, icon and target. The tests compare that line, or the whole default menu,
 * with expected text, so attribute order and line breaks count too. Links to local files depend on
 * the publish folders, which are set before GetHtml runs.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "model/helpers.h"
#include "tests/output/crlf.h"
#include "torrelux/text.h"

namespace {

// Follows the front face in each block; the last line closes the block's own div, opened with its
// id.
const char16_t kFaces[] =
    u"<div class=\"side left\"></div>\n"
    u"<div class=\"side right\"></div>\n"
    u"<div class=\"side back\"></div>\n"
    u"<div class=\"side top\"></div>\n"
    u"<div class=\"side bottom\"></div>\n"
    u"</div>\n";

// The markup of a one-item menu.
std::u16string OneBlock(const CMenuItem& item, const std::u16string& iconFont = u"Font Awesome", int inlineSVG = 0) {
  CCorvanoExtension object;
  // A new object already holds seven default items, which would come first.
  object.m_MenuItems.RemoveAll();
  object.m_MenuItems.Add(item);
  object.m_strIconFont = iconFont;
  object.m_bInlineSVG = inlineSVG;
  return object.GetHtml(u"");
}

// The front-face line of a one-item menu.
std::u16string FrontFace(const CMenuItem& item, const std::u16string& iconFont = u"Font Awesome", int inlineSVG = 0) {
  const std::u16string html = OneBlock(item, iconFont, inlineSVG);
  // The first line opens the block, so the front face starts after the first CR LF and ends at the
  // next. With inline SVG that is only the start of the svg element.
  const size_t start = html.find(u"\r\n") + 2;
  return html.substr(start, html.find(u"\r\n", start) - start);
}

CMenuItem Item(std::u16string text, std::u16string url = u"", std::u16string icon = u"", std::u16string target = u"") {
  CMenuItem item;
  item.m_strText = std::move(text);
  item.m_strUrl = std::move(url);
  item.m_strIcon = std::move(icon);
  item.m_strTarget = std::move(target);
  return item;
}

}  // namespace

TEST(Markup, DefaultObjectBlocksInMenuOrder) {
  const std::pair<std::u16string, std::u16string> items[] = {
      {u"Home", u"home"},           {u"About", u"user"},          {u"Services", u"gears"},
      {u"Products", u"picture-o"},  {u"Portfolio", u"briefcase"}, {u"Contact", u"envelope"},
      {u"Privacy Policy", u"lock"},
  };
  std::u16string expected;
  int number = 0;
  for (const auto& [text, icon] : items) {
    // Ids count from 1, as the style sheet's #block-1 rules expect.
    expected += Crlf(u"<div class=\"block\" id=\"block-" + IntToText(++number) + u"\">\n" +
                     u"<div class=\"side front\"><a href=\"\" title=\"" + text + u"\"><span><i class=\"fa fa-" + icon +
                     u"\">&nbsp;</i><span class=\"label\">" + text + u"</span></span></a></div>\n" + kFaces);
  }
  CCorvanoExtension object;
  // Only top-level items become blocks, so this child must leave the text unchanged.
  object.m_MenuItems[0].m_Children.Add(Item(u"Hidden child", u"./child.html", u"star"));
  EXPECT_EQ(object.GetHtml(nullptr), expected);
  EXPECT_EQ(object.GetHtml(u"ignored"), expected);
}

TEST(Markup, FrontFaceForms) {
  const std::u16string kLong(1000, u'x');
  // The case below keeps only a view of this text, so it needs a name that outlives the loop.
  const std::u16string kLongFront = u"<div class=\"side front\"><a href=\"\" title=\"" + kLong +
                                    u"\"><span><span class=\"label\">" + kLong + u"</span></span></a></div>";
  // Both spellings, Font Awesome and FontAwesome, put "fa fa-" before the icon name as stored.
  // Another font gets a class in which blanks and dots become hyphens, so arrow drop.down turns
  // into arrow-drop-down. An empty target or text leaves out the target or title attribute, while
  // an empty link still gives an href. In attributes a quote becomes a character reference but
  // angle brackets stay; labels are written as stored.
  struct Case {
    const char* what;
    CMenuItem item;
    std::u16string iconFont;
    int inlineSVG;
    std::u16string_view front;
  } cases[] = {
      {"no text: no title, empty label", Item(u"", u"http://example.com/", u"home"), u"Font Awesome", 0,
       u"<div class=\"side front\"><a href=\"http://example.com/\"><span><i class=\"fa fa-home\">&nbsp;</i>"
       u"<span class=\"label\"></span></span></a></div>"},
      {"target, no icon", Item(u"Mail", u"mailto:ann@example.com", u"", u"_blank"), u"Font Awesome", 0,
       u"<div class=\"side front\"><a href=\"mailto:ann@example.com\" target=\"_blank\" title=\"Mail\"><span>"
       u"<span class=\"label\">Mail</span></span></a></div>"},
      {"icon name as stored", Item(u"A", u"./page.html#top", u"Arrow.Up"), u"FontAwesome", 0,
       u"<div class=\"side front\"><a href=\"./page.html#top\" title=\"A\"><span><i class=\"fa fa-Arrow.Up\">&nbsp;</i>"
       u"<span class=\"label\">A</span></span></a></div>"},
      {"other fonts: class made from the name", Item(u"A", u"smartlink://back", u"arrow drop.down"), u"Material Icons", 0,
       u"<div class=\"side front\"><a href=\"smartlink://back\" title=\"A\"><span><i class=\"arrow-drop-down\">&nbsp;</i>"
       u"<span class=\"label\">A</span></span></a></div>"},
      {"inline SVG: an svg element in place of the font element", Item(u"A", u"", u"home"), u"Font Awesome", 1,
       u"<div class=\"side front\"><a href=\"\" title=\"A\"><span><svg class=\"$ID$-icon\" viewBox=\"0 0 160 160\" "
       u"version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">"},
      {"labels as stored, quotes in attributes as references", Item(u"Say \"<b>hi</b>\"", u"./a\".html", u"", u"x\"y"),
       u"Font Awesome", 0,
       u"<div class=\"side front\"><a href=\"./a&quot;.html\" target=\"x&quot;y\" title=\"Say &quot;<b>hi</b>&quot;\">"
       u"<span><span class=\"label\">Say \"<b>hi</b>\"</span></span></a></div>"},
      {"a quote in an icon name stays inside the class", Item(u"A", u"", u"x\"><b>"), u"Font Awesome", 0,
       u"<div class=\"side front\"><a href=\"\" title=\"A\"><span><i class=\"fa fa-x&quot;><b>\">&nbsp;</i>"
       u"<span class=\"label\">A</span></span></a></div>"},
      {"texts longer than the writer's buffer", Item(kLong), u"Font Awesome", 0, kLongFront},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FrontFace(c.item, c.iconFont, c.inlineSVG), c.front);
  }
}

TEST(Markup, FileLinksPointAtThePublishedCopy) {
  // The href is ./ plus the bare file name, with the folder in between when an entry matches. An
  // entry is extension|folder; the match ignores case and the folder comes out in lower case,
  // while the file name keeps its own: Price List.PDF with pdf|Files gives ./files/Price List.PDF.
  struct Case {
    std::u16string link;
    std::vector<std::u16string> folders;
    std::u16string_view href;
  } cases[] = {
      {u"file://C:\\site\\docs\\price list.pdf", {}, u"./price list.pdf"},
      {u"file://C:\\site\\docs\\price list.pdf", {u"pdf|files"}, u"./files/price list.pdf"},
      {u"file:///home/ann/Price List.PDF", {u"pdf|Files"}, u"./files/Price List.PDF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.link));
    CCorvanoExtension object;
    object.m_MenuItems.RemoveAll();
    object.m_MenuItems.Add(Item(u"Prices", c.link));
    std::vector<std::u16string> folders = c.folders;
    object.SetPublishFolders(folders);
    const std::u16string html = object.GetHtml(u"");
    EXPECT_NE(html.find(u"<a href=\"" + std::u16string(c.href) + u"\" title=\"Prices\">"), std::u16string::npos)
        << torrelux::Utf16ToUtf8(html);
  }
}

TEST(Markup, NoItemsNoMarkup) {
  CCorvanoExtension object;
  object.m_MenuItems.RemoveAll();
  // No wrapper is written around an empty menu.
  EXPECT_EQ(object.GetHtml(u""), u"");
}
