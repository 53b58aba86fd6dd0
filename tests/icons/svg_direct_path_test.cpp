// The module's elements against the oracle: the element written straight from a TrueType outline
// and the one written from the list of points give the oracle's text for every glyph of the real
// icon fonts and for hand-made outlines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "icons/inline_svg.h"
#include "icons/outline_walk.h"
#include "svg_oracle.h"
#include "svg_test_fonts.h"

namespace {

// The oracle's element of the glyph's outline, or nothing when the outline gives no points.
std::u16string Oracle(const FT_GlyphSlotRec& glyph, int size) {
  CGlyphOutline outline;
  CPathBounds bounds;
  if (!BuildGlyphPath(glyph.outline, outline, bounds)) return {};
  return svg_oracle::ElementOf(outline, u"c", size);
}

// The element through the list of points, or nothing when the outline gives no points.
std::u16string ThroughPointList(const FT_GlyphSlotRec& glyph, int size) {
  CGlyphOutline outline;
  CPathBounds bounds;
  std::u16string svg;
  if (BuildGlyphPath(glyph.outline, outline, bounds)) AppendCentredIconSVG(svg, u"c", size, outline, bounds);
  return svg;
}

std::u16string Direct(const FT_GlyphSlotRec& glyph, int size) {
  std::u16string svg = u"kept";
  if (!AppendDirectIconSVG(svg, u"c", size, glyph)) return u"not written";
  EXPECT_EQ(svg.substr(0, 4), u"kept");
  return svg.substr(4);
}

// Whether the glyph's metrics, rounded as the points are, give the bounds of its points.
bool MetricsBoundTheOutline(const FT_GlyphSlotRec& glyph) {
  CGlyphOutline outline;
  CPathBounds bounds;
  if (!BuildGlyphPath(glyph.outline, outline, bounds)) return false;
  auto round = [](FT_Pos v) { return static_cast<int>((v + 32 + (v >> 63)) >> 6); };
  const FT_Glyph_Metrics& m = glyph.metrics;
  return bounds == CPathBounds{round(m.horiBearingX), round(-m.horiBearingY), round(m.horiBearingX + m.width),
                               round(m.height - m.horiBearingY)};
}

// A glyph slot holding a hand-made outline.
struct CMadeGlyph {
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> contours;
  FT_GlyphSlotRec slot{};

  CMadeGlyph(std::vector<FT_Vector> p, std::vector<char> t, std::vector<short> c)
      : points(std::move(p)), tags(std::move(t)), contours(std::move(c)) {
    slot.format = FT_GLYPH_FORMAT_OUTLINE;
    slot.outline.n_points = static_cast<decltype(slot.outline.n_points)>(points.size());
    slot.outline.n_contours = static_cast<decltype(slot.outline.n_contours)>(contours.size());
    slot.outline.points = points.data();
    slot.outline.tags = tags.data();
    slot.outline.contours = contours.data();
  }
};

constexpr char kOn = FT_CURVE_TAG_ON, kConic = FT_CURVE_TAG_CONIC, kCubic = FT_CURVE_TAG_CUBIC;

}  // namespace

// Every glyph of the fonts at four sizes, through the module's whole choice of writer, through the
// direct writer and through the point list. The metrics of some glyphs are wider than their
// points, which the direct writer finds out and corrects.
TEST(IconSVGOracle, EveryGlyphOfTheIconFonts) {
  for (const std::u16string& font : {kFontAwesomeTtf, kMaterialTtf, kIconLibrary + u"Ionicons/ionicons.ttf"}) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(font));
    CIconSVGCache cache(TestEngine());
    FT_Face face = cache.Face(font);
    ASSERT_NE(face, nullptr);
    for (int size : {90, 160, 1000, 1280}) {  // three-digit, four-digit and mixed placements
      int glyphs = 0, metricsOff = 0;
      FT_UInt index = 0;
      for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0; code = FT_Get_Next_Char(face, code, &index)) {
        const char32_t codePoint = static_cast<char32_t>(code);
        std::u16string module;
        CGlyphOutline storage;
        AppendIconSVGFromFace(module, face, codePoint, size, u"c", storage);
        ASSERT_EQ(module, svg_oracle::IconSVG(face, codePoint, size, u"c")) << std::hex << code << " at " << std::dec << size;
        const FT_GlyphSlot glyph = LoadGlyph(face, codePoint, size);
        ASSERT_NE(glyph, nullptr);
        const std::u16string expected = Oracle(*glyph, size);
        if (expected.empty()) continue;  // a glyph without points
        ASSERT_EQ(Direct(*glyph, size), expected) << std::hex << code << " at " << std::dec << size;
        ASSERT_EQ(ThroughPointList(*glyph, size), expected) << std::hex << code << " at " << std::dec << size;
        ++glyphs;
        metricsOff += !MetricsBoundTheOutline(*glyph);
      }
      EXPECT_GT(glyphs, 600);
      EXPECT_GT(metricsOff, 0) << "the second writing is not tried";
    }
  }
}

