/*
 * Checks the way from a font file to an inline svg element: a face from CIconSVGCache, the glyph's
 * outline at a working size, its centring in a square and the path data written from its points.
 * The expected values come from svg_oracle, a second implementation, which is itself held to
 * literal cases here. Failures along the way must still give an element with empty path data. The
 * cache depends on an outline engine that starts with the first font read and has to outlive the
 * cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/corvano_extension.h"
#include "icons/inline_svg.h"
#include "framework/init_gdiplus.h"
#include "svg_oracle.h"
#include "svg_test_fonts.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace {

// Short forms for the outline tables below. Z is a flag, joined with | to the type of a figure's
// last point.
constexpr uint8_t S = kPathStart, L = kPathLine, B = kPathBezier, Z = kPathCloseFlag;

using svg_oracle::Element;
using svg_oracle::PathData;

// Works on its own copy, so the caller's points stay as they were.
CGlyphOutline Centred(CGlyphOutline outline, int size) {
  svg_oracle::CenterOutline(outline, size);
  return outline;
}

std::u16string SvgFromFont(CIconSVGCache& cache, const std::u16string& path, std::optional<char32_t> codePoint,
                           const std::u16string& className) {
  std::u16string svg;
  CGlyphOutline outline;
  AppendIconSVGFromFace(svg, cache.Face(path), codePoint, 160, className, outline);
  return svg;
}

// The path data that the module's point-list writer gives for the points, moved so that their
// smallest x and y are 0, in a square too small to centre them in.
std::u16string PointListPathData(const CGlyphOutline& outline) {
  // Without points there are no bounds to pass on.
  if (outline.empty()) return u"";
  std::u16string svg;
  AppendCentredIconSVG(svg, u"c", 0, outline, svg_oracle::BoundsOf(outline));
  const size_t begin = svg.find(u"d=\"") + 3;
  // Takes what stands between d=" (three characters, hence the + 3) and the end of the path
  // element.
  return svg.substr(begin, svg.find(u"\"/>") - begin);
}

CGlyphOutline MovedToZero(CGlyphOutline outline) {
  if (outline.empty()) return outline;
  const CPathBounds bounds = svg_oracle::BoundsOf(outline);
  // Repeats on the expected side the shift that the point-list writer makes, so that both texts
  // start from the same origin.
  for (CPathPoint& point : outline) point.x -= bounds.minX, point.y -= bounds.minY;
  return outline;
}

}  // namespace

// The rules of the path data, held by the oracle and by the module's point-list writer alike.
TEST(IconSVG, PathData) {
  struct Case {
    const char* what;
    CGlyphOutline points;
    const char16_t* data;
  };
  // A closing line writes its "Z " at once, hence the two spaces before the next M. A closing
  // Bezier leaves the Z to the next start, so the last figure, with no start after it, ends
  // without one. A Bezier needs three points; with only two left, just a space is written.
  const Case cases[] = {
      {"empty", {}, u""},
      {"two figures closed by lines",
       {{0, 0, S}, {10, 0, L}, {10, 10, L | Z}, {20, 20, S}, {30, 20, L}, {30, 30, L | Z}},
       u"M0 0 L10 0 L10 10Z  M20 20 L30 20 L30 30Z "},
      {"a closing Bezier is closed by the next start only",
       {{0, 0, S}, {1, 2, B}, {3, 4, B}, {5, 6, B | Z}, {7, 8, S}, {9, 9, B}, {8, 8, B}, {7, 7, B | Z}},
       u"M0 0 C1 2, 3 4, 5 6 Z M7 8 C9 9, 8 8, 7 7"},
      {"an open figure", {{0, 0, S}, {1, 1, L}, {2, 2, S}, {3, 3, L}}, u"M0 0 L1 1 Z M2 2 L3 3"},
      {"dash and marker bits are ignored", {{-5, -7, S | kPathMarker}, {4, 4, L | Z | kPathDashMode}},
       u"M-5 -7 L4 4Z "},
      {"an unknown type writes only its space", {{0, 0, S}, {5, 5, 2}, {1, 1, L}}, u"M0 0  L1 1"},
      {"a Bezier cut short writes nothing", {{0, 0, S}, {1, 1, B}, {2, 2, B}}, u"M0 0  "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathData(c.points), c.data) << c.what;
    // The literals fix the oracle, and the oracle then fixes the module's writer, after the shift
    // to zero that matters for the case with negative coordinates.
    EXPECT_EQ(PointListPathData(c.points), PathData(MovedToZero(c.points))) << c.what;
  }
}

TEST(IconSVG, CentringInTheSquare) {
  struct Case {
    const char* what;
    CGlyphOutline points;
    CGlyphOutline centred;
  };
  // The shift is half the free room: 160 - 40 = 120 gives 60 across, 160 - 100 = 60 gives 30 down.
  // Odd room of 119 and 61 gives 60 and 31. A height of 200 gives (160 - 200) / 2 = -20. Once the
  // width reaches the square nothing moves, not even vertically, though a height of 20 leaves
  // room.
  const Case cases[] = {
      {"narrow and short", {{0, 0, S}, {40, 100, L | Z}}, {{60, 30, S}, {100, 130, L | Z}}},
      {"odd room rounds half up", {{0, 0, S}, {41, 99, L | Z}}, {{60, 31, S}, {101, 130, L | Z}}},
      {"taller than the square moves up", {{0, 0, S}, {40, 200, L | Z}}, {{60, -20, S}, {100, 180, L | Z}}},
      {"as wide as the square stays", {{0, 0, S}, {160, 20, L | Z}}, {{0, 0, S}, {160, 20, L | Z}}},
      {"wider than the square stays", {{0, 0, S}, {300, 20, L | Z}}, {{0, 0, S}, {300, 20, L | Z}}},
      {"one point", {{0, 0, S}}, {{80, 80, S}}},
      {"no points", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Centred(c.points, 160), c.centred) << c.what;
}

TEST(IconSVG, WorkingSizeFromTheTextSize) {
  EXPECT_EQ(IconWorkingSize(12), 160);
  // Ten units for each whole pixel: the fraction of 9.3 is dropped before the factor, giving 90
  // and not 93. Size 12 is 16 pixels, so 160.
  EXPECT_EQ(IconWorkingSize(7), 90);  // 9.3 pixels
  EXPECT_EQ(IconWorkingSize(96), 1280);
}

TEST(IconSVG, ElementLines) {
  const CGlyphOutline outline = {{0, 0, kPathStart}, {1, 1, kPathLine | kPathCloseFlag}};
  // Text already in the string must survive, since the writers append. The outline is as wide as
  // its square of 1, so centring leaves the points alone.
  std::u16string svg = u"before\r\n";
  AppendCentredIconSVG(svg, u"$ID$-icon", 1, outline, {0, 0, 1, 1});
  EXPECT_EQ(svg, u"before\r\n<svg class=\"$ID$-icon\" viewBox=\"0 0 1 1\" version=\"1.1\" "
                 u"xmlns=\"http://www.w3.org/2000/svg\">\r\n"
                 u"   <g transform=\"scale(1)\">\r\n"
                 u"   <path d=\"M0 0 L1 1Z \"/>\r\n"
                 u"   </g>\r\n"
                 u"</svg>\r\n");
  svg.clear();
  AppendEmptyIconSVG(svg, u"x", 160);
  EXPECT_EQ(svg, Element(u"x", 160, u""));
}

TEST(IconSVG, RealGlyphIsCentred) {
  CIconSVGCache cache(TestEngine());
  const auto outline = Outline(cache.Face(kFontAwesomeTtf), 0xF015, 160);  // home
  ASSERT_TRUE(outline);
  const CGlyphOutline centred = Centred(*outline, 160);
  // The starting values are the opposite edges of the square, so the first point inside it
  // replaces them.
  int minX = 160, maxX = 0, minY = 160, maxY = 0;
  for (const CPathPoint& p : centred) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Compares the left margin with the right one. Rounding an odd room to whole units can make them
  // differ by 1.
  EXPECT_NEAR(minX, 160 - maxX, 1);
  EXPECT_NEAR(minY, 160 - maxY, 1);
  EXPECT_EQ(SvgFromFont(cache, kFontAwesomeTtf, 0xF015, u"c"), Element(u"c", 160, PathData(centred)));
}

// Whatever is wrong with the font, the element comes back with empty path data.
TEST(IconSVG, BadFontsGiveEmptyPathData) {
  TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  // Returns the path in the form the cache takes, so a case can create its file and name it in one
  // expression.
  auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
    return torrelux::Utf8ToUtf16((dir / name).string());
  };
  std::string font;
  {
    std::ifstream in(torrelux::Utf16ToUtf8(kFontAwesomeTtf), std::ios::binary);
    font.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Makes sure that the cut at 4000 bytes really shortens the font.
  ASSERT_GT(font.size(), 4000u);
  struct Case {
    const char* what;
    std::u16string path;
    std::optional<char32_t> codePoint;
  };
  const Case cases[] = {
      {"missing file", write("x", "") + u"-missing", 0xF015},
      {"empty file", write("empty.ttf", ""), 0xF015},
      {"truncated font", write("cut.ttf", font.substr(0, 4000)), 0xF015},
      {"truncated glyph data", write("half.ttf", font.substr(0, font.size() / 2)), 0xF2B4},
      {"foreign file", write("text.ttf", "<svg>not a font</svg>\n"), 0xF015},
      {"a folder", torrelux::Utf8ToUtf16(dir.string()), 0xF015},
      {"no glyph for the code point", kFontAwesomeTtf, U'A'},
      {"a glyph without points", kFontAwesomeTtf, U' '},
      {"no code point", kFontAwesomeTtf, std::nullopt},
  };
  // One cache serves all the cases, so a file that failed must not spoil the fonts read after it.
  CIconSVGCache cache(TestEngine());
  for (const Case& c : cases)
    EXPECT_EQ(SvgFromFont(cache, c.path, c.codePoint, u"i"), Element(u"i", 160, u"")) << c.what;
}

// The outline engine is started by the first font the icons read, and stopped by the last
// extension object's end.
TEST(IconSVG, TheFirstFontStartsTheEngine) {
  // An extension object has to exist here, because it is the end of the last one that stops the
  // engine. The release puts the engine into the stopped state whatever ran before.
  auto object = std::make_unique<CCorvanoExtension>();
  CCorvanoExtension::ReleaseGDIPlus();
  ASSERT_EQ(CCorvanoExtension::s_initGDIPlus.Library(), nullptr);
  {
    // The inner block ends the cache, and with it its hold on the face, before the engine is
    // stopped.
    CIconSVGCache cache(CCorvanoExtension::s_initGDIPlus);
    EXPECT_NE(cache.Face(kFontAwesomeTtf), nullptr);
    EXPECT_NE(CCorvanoExtension::s_initGDIPlus.Library(), nullptr);
  }
  object.reset();
  EXPECT_EQ(CCorvanoExtension::s_initGDIPlus.Library(), nullptr);
}
