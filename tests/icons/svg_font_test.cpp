// Glyph paths read from SVG fonts, and the TrueType outlines of GetIconSVG measured against them.
#include <gtest/gtest.h>

#include <fstream>

#include "core/corvano_extension.h"
#include "svg_path_bounds.h"
#include "tests/support/temp_folder.h"
#include "svg_test_fonts.h"
#include "torrelux/text.h"

namespace {


class SvgFont : public testing::Test {
 protected:
  SvgFont() {
    m_object.m_strFontAwesomeFolder = kFontAwesomeFolder;
    m_object.m_strFontLibraryFolder = kIconLibrary;
  }
  CCorvanoExtension m_object;
  int m_unitsPerEm = -1;
  int m_advance = -1;
};

std::string Utf8(const std::u16string& text) { return torrelux::Utf16ToUtf8(text); }

std::string PathData(const std::u16string& svg) {
  const size_t start = svg.find(u" d=\"") + 4;
  return Utf8(svg.substr(start, svg.find(u'"', start) - start));
}

}  // namespace

TEST_F(SvgFont, FontAwesome) {
  EXPECT_EQ(m_object.GetFontAwesomeSVG(u"home", m_unitsPerEm, m_advance).substr(0, 12), u"M1408 544v-4");
  EXPECT_EQ(m_unitsPerEm, 1792);
  EXPECT_EQ(m_advance, 1536);
  // Names outside the table read nothing and write nothing back.
  int units = -1, advance = -1;
  EXPECT_EQ(m_object.GetFontAwesomeSVG(u"Home", units, advance), u"");
  EXPECT_EQ(units, -1);
  EXPECT_EQ(advance, -1);
  m_object.m_strFontAwesomeFolder = u"/nonexistent/";
  EXPECT_EQ(m_object.GetFontAwesomeSVG(u"home", units, advance), u"");
  EXPECT_EQ(units, -1);
}

TEST_F(SvgFont, MaterialIcons) {
  // Glyph names are matched with "_" read as a space, ignoring case.
  EXPECT_FALSE(m_object.GetMaterialIconSVG(u"3d rotation", m_unitsPerEm, m_advance).empty());
  EXPECT_EQ(m_unitsPerEm, 512);
  EXPECT_EQ(m_advance, 512);
  EXPECT_NE(m_object.GetMaterialIconSVG(u"home", m_unitsPerEm, m_advance),
            m_object.GetMaterialIconSVG(u"3d rotation", m_unitsPerEm, m_advance));
  // Only names of the table are looked up, compared exactly.
  int units = -1, advance = -1;
  EXPECT_EQ(m_object.GetMaterialIconSVG(u"Home", units, advance), u"");
  EXPECT_EQ(m_object.GetMaterialIconSVG(u"no such icon", units, advance), u"");
  EXPECT_EQ(units, -1);
  m_object.m_strFontLibraryFolder.clear();
  EXPECT_EQ(m_object.GetMaterialIconSVG(u"home", units, advance), u"");
}

// The walk: the root's first "defs", its first "font", then the font's children in order until
// the glyph; what comes after the glyph is not read.
TEST_F(SvgFont, WalkOrder) {
  TempFolder folder;
  std::ofstream(folder.Path() / "fontawesome-webfont.svg")
      << "<?xml version=\"1.0\"?>\n<svg>\n<defs><font horiz-adv-x=\"1500\">\n"
         "<glyph unicode=\"&#xf016;\" d=\"M9 9\"/>\n"
         "<glyph unicode=\"&#xf015;\"\nd=\"M1 2\n3 4\" />\n"
         "<font-face units-per-em=\"1000\"/></font></defs>\n"
         "<defs><font horiz-adv-x=\"7\"/></defs></svg>\n";
  m_object.m_strFontAwesomeFolder = folder.Text() + u"/";
  EXPECT_EQ(m_object.GetFontAwesomeSVG(u"home", m_unitsPerEm, m_advance), u"M1 23 4");
  EXPECT_EQ(m_advance, 1500);
  EXPECT_EQ(m_unitsPerEm, -1);
}

// After scaling and flipping, the TrueType outline that GetIconSVG writes covers the same box
// as the glyph of the package's SVG font, centred in the view box unless it is as wide as it.
TEST_F(SvgFont, TrueTypeOutlinesMatchTheSvgFonts) {
  struct Case {
    const char16_t* font;
    const char16_t* icon;
  };
  const Case cases[] = {
      {u"Font Awesome", u"home"},         {u"Font Awesome", u"angle-double-left"}, {u"Font Awesome", u"users"},
      {u"Font Awesome", u"television"},   {u"Font Awesome", u"circle-o-notch"},    {u"Font Awesome", u"500px"},
      {u"Material Icons", u"home"},       {u"Material Icons", u"3d rotation"},    {u"Material Icons", u"call end"},
      {u"Material Icons", u"zoom out map"}, {u"Material Icons", u"wifi"},
  };
  int uncentred = 0;
  for (const int points : {12, 7}) {
    m_object.m_nFontSize = points;
    for (const Case& c : cases) {
      SCOPED_TRACE(Utf8(std::u16string(c.icon) + u" at " + torrelux::IntToU16(points)));
      m_object.m_strIconFont = c.font;
      const bool fontAwesome = c.font[0] == u'F';
      int unitsPerEm = 0, advance = 0;
      const std::u16string reference = fontAwesome ? m_object.GetFontAwesomeSVG(c.icon, unitsPerEm, advance)
                                                   : m_object.GetMaterialIconSVG(c.icon, unitsPerEm, advance);
      ASSERT_GT(unitsPerEm, 0);
      const CShapeBounds theirs = SvgPathBounds(Utf8(reference));
      const std::u16string svg = m_object.GetIconSVG(c.icon, u"i");
      const CShapeBounds ours = SvgPathBounds(PathData(svg));
      ASSERT_FALSE(theirs.Empty());
      ASSERT_FALSE(ours.Empty());

      const double n = points == 12 ? 160 : 90, scale = n / unitsPerEm;
      const double width = theirs.Width() * scale, height = theirs.Height() * scale;
      EXPECT_NEAR(ours.Width(), width, 1);
      EXPECT_NEAR(ours.Height(), height, 1);
      const bool centred = width < n - 1;
      EXPECT_NEAR(ours.minX, centred ? (n - width) / 2 : 0, 1);
      EXPECT_NEAR(ours.minY, centred ? (n - height) / 2 : 0, 1);
      // The shapes are the same way up: the centres of their outlines agree once theirs, whose
      // y points up, is flipped.
      EXPECT_NEAR(ours.CentreX() - ours.minX, (theirs.CentreX() - theirs.minX) * scale, 1);
      EXPECT_NEAR(ours.CentreY() - ours.minY, (theirs.maxY - theirs.CentreY()) * scale, 1);
      uncentred += !centred;
    }
  }
  EXPECT_GE(uncentred, 2) << "the cases hold glyphs as wide as the view box";
}
