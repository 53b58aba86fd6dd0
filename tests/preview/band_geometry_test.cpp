#include "preview/band_geometry.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A 200-pixel-wide object at (10, 20), 50-pixel blocks, a 4-pixel icon gap, and a sample text
// 18 pixels high, which gives an inset of 16. Item texts measure 60 x 18.
CBandSettings Settings(int alignment) { return {{10, 20, 210, 120}, 50, alignment, 4, PreviewInset(50, 18)}; }

}  // namespace

TEST(BandGeometry, PlacesTextAndIconForEveryAlignment) {
  struct Case {
    const char* name;
    int alignment;
    bool icon;
    CPreviewRect text;
    CPreviewRect iconBox;
  } cases[] = {
      {"left", 0, false, {26, 70, 226, 120}, {}},
      {"left with icon", 0, true, {48, 70, 226, 120}, {26, 86, 44, 104}},
      // Without an icon the gap still narrows the centred width: 2 pixels left of the centre.
      {"centre", 1, false, {78, 70, 278, 120}, {}},
      {"centre with icon", 1, true, {91, 70, 269, 120}, {69, 86, 87, 104}},
      // Text (and icon with its gap) end the inset away from the right edge: 210 - 16 = 194.
      {"right", 2, false, {134, 70, 334, 120}, {}},
      {"right with icon", 2, true, {134, 70, 312, 120}, {112, 86, 130, 104}},
      {"unknown alignment", 7, false, {10, 70, 210, 120}, {}},
      {"unknown alignment with icon", -1, true, {32, 70, 210, 120}, {10, 86, 28, 104}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CBandGeometry g = LayOutBand(Settings(c.alignment), 1, 60, 18, c.icon);
    EXPECT_EQ(g.band, (CPreviewRect{10, 70, 210, 120}));
    EXPECT_EQ(g.text, c.text);
    EXPECT_EQ(g.textTop, 86);
    EXPECT_EQ(g.icon, c.iconBox);
    EXPECT_EQ(g.icon.IsEmpty(), !c.icon);
  }
}

TEST(BandGeometry, TextHigherThanTheBlockGivesANegativeInset) {
  // 10-pixel blocks and 18-pixel text: the inset is -4, so left text starts left of the object
  // and right text ends beyond it; both are centred upwards out of the band.
  CBandSettings s{{10, 20, 210, 120}, 10, 0, 4, PreviewInset(10, 18)};
  EXPECT_EQ(s.inset, -4);
  CBandGeometry g = LayOutBand(s, 0, 60, 18, true);
  EXPECT_EQ(g.text.left, 10 - 4 + 18 + 4);
  EXPECT_EQ(g.textTop, 16);
  EXPECT_EQ(g.icon, (CPreviewRect{6, 16, 24, 34}));
  s.alignment = 2;
  g = LayOutBand(s, 0, 60, 18, false);
  EXPECT_EQ(g.text.left + 60, 214);
}

TEST(BandGeometry, HalvesRoundTowardZero) {
  EXPECT_EQ(PreviewInset(5, 18), -6);
  EXPECT_EQ(PreviewInset(51, 18), 16);
  // (50 - 4 - 61) / 2 = -7.5 becomes -7, and (9 - 18) / 2 = -4.5 becomes -4.
  const CBandGeometry g = LayOutBand({{0, 0, 50, 9}, 9, 1, 4, 0}, 0, 61, 18, false);
  EXPECT_EQ(g.text.left, -7);
  EXPECT_EQ(g.textTop, -4);
}

TEST(BandGeometry, BandsContinueBelowTheObject) {
  const CBandGeometry fourth = LayOutBand(Settings(0), 3, 60, 18, false);
  EXPECT_EQ(fourth.band, (CPreviewRect{10, 170, 210, 220}));
  // Extreme stored values do not overflow.
  const CBandGeometry far = LayOutBand({{0, INT_MAX - 1, INT_MAX, INT_MAX}, INT_MAX, 1, INT_MIN, 0}, 6, 0, 0, true);
  EXPECT_EQ(far.band.top, int64_t{INT_MAX} - 1 + 6 * int64_t{INT_MAX});
  EXPECT_EQ(far.text.left, (int64_t{INT_MAX} - INT_MIN) / 2 + INT_MIN);
}
