/*
 * Loads glyphs of the real icon fonts through a CIconSVGCache and inspects the list of typed
 * points that comes back, before any SVG text is written from it. One test walks the list point by
 * point and checks the order of types and close flags, another compares the extents at several em
 * sizes, and the last covers the requests that must give no outline. Bounds supplies the box for
 * the first two.
 */
#include <gtest/gtest.h>

#include "icons/inline_svg.h"
#include "svg_test_fonts.h"
#include "torrelux/text.h"

namespace {


// Starts inside out, so the first point sets all four sides.
struct CBox {
  int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
};

CBox Bounds(const CGlyphOutline& outline) {
  CBox box;
  for (const CPathPoint& p : outline) {
    box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
    box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
  }
  return box;
}

}  // namespace

// Figures start with a start point, Beziers come in threes, the last point of every figure
// closes it, and the outline touches x = 0 and y = 0.
TEST(GlyphPath, RealOutlinesAreWellFormed) {
  struct Case {
    const std::u16string& font;
    char32_t codePoint;
  };
  const Case cases[] = {{kFontAwesomeTtf, 0xF015}, {kFontAwesomeTtf, 0xF100}, {kFontAwesomeTtf, 0xF0C0},
                        {kMaterialTtf, 0xE88A},    {kMaterialTtf, 0xE0B1},    {kMaterialTtf, 0xE84D}};
  CIconSVGCache cache(TestEngine());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << static_cast<uint32_t>(c.codePoint));
    const auto outline = Outline(cache.Face(c.font), c.codePoint, 160);
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->front().type, kPathStart);
    const CBox box = Bounds(*outline);
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.minY, 0);
    int figures = 0;
    for (size_t i = 0; i < outline->size(); ++i) {
      const uint8_t type = (*outline)[i].type;
      if (type == kPathStart) {
        ++figures;
        if (i > 0) {
          // A Bezier is stepped over whole, so the point before a start is the last of its figure
          // even when that figure ends in a curve.
          EXPECT_TRUE((*outline)[i - 1].type & kPathCloseFlag) << "figure before point " << i;
        }
      } else if ((type & ~kPathCloseFlag) == kPathBezier) {
        // Stops the test before the next two points are read past the end.
        ASSERT_LT(i + 2, outline->size());
        EXPECT_EQ((*outline)[i + 1].type, kPathBezier);
        EXPECT_EQ((*outline)[i + 2].type & ~kPathCloseFlag, kPathBezier);
        // Only the third point of a Bezier may carry the close flag.
        EXPECT_FALSE(type & kPathCloseFlag);
        i += 2;
      } else {
        EXPECT_EQ(type & ~kPathCloseFlag, kPathLine) << i;
      }
    }
    EXPECT_TRUE(outline->back().type & kPathCloseFlag);
    EXPECT_GE(figures, 1);
  }
}

// The outline is drawn at the em size asked for: smaller sizes are the large one scaled down.
TEST(GlyphPath, EmSizeScalesTheOutline) {
  CIconSVGCache cache(TestEngine());
  const auto large = Outline(cache.Face(kMaterialTtf), 0xE88A, 1280);
  ASSERT_TRUE(large);
  const CBox reference = Bounds(*large);
  for (int em : {90, 160}) {
    const auto outline = Outline(cache.Face(kMaterialTtf), 0xE88A, em);
    ASSERT_TRUE(outline);
    const CBox box = Bounds(*outline);
    // The outline begins at 0, so its maximum is its extent. A reference of 1067 gives 133.4 at
    // 160, and the whole numbers 133 and 134 pass.
    EXPECT_NEAR(box.maxX, reference.maxX * em / 1280.0, 1) << em;
    EXPECT_NEAR(box.maxY, reference.maxY * em / 1280.0, 1) << em;
  }
}

TEST(GlyphPath, NoOutline) {
  CIconSVGCache cache(TestEngine());
  FT_Face face = cache.Face(kFontAwesomeTtf);
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(Outline(face, U'A', 160));    // not in the font
  EXPECT_FALSE(Outline(face, U' ', 160));    // in the font, without points
  EXPECT_FALSE(Outline(face, 0xF015, 0));    // no size
  EXPECT_FALSE(Outline(nullptr, 0xF015, 160));
}
