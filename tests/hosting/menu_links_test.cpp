/*
 * Checks how menu links stored relative to the site's top are rewritten for a page in any folder,
 * and how the link to the current page is found and marked. LinkFromPage turns one link into its
 * form for a page, while ReadSiteLink and LinkedPage work out which page a link leads to.
 * MarkupForPage is tested on whole menu markup, where both results show: the new href and the
 * aria-current attribute.
 */
#include "hosting/menu_links.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Stands in for the site's files: IsPage answers from this set, so no test here touches the disk.
const std::set<std::string> kPages = {"index.html", "about.html", "blog/index.html", "blog/2026/oven.html",
                                      "docs/index.htm"};
bool IsPage(std::string_view path) { return kPages.contains(std::string(path)); }

TEST(MenuLinks, EachLinkFormFromEachDepth) {
  struct Case {
    const char* link;
    const char* page;
    const char* written;
  };
  // A link loses the folders it shares with the page and gains one ../ for each folder left to
  // climb. From blog/2026/oven.html, ./about.html climbs two and becomes ../../about.html; from
  // blog/index.html, ./blog/2026/oven.html drops blog/ and becomes 2026/oven.html. Inner .. steps
  // are resolved first, and queries and fragments are carried over. A link that climbs out of the
  // site is left as it is.
  const Case cases[] = {
      // At the site's top every link stays as stored.
      {"./about.html", "index.html", "./about.html"},
      {"blog/", "about.html", "blog/"},
      // From sub-folders, links into the site go up and down from the page's folder.
      {"./about.html", "blog/index.html", "../about.html"},
      {"./about.html", "blog/2026/oven.html", "../../about.html"},
      {"./blog/2026/oven.html", "blog/index.html", "2026/oven.html"},
      {"./blog/index.html", "blog/2026/oven.html", "../index.html"},
      {"./blog/", "blog/2026/oven.html", "../"},
      {"./", "blog/2026/oven.html", "../../"},
      {"./blog/2026/oven.html", "blog/2026/oven.html", "oven.html"},
      {"./blog/2026/", "blog/2026/oven.html", "./"},
      {"./a/../about.html?x=1#top", "blog/index.html", "../about.html?x=1#top"},
      {"./Price List.pdf", "blog/index.html", "../Price List.pdf"},
      {"files/a.pdf#page=2", "blog/2026/oven.html", "../../files/a.pdf#page=2"},
      // Links that are the same from every page.
      {"https://example.com/a.html", "blog/index.html", "https://example.com/a.html"},
      {"mailto:ann@example.com", "blog/index.html", "mailto:ann@example.com"},
      {"smartlink://parent", "blog/index.html", "smartlink://parent"},
      {"#top", "blog/index.html", "#top"},
      {"?page=2", "blog/index.html", "?page=2"},
      {"", "blog/index.html", ""},
      {"/about.html", "blog/index.html", "/about.html"},
      {"//cdn.example.com/x.js", "blog/index.html", "//cdn.example.com/x.js"},
      {"../outside.html", "blog/index.html", "../outside.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.link) + " on " + c.page);
    EXPECT_EQ(LinkFromPage(c.link, c.page), c.written);
  }
}

TEST(MenuLinks, TheLinkedPageIsFoundThroughQueriesFragmentsAndFolders) {
  struct Case {
    const char* link;
    const char* page;
  };
  // A folder link gives the folder's index.html, or its index.htm where only that is a page, as in
  // docs. With neither, as in nowhere, the index.html path is still returned, so a result does not
  // prove that the page exists. A link such as blog, without a slash, is also tried as a folder.
  const Case cases[] = {
      {"./about.html", "about.html"},
      {"./about.html?x=1#team", "about.html"},
      {"./", "index.html"},
      {"./#top", "index.html"},
      {"./blog/", "blog/index.html"},
      {"blog", "blog/index.html"},
      {"./blog/index.html", "blog/index.html"},
      {"./docs/", "docs/index.htm"},
      {"./nowhere/", "nowhere/index.html"},
      {"./blog/2026/oven.html", "blog/2026/oven.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const std::optional<SiteLink> link = ReadSiteLink(c.link);
    // Must stop the test, because the optional is dereferenced next.
    ASSERT_TRUE(link);
    EXPECT_EQ(LinkedPage(*link, IsPage), c.page);
  }
  for (const char* outside : {"#top", "https://example.com/", "/about.html", "../x.html", "mailto:a@b"})
    EXPECT_FALSE(ReadSiteLink(outside)) << outside;
}

TEST(MenuLinks, MarkupIsRewrittenForThePageAndMarksItsOwnLink) {
  const std::string markup =
      "<div class=\"block\" id=\"block-1\">\r\n<div class=\"side front\"><a href=\"./\" title=\"Home\"><span>"
      "<span class=\"label\">Home</span></span></a></div>\r\n</div>\r\n"
      "<div class=\"block\" id=\"block-2\">\r\n<div class=\"side front\"><a href=\"./blog/?p=1\" target=\"_top\">"
      "<span><span class=\"label\"></span></span></a></div>\r\n</div>\r\n"
      "<div class=\"block\" id=\"block-3\">\r\n<div class=\"side front\"><a href=\"#top\"><span></span></a></div>\r\n"
      "</div>\r\n";
  const std::string onBlog = MarkupForPage(markup, "blog/index.html", IsPage);
  EXPECT_NE(onBlog.find("<a href=\"../\" title=\"Home\">"), std::string::npos) << onBlog;
  // The query does not keep ./blog/?p=1 from counting as the current page. The attribute goes
  // directly after href, ahead of the others.
  EXPECT_NE(onBlog.find("<a href=\"./?p=1\" aria-current=\"page\" target=\"_top\">"), std::string::npos) << onBlog;
  // A bare fragment is neither rewritten nor marked, although it stays on the same page.
  EXPECT_NE(onBlog.find("<a href=\"#top\"><span>"), std::string::npos) << onBlog;

  const std::string onTop = MarkupForPage(markup, "index.html", IsPage);
  // At the top the links keep their form, so the marked Home link is the only difference.
  std::string expected = markup;
  expected.insert(expected.find(" title=\"Home\""), " aria-current=\"page\"");
  EXPECT_EQ(onTop, expected);
  // No link leads to about.html and it lies at the top, so the markup comes back byte for byte.
  EXPECT_EQ(MarkupForPage(markup, "about.html", IsPage), markup);
}

}  // namespace
