// GetIconSVG on the extension object: sizes, glyph choice per icon font, font files read once.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/corvano_extension.h"
#include "icons/inline_svg.h"
#include "svg_test_fonts.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

// Counts the fonts opened, passing each call on to FreeType.
namespace {
int g_facesOpened = 0;
}  // namespace

extern "C" FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face) {
  ++g_facesOpened;
  static const auto real = reinterpret_cast<FT_Error (*)(FT_Library, const char*, FT_Long, FT_Face*)>(
      dlsym(RTLD_NEXT, "FT_New_Face"));
  return real(library, path, index, face);
}

namespace {


std::u16string U16(const fs::path& path) { return torrelux::Utf8ToUtf16(path.string()); }

std::u16string PathData(const std::u16string& svg) {
  const size_t start = svg.find(u" d=\"") + 4;
  return svg.substr(start, svg.find(u'"', start) - start);
}

class IconChoice : public testing::Test {
 protected:
  IconChoice() {
    m_object.m_strFontAwesomeFolder = kFontAwesomeFolder;
    m_object.m_strFontLibraryFolder = kIconLibrary;
  }
  std::u16string Svg(const std::u16string& font, const std::u16string& icon) {
    m_object.m_strIconFont = font;
    return m_object.GetIconSVG(icon, u"$ID$-icon");
  }
  // A library folder holding one font "Arrows": the Font Awesome TrueType file and, when given,
  // a JSON glyph map.
  std::u16string ArrowsLibrary(const char* json) {
    const fs::path library = m_folder.Path() / (json ? "with map" : "without map");
    fs::create_directories(library / "Arrows");
    fs::copy_file(torrelux::Utf16ToUtf8(kFontAwesomeTtf), library / "Arrows" / "arrows.ttf");
    if (json) std::ofstream(library / "Arrows" / "arrows.json") << json;
    return U16(library) + u"/";
  }
  std::u16string Empty() {
    std::u16string svg;
    AppendEmptyIconSVG(svg, u"$ID$-icon", 160);
    return svg;
  }
  TempFolder m_folder;
  CCorvanoExtension m_object;
};

}  // namespace

TEST_F(IconChoice, ViewBoxFollowsTheTextSize) {
  for (const auto& [points, box] : {std::pair{12, u"0 0 160 160"}, std::pair{7, u"0 0 90 90"}}) {
    m_object.m_nFontSize = points;
    const std::u16string svg = Svg(u"Font Awesome", u"home");
    EXPECT_NE(svg.find(u"viewBox=\"" + std::u16string(box) + u"\""), std::u16string::npos) << points;
    EXPECT_FALSE(PathData(svg).empty()) << points;
  }
}

TEST_F(IconChoice, BuiltInTables) {
  // Both spellings of Font Awesome read its folder; a name outside its table draws nothing.
  EXPECT_EQ(Svg(u"FontAwesome", u"home"), Svg(u"Font Awesome", u"home"));
  EXPECT_NE(Svg(u"Font Awesome", u"home"), Svg(u"Font Awesome", u"star"));
  EXPECT_EQ(PathData(Svg(u"Font Awesome", u"no-such-icon")), u"");
  EXPECT_EQ(PathData(Svg(u"Font Awesome", u"Home")), u"");
  // Material Icons draws its fallback glyph, home, for a name outside its table.
  EXPECT_FALSE(PathData(Svg(u"Material Icons", u"home")).empty());
  EXPECT_EQ(Svg(u"Material Icons", u"no such icon"), Svg(u"Material Icons", u"home"));
  EXPECT_NE(Svg(u"Material Icons", u"3d rotation"), Svg(u"Material Icons", u"home"));
}

TEST_F(IconChoice, LibraryFontsUseTheirMap) {
  const std::u16string fontAwesomeHome = Svg(u"Font Awesome", u"home");
  const std::u16string fontAwesomeDefault = Svg(u"Font Awesome", u"angle-double-left");  // U+F100
  m_object.m_strFontLibraryFolder =
      ArrowsLibrary(R"({"icons": {"f015": {"name": "house"}, ")" "\xef\x80\x85"  // U+F005 itself
                    R"(": {"name": "star"}, "f2b4": {"name": "house"}}})");
  EXPECT_EQ(Svg(u"Arrows", u"house"), fontAwesomeHome);  // the first entry of the name
  EXPECT_EQ(Svg(u"Arrows", u"star"), Svg(u"Font Awesome", u"star"));  // a one-character code
  // Names match exactly here; an unknown name draws U+F100.
  EXPECT_EQ(Svg(u"Arrows", u"House"), fontAwesomeDefault);
  EXPECT_EQ(Svg(u"Arrows", u"garden"), fontAwesomeDefault);
  // Without a map the keyboard characters stand in; the font has none of them.
  m_object.m_strFontLibraryFolder = ArrowsLibrary(nullptr);
  EXPECT_EQ(Svg(u"Arrows", u"a"), Empty());
  EXPECT_EQ(Svg(u"Arrows", u"garden"), fontAwesomeDefault);
  // A font without a TrueType file.
  EXPECT_EQ(Svg(u"Nowhere", u"house"), Empty());
}

TEST_F(IconChoice, ACacheOpensEachFontOnce) {
  m_object.m_strIconFont = u"Material Icons";
  const std::u16string icons[] = {u"home", u"alarm", u"home", u"3d rotation"};
  std::u16string uncached, cached;
  g_facesOpened = 0;
  for (const auto& icon : icons) uncached += m_object.GetIconSVG(icon, u"i");
  EXPECT_EQ(g_facesOpened, 4);
  g_facesOpened = 0;
  CIconSVGCache cache(TestEngine());
  for (const auto& icon : icons) AppendMenuIconSVG(cached, m_object, m_object, icon, u"i", cache);
  EXPECT_EQ(g_facesOpened, 1);
  EXPECT_EQ(cached, uncached);
}
