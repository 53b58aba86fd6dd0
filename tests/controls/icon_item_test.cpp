#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "controls/glyph_image.h"
#include "controls/icon_item_geometry.h"

namespace {

TEST(IconItemGeometry, LengthsAtEachResolution) {
  struct Case {
    int dpi;
    CIconItemGeometry expected;
  } const kCases[] = {
      {96, {24, 2, 18, 24, 16}},
      {100, {24, 2, 18, 24, 17}},  // below 1.1 the lengths stay; the em follows the points
      {144, {36, 3, 27, 36, 24}},
      {192, {48, 4, 36, 48, 32}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi");
    const CIconItemGeometry g = IconItemGeometry(c.dpi);
    EXPECT_EQ(g.itemHeight, c.expected.itemHeight);
    EXPECT_EQ(g.glyphLeft, c.expected.glyphLeft);
    EXPECT_EQ(g.glyphWidth, c.expected.glyphWidth);
    EXPECT_EQ(g.textLeft, c.expected.textLeft);
    EXPECT_EQ(g.glyphEm, c.expected.glyphEm);
  }
}

// The rows and columns a glyph covers in its image.
struct CCovered {
  int top = -1, bottom = -1, left = -1, right = -1;
};
CCovered CoveredArea(const CGlyphImage& image) {
  CCovered area;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (image.coverage[y * image.width + x] < 128) continue;
      if (area.top < 0) area.top = y;
      area.bottom = y;
      area.left = area.left < 0 ? x : std::min(area.left, x);
      area.right = std::max(area.right, x);
    }
  return area;
}

const std::string kPlainFont = std::string(TEST_FONTS_DIR) + "/TorreluxPlainTest.ttf";

// The fixture font's "A" is a square from x 100 to 600 and y 0 to 700 of 1000 units; its line
// runs from 800 above the baseline to 200 below.
TEST(GlyphRenderer, DrawsTheGlyphLeftAlignedAndCentredOnItsLine) {
  CGlyphRenderer renderer(kPlainFont);
  ASSERT_TRUE(renderer.IsOpen());
  const std::optional<CGlyphImage> image = renderer.Render(U'A', 20, 18, 24);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 18);
  EXPECT_EQ(image->height, 24);
  const CCovered area = CoveredArea(*image);
  // 20 pixels per em: the square is 10 wide from x 2 and 14 high; the 20-pixel line starts 2
  // down, so the baseline is at 18 and the square's top at 4.
  EXPECT_EQ(area.left, 2);
  EXPECT_EQ(area.right, 11);
  EXPECT_EQ(area.top, 4);
  EXPECT_EQ(area.bottom, 17);
  // A box narrower than the glyph clips it.
  const std::optional<CGlyphImage> clipped = renderer.Render(U'A', 20, 6, 24);
  ASSERT_TRUE(clipped);
  EXPECT_EQ(CoveredArea(*clipped).right, 5);
}

TEST(GlyphRenderer, MissingGlyphsAndBrokenFontsDrawNothing) {
  CGlyphRenderer renderer(kPlainFont);
  EXPECT_FALSE(renderer.Render(U'B', 16, 18, 24));
  EXPECT_FALSE(renderer.Render(U'A', 0, 18, 24));

  EXPECT_FALSE(CGlyphRenderer(std::string(TEST_FONTS_DIR) + "/missing.ttf").IsOpen());
  const std::string broken = testing::TempDir() + "/broken.ttf";
  std::ofstream(broken) << "\x00\x01\x00\x00 not a font";
  CGlyphRenderer fromBroken(broken);
  EXPECT_FALSE(fromBroken.IsOpen());
  EXPECT_FALSE(fromBroken.Render(U'A', 16, 18, 24));
  // A folder is no font file.
  EXPECT_FALSE(CGlyphRenderer(TEST_FONTS_DIR).IsOpen());
}

TEST(GlyphRenderer, FirstCodePointReadsSurrogatePairs) {
  EXPECT_EQ(FirstCodePoint(u"\uE88A"), 0xE88Au);
  EXPECT_EQ(FirstCodePoint(u"\U0001F600x"), 0x1F600u);
  EXPECT_EQ(FirstCodePoint(u"\xD800"), 0xD800u);
  EXPECT_EQ(FirstCodePoint(u""), 0u);
}

}  // namespace
