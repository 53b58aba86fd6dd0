/*
 * Pins the style sheet text that GetIconCSS writes for a list of icon names, a text size and an
 * offset. With inline SVG there are only rules for the svg elements. Otherwise a size rule comes
 * first, followed, for fonts other than Font Awesome, by a font rule and one :before rule for each
 * name that has a usable glyph. The tests compare whole texts, so line ends, indentation and rule
 * order count, and $ID$ must come through unreplaced.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "icon_library_fixture.h"

namespace {

using Names = std::vector<std::u16string>;

// The lines joined with CR LF after each.
std::u16string Lines(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (std::u16string_view line : lines) (text += line) += u"\r\n";
  return text;
}

// The rule for Material Icons; only the font-family line would differ for another font.
const std::u16string kFontRule = Lines({u"#cv_$ID$ i", u"{", u"   position: relative;", u"   left: 0;", u"   top: 0;",
                                        u"   display: inline-block;", u"   font-family: \"Material Icons\";",
                                        u"   font-style: normal;", u"   font-weight: normal;", u"   line-height: 1;", u"}"});

class IconCss : public ::testing::Test {
 protected:
  void SetUp() override { m_object.SetFontLibraryFolder(m_library.Folder().c_str(), u""); }
  CIconLibraryFixture m_library;
  CCorvanoExtension m_object;  // defaults: Font Awesome, white text, #C8C8C8 on hover
};

}  // namespace

// An empty list wins over both output modes: not even the size rule is written.
TEST_F(IconCss, NoNamesNoRulesWhateverTheSettings) {
  EXPECT_EQ(m_object.GetIconCSS({}, 12, 0), u"");
  m_object.m_bInlineSVG = 1;
  EXPECT_EQ(m_object.GetIconCSS({}, 12, 0), u"");
}

TEST_F(IconCss, InlineSvgSizesAndColoursTheIcons) {
  // Text size 12 gives 16px, as points do at 96 dpi (12 * 96 / 72). The offset of 5 leaves no
  // trace here: the gap is a fixed 0.5em.
  m_object.m_bInlineSVG = 1;
  m_object.m_strIconFont = u"Material Icons";
  EXPECT_EQ(m_object.GetIconCSS({u"home"}, 12, 5),
            Lines({u".$ID$-icon", u"{", u"   fill: #FFFFFF;", u"   font-size: 0;", u"   margin-right: 0.5em;",
                   u"   overflow: visible;", u"   width: 16px;", u"   height: 16px;", u"   line-height: 16px;",
                   u"   vertical-align: middle;", u"}", u"#cv_$ID$ a:hover .$ID$-icon", u"{", u"   fill: #C8C8C8;", u"}",
                   u"#cv_$ID$ > .active .$ID$-icon", u"{", u"   fill: #C8C8C8;", u"}"}));
}

// Neither a font rule nor glyph rules are written, so the number of names makes no difference.
TEST_F(IconCss, FontAwesomeGetsTheSizeRuleOnly) {
  const std::u16string sizeOnly = Lines({u"#cv_$ID$ li i", u"{", u"   font-size: 16px;", u"   width: 18px;", u"}"});
  EXPECT_EQ(m_object.GetIconCSS({u"home", u"user"}, 12, 0), sizeOnly);
  m_object.m_strIconFont = u"FontAwesome";
  EXPECT_EQ(m_object.GetIconCSS({u"home"}, 12, 0), sizeOnly);
}

// The sign picks the side and the amount is written without it; an offset of 0, as in the other
// tests, writes no margin line. INT32_MIN has no positive counterpart in 32 bits, so its sign must
// be dropped in a wider type to give 2147483648.
TEST_F(IconCss, OffsetPutsTheGapOnOneSide) {
  const std::pair<int, const char16_t*> cases[] = {{-3, u"   margin-left: 3px;"}, {4, u"   margin-right: 4px;"},
                                                   {INT32_MIN, u"   margin-left: 2147483648px;"}};
  for (const auto& [offset, margin] : cases)
    EXPECT_EQ(m_object.GetIconCSS({u"home"}, 12, offset),
              Lines({u"#cv_$ID$ li i", u"{", u"   font-size: 16px;", margin, u"   width: 18px;", u"}"}));
}

TEST_F(IconCss, MaterialIconsMapEachNameToItsGlyph) {
  m_object.m_strIconFont = u"Material Icons";
  // "Home" is not "home": names compare exactly, and a name without a glyph gets no rule.
  EXPECT_EQ(m_object.GetIconCSS({u"3d rotation", u"Home", u"arrow drop down"}, 7, 0),
            Lines({u"#cv_$ID$ li i", u"{", u"   font-size: 9.3px;", u"   width: 11px;", u"}"}) + kFontRule +
                Lines({u"#cv_$ID$ .\\33 d-rotation:before", u"{", u"   content: \"\\e84d\";", u"}",
                       u"#cv_$ID$ .arrow-drop-down:before", u"{", u"   content: \"\\e5c5\";", u"}"}));
}

TEST_F(IconCss, KeyboardGlyphsAreEscapedCharacters) {
  // The quotes must be escaped inside the font-family string, or they would end it early. No such
  // font is in the library, so the keyboard map supplies the glyphs.
  m_object.m_strIconFont = u"No \"Map\"";
  const std::u16string css = m_object.GetIconCSS({u"a", u"!", u"|", u"\\"}, 12, 0);
  EXPECT_NE(css.find(u"   font-family: \"No \\\"Map\\\"\";\r\n"), std::u16string::npos);
  // "|" has no entry of that name: the keyboard map's entry for it reads "|||".
  EXPECT_EQ(css.substr(css.find(u"#cv_$ID$ .")),
            Lines({u"#cv_$ID$ .a:before", u"{", u"   content: \"\\61\";", u"}", u"#cv_$ID$ .\\!:before", u"{",
                   u"   content: \"\\21\";", u"}", u"#cv_$ID$ .\\\\:before", u"{", u"   content: \"\\5c\";", u"}"}));
}

TEST_F(IconCss, LibraryFontRulesFollowItsMapFile) {
  // "zz" is longer than one character and not hexadecimal, so it gives no code, while "x" is a
  // single character and stands for itself, 0x78. "warn" occurs twice with different codes, which
  // shows which entry wins.
  m_library.Write("Drip/drip.json", R"({"icons": {
    "f101": {"name": "alert", "tags": ["warn"]},
    "f102": {"name": "warn"},
    "zz": {"name": "broken"},
    "x": {"name": "letter"},
    "f103": {"name": "1st place"}
  }})");
  m_object.m_strIconFont = u"Drip";
  const std::u16string css = m_object.GetIconCSS({u"alert", u"warn", u"broken", u"letter", u"1st place", u"Alert"}, 12, 0);
  EXPECT_NE(css.find(u"   font-family: \"Drip\";\r\n"), std::u16string::npos);
  // The first entry of a name gives its glyph (for "warn" the tag of "alert"), a code that is no
  // code point drops the rule, and names compare exactly.
  EXPECT_EQ(css.substr(css.find(u"#cv_$ID$ .")),
            Lines({u"#cv_$ID$ .alert:before", u"{", u"   content: \"\\f101\";", u"}", u"#cv_$ID$ .warn:before", u"{",
                   u"   content: \"\\f101\";", u"}", u"#cv_$ID$ .letter:before", u"{", u"   content: \"\\78\";",
                   u"}", u"#cv_$ID$ .\\31 st-place:before", u"{", u"   content: \"\\f103\";", u"}"}));
}

TEST_F(IconCss, GlyphListedTwiceShowsOnce) {
  m_object.m_strIconFont = u"Glyphicons Halflings";  // lists 00a5 and 20bd twice each
  // Both rows carry the same name, but the requested name gets a single rule. The space in "\32
  // 0bd" is needed because the 0 after it is a hex digit too.
  const std::u16string css = m_object.GetIconCSS({u"20bd"}, 12, 0);
  EXPECT_EQ(css.substr(css.find(u"#cv_$ID$ .")),
            Lines({u"#cv_$ID$ .\\32 0bd:before", u"{", u"   content: \"\\20bd\";", u"}"}));
}