// Metrics that do not fit the outline at all, and outlines that start, end and run on in every
// way a TrueType contour can.
TEST(IconSVGOracle, MadeOutlines) {
  struct Case {
    const char* what;
    CMadeGlyph glyph;
  };
  Case cases[] = {
      {"lines and a curve", {{{0, 0}, {640, 0}, {640, 640}, {320, 960}, {0, 640}}, {kOn, kOn, kOn, kConic, kOn}, {4}}},
      {"starts with a control point, ends on the curve",
       {{{320, -64}, {640, 0}, {640, 640}, {0, 0}}, {kConic, kOn, kOn, kOn}, {3}}},
      {"starts and ends with control points",
       {{{320, -64}, {640, 0}, {640, 640}, {-64, 320}}, {kConic, kOn, kOn, kConic}, {3}}},
      {"control points only", {{{0, 0}, {640, 0}, {640, 640}, {0, 640}}, {kConic, kConic, kConic, kConic}, {3}}},
      {"runs of control points, negative coordinates",
       {{{-100, -100}, {-7, 900}, {333, 901}, {700, 33}, {701, -500}, {-93, -95}},
        {kOn, kConic, kConic, kConic, kOn, kConic},
        {5}}},
      {"a single point and a closed figure",
       {{{96, 96}, {0, 0}, {640, 0}, {640, 640}}, {kOn, kOn, kOn, kOn}, {0, 3}}},
      {"a single control point", {{{96, 96}, {0, 0}, {640, 640}}, {kConic, kOn, kOn}, {0, 2}}},
      {"numbers above the table", {{{0, 0}, {64 * 12000, 0}, {64 * 12000, 64 * 300}}, {kOn, kOn, kOn}, {2}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    FT_Glyph_Metrics& metrics = c.glyph.slot.metrics;
    for (FT_Pos box : {FT_Pos(0), FT_Pos(64 * 5), FT_Pos(1) << 40}) {  // none, too small, out of range
      metrics.horiBearingX = -box, metrics.horiBearingY = box, metrics.width = box, metrics.height = box;
      for (int size : {90, 160}) {
        const std::u16string expected = Oracle(c.glyph.slot, size);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Direct(c.glyph.slot, size), expected) << box << " " << size;
        EXPECT_EQ(ThroughPointList(c.glyph.slot, size), expected) << box << " " << size;
      }
    }
  }
}

// Outlines the direct writer leaves to the point list, which deals with them as the oracle does.
TEST(DirectIconSVG, OddOutlinesAreLeftToThePointList) {
  struct Case {
    const char* what;
    CMadeGlyph glyph;
  };
  Case cases[] = {
      {"cubic segments", {{{0, 0}, {64, 0}, {64, 64}, {0, 64}}, {kOn, kCubic, kCubic, kOn}, {3}}},
      {"coordinates far out", {{{0, 0}, {FT_Pos(1) << 27, 0}, {0, 64}}, {kOn, kOn, kOn}, {2}}},
      {"a contour ending before the one before", {{{0, 0}, {64, 0}, {64, 64}}, {kOn, kOn, kOn}, {1, 0}}},
      {"a contour ending beyond the points", {{{0, 0}, {64, 0}, {64, 64}}, {kOn, kOn, kOn}, {3}}},
      {"no contours", {{{0, 0}}, {kOn}, {}}},
  };
  for (Case& c : cases) {
    EXPECT_EQ(Direct(c.glyph.slot, 160), u"not written") << c.what;
    EXPECT_EQ(ThroughPointList(c.glyph.slot, 160), Oracle(c.glyph.slot, 160)) << c.what;
  }
}

// Coordinates are divided with halves rounded away from zero, in 64-bit and in 32-bit arithmetic.
TEST(DirectIconSVG, RoundingHalvesAwayFromZero) {
  using outline_walk::DivideRounded;
  using outline_walk::DivideRounded32;
  struct Case {
    int32_t numerator;
    int by64, by192;
  };
  constexpr int32_t kLargest = (1 << 29) - 1;
  const Case cases[] = {
      {0, 0, 0},     {31, 0, 0},     {32, 1, 0},    {-31, 0, 0},   {-32, -1, 0},
      {95, 1, 0},    {96, 2, 1},     {-95, -1, 0},  {-96, -2, -1}, {287, 4, 1},
      {288, 5, 2},   {-288, -5, -2}, {kLargest, 8388608, 2796203}, {-kLargest, -8388608, -2796203},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numerator);
    EXPECT_EQ(DivideRounded<64>(c.numerator), c.by64);
    EXPECT_EQ(DivideRounded<192>(c.numerator), c.by192);
    EXPECT_EQ(DivideRounded32<192>(c.numerator), c.by192);
  }
}
