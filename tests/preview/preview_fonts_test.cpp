/*
 * Checks how a point size, a style number and a face name become a Pango font description, and
 * which family Pango then draws with. The family tests lay out a text through PreviewContext and
 * CPreviewText on the process-wide default font map. A font file made known there is not taken
 * away again, so it stays for the tests that run later.
 */
#include "preview/preview_fonts.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <memory>

#include "preview/preview_text.h"

namespace {

const std::string kFontAwesome = TORRELUX_SOURCE_DIR "/node_modules/font-awesome/fonts/fontawesome-webfont.ttf";
const std::u16string kHome = u"\uF015";

// The family pango picks for `text` in `font`, through a fresh context on the default font map.
std::string FamilyUsed(const PangoFontDescription* font, const std::u16string& text) {
  PreviewContext context(
      pango_font_map_create_context(pango_cairo_font_map_get_default()));
  CPreviewText line(context.get(), font);
  // Pango chooses fonts by the characters to be drawn, so the text has to be set before the family
  // is asked for.
  line.SetText(text);
  return line.UsedFamily();
}

int ApplicationFonts() {
  // Fontconfig owns this set and gives null while there is no application font set, which counts
  // as none.
  FcFontSet* fonts = FcConfigGetFonts(FcConfigGetCurrent(), FcSetApplication);
  return fonts ? fonts->nfont : 0;
}

}  // namespace

// The size is rounded to device pixels first and then scaled back to 96 dpi: 9 pt at 100 dpi is
// 12.5, so 13 pixels, and 13 * 96 / 100 is 12.48, so -12.
TEST(PreviewFonts, HeightIsAboutTheSizeAt96DpiWhateverTheDevice) {
  struct Case {
    int points, dpi, height;
  } cases[] = {
      {12, 96, -16}, {12, 144, -16}, {12, 192, -16}, {12, 100, -16},
      {7, 96, -9},   {11, 96, -15},  {11, 120, -14},  // 18.33 rounds to 18 before scaling back
      {10, 96, -13}, {10, 192, -14},                   // 26.67 -> 27, then -13.5 -> -14
      {9, 100, -12}, {0, 96, 0},     {-12, 96, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.points << " pt at " << c.dpi << " dpi");
    EXPECT_EQ(PreviewFontHeight(c.points, c.dpi), c.height);
  }
}

TEST(PreviewFonts, StyleGivesWeightAndSlant) {
  struct Case {
    int style;
    PangoWeight weight;
    PangoStyle slant;
  } cases[] = {
      {0, PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL}, {1, PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC},
      {2, PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},   {3, PANGO_WEIGHT_BOLD, PANGO_STYLE_ITALIC},
      {4, PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL},   {-1, PANGO_WEIGHT_NORMAL, PANGO_STYLE_NORMAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    const FontDescription font = PreviewTextFont(u"Arial", -16, c.style);
    EXPECT_EQ(pango_font_description_get_weight(font.get()), c.weight);
    EXPECT_EQ(pango_font_description_get_style(font.get()), c.slant);
    // The height of -16 comes back as a positive size in Pango units, absolute so that no screen
    // resolution scales it again.
    EXPECT_EQ(pango_font_description_get_size(font.get()), 16 * PANGO_SCALE);
    EXPECT_TRUE(pango_font_description_get_size_is_absolute(font.get()));
  }
}

TEST(PreviewFonts, FaceNamesAreCutTo31Units) {
  const std::u16string face = u"Liberation Sans Narrow Condensed Extra";
  EXPECT_EQ(PreviewFaceName(face), face.substr(0, 31));
  // A cut that would split a surrogate pair drops the whole character.
  const std::u16string astral = std::u16string(30, u'a') + u"\U0001F600";
  // Thirty letters and the pair make 32 units; the 31st is the pair's first half, so 30 remain.
  EXPECT_EQ(PreviewFaceName(astral), std::u16string(30, u'a'));
  EXPECT_EQ(PreviewFaceName(u"Arial"), u"Arial");
}

TEST(PreviewFonts, ArialIsDrawnWithItsMetricTwin) {
  const FontDescription font = PreviewTextFont(u"Arial", -16, 0);
  EXPECT_EQ(FamilyUsed(font.get(), u"Home"), "Liberation Sans");
}

// Relies on the font file not having been added earlier in the process. The first lookup leaves a
// miss behind, which must not hide the family once the file is added.
TEST(PreviewFonts, AnIconFontAddedAfterTheFontMapExistsIsUsed) {
  const FontDescription font = PreviewIconFont(u"FontAwesome", -16);
  // The font map exists and has looked for the family without finding it.
  ASSERT_NE(FamilyUsed(font.get(), kHome), "FontAwesome") << "Font Awesome is installed system-wide";

  PangoFontMap* map = pango_cairo_font_map_get_default();
  EXPECT_TRUE(MakeFontFileKnown(map, kFontAwesome));
  EXPECT_EQ(FamilyUsed(font.get(), kHome), "FontAwesome");
  const int added = ApplicationFonts();
  EXPECT_TRUE(MakeFontFileKnown(map, kFontAwesome));
  EXPECT_EQ(ApplicationFonts(), added) << "the same file is added once";
}

TEST(PreviewFonts, OnlyAbsolutePathsOfFontFilesAreAdded) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  // Counted before and after, so files added by earlier tests do not disturb the check.
  const int before = ApplicationFonts();
  EXPECT_FALSE(MakeFontFileKnown(map, ""));
  EXPECT_FALSE(MakeFontFileKnown(map, "fontawesome-webfont.ttf"));
  EXPECT_FALSE(MakeFontFileKnown(map, TORRELUX_SOURCE_DIR "/CMakeLists.txt"));
  EXPECT_FALSE(MakeFontFileKnown(map, "/nonexistent/font.ttf"));
  EXPECT_EQ(ApplicationFonts(), before);
}
