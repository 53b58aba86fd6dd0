/*
 * Checks the outline made of an HTML page: where its head ends, where its body starts, which
 * elements are menu placeholders, and which regions were inserted earlier. The outline holds
 * offsets into the page, so the tests cut the page at them to see what they point at.
 */
#include "hosting/page_outline.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PageOutline, FindsHeadBodyAndPlaceholdersPastWhatIsText) {
  // Placeholders 7, 8 and 9 sit in a textarea, a comment and a script, where tags are mere text;
  // only 1, 2 and 3 count. Tag and attribute names are matched in either case, and values may be
  // quoted or bare.
  const std::string page =
      "<!DOCTYPE html><html><HEAD><title>a <body> in a title</title>\n"
      "<script>if (a </head> b) document.write('<div data-torrelux=\"9\">')</script>\n"
      "<!-- <div data-torrelux=\"8\"></div> -->\n"
      "</Head >\n<body class=x>\n"
      "<nav data-torrelux='1'>old</nav><p title=\"a > b\"><span DATA-TORRELUX=2 hidden></span>\n"
      "<textarea><div data-torrelux=\"7\"></textarea><img data-torrelux=\"3\"/>";
  const PageOutline outline = OutlinePage(page);
  ASSERT_TRUE(outline.headEnd && outline.bodyStart && outline.bodyContent);
  EXPECT_EQ(page.substr(*outline.headEnd, 7), "</Head ");
  EXPECT_EQ(page.substr(*outline.bodyStart, *outline.bodyContent - *outline.bodyStart), "<body class=x>");
  ASSERT_EQ(outline.placeholders.size(), 3u);
  EXPECT_EQ(outline.placeholders[0].menu, "1");
  EXPECT_EQ(outline.placeholders[0].element, "nav");
  // The content starts right after the opening tag.
  EXPECT_EQ(page.substr(outline.placeholders[0].contentStart, 3), "old");
  EXPECT_EQ(outline.placeholders[1].menu, "2");
  EXPECT_EQ(outline.placeholders[2].element, "img");
  EXPECT_TRUE(outline.problem.empty());
}

TEST(PageOutline, TellsInsertedRegionsByTheirMarks) {
  const std::string inserted = std::string(kHeadMarkBegin) + "<script src=x></script>" + std::string(kHeadMarkEnd);
  // Neither the placeholder nor the foreign comment inside the region ends it or shows up in the
  // outline.
  const std::string menu = MenuMarkBegin("1") + "<nav data-torrelux=\"5\"></nav><!-- other -->" + MenuMarkEnd("1");
  const std::string page = "<head>" + inserted + "</head><body><div data-torrelux=\"1\">" + menu + "</div>";
  const PageOutline outline = OutlinePage(page);
  ASSERT_EQ(outline.inserted.size(), 2u);
  EXPECT_EQ(WithoutInserted(page, outline), "<head></head><body><div data-torrelux=\"1\"></div>");
  // What lies inside a region is none of the page's own.
  ASSERT_EQ(outline.placeholders.size(), 1u);
  EXPECT_EQ(outline.placeholders[0].menu, "1");

  // A begin mark without its end mark is reported in problem.
  const PageOutline cut = OutlinePage("<head></head><body>" + MenuMarkBegin("1") + "<nav>");
  EXPECT_FALSE(cut.problem.empty());
}

TEST(PageOutline, AnUnendedPageStillGivesWhatItHolds) {
  for (const std::string page : {"<head", "<!--", "<body data-torrelux=\"1", "</", "<a b='", "<script>"}) {
    SCOPED_TRACE(page);
    const PageOutline outline = OutlinePage(page);
    EXPECT_FALSE(outline.headEnd);
  }
  // An attribute value cut off by the end of the text still counts, even though its tag never
  // closes.
  EXPECT_EQ(OutlinePage("<body data-torrelux=\"1").placeholders.size(), 1u);
}

}  // namespace
