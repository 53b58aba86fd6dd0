// Icons as the object draws them: the glyph from the icon font's lookup, drawn with that font.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/corvano_extension.h"
#include "preview/preview_fonts.h"
#include "preview/preview_scene.h"
#include "preview/preview_text.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const std::u16string kLibrary = TORRELUX_BINARY_DIR u"/share/torrelux/icon-fonts/";
const std::u16string kFontAwesome = TORRELUX_SOURCE_DIR u"/node_modules/font-awesome/fonts/";

// The family pango uses for the scene's first glyph in the scene's icon font, after the scene's
// icon font file has been made known as the preview does it.
std::string IconFamilyUsed(const CPreviewScene& scene) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  MakeFontFileKnown(map, std::string(scene.iconFile.begin(), scene.iconFile.end()));
  PreviewContext context(pango_font_map_create_context(map));
  const FontDescription font = PreviewIconFont(scene.iconFamily, -16);
  CPreviewText line(context.get(), font.get());
  line.SetText(scene.items.at(0).glyph);
  return line.UsedFamily();
}

// A menu of one item with `icon` from `iconFont`.
void OneItem(CCorvanoExtension& menu, const std::u16string& iconFont, const std::u16string& icon,
             const std::u16string& library = kLibrary) {
  menu.SetFontLibraryFolder(library.c_str(), kFontAwesome.c_str());
  menu.m_strIconFont = iconFont;
  menu.m_MenuItems.SetSize(1);
  menu.m_MenuItems[0].m_strText = u"Home";
  menu.m_MenuItems[0].m_strIcon = icon;
}

// Whether any pixel of the icon column (left of the text of a left-aligned band) is not the band.
bool IconColumnInked(const CPreviewScene& scene) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 50);
  cairo_t* cr = cairo_create(surface);
  CPreviewScene left = scene;
  left.alignment = 0;
  DrawPreview(cr, {0, 0, 200, 50}, left);
  cairo_surface_flush(surface);
  bool inked = false;
  const auto* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const int stride = cairo_image_surface_get_stride(surface) / 4;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 30; ++x) inked |= (data[y * stride + x] & 0xFFFFFF) != 0xFF0000;  // block: blue
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return inked;
}

}  // namespace

TEST(PreviewIcons, EveryIconSourceIsDrawnWithItsOwnFont) {
  struct Case {
    const char16_t* iconFont;
    const char16_t* icon;
    char16_t glyph;
    const char* family;  // as the font file names itself
  } cases[] = {
      {u"Font Awesome", u"home", 0xF015, "FontAwesome"},
      {u"FontAwesome", u"lock", 0xF023, "FontAwesome"},
      {u"Material Icons", u"3d rotation", 0xE84D, "Material Icons"},
      {u"Glyphicons Halflings", u"e001", 0xE001, "GLYPHICONS Halflings"},
      {u"Ionicons", u"alert", 0xF101, "Ionicons"},  // a map file's font
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.iconFont, c.iconFont + std::char_traits<char16_t>::length(c.iconFont)));
    CCorvanoExtension menu;
    OneItem(menu, c.iconFont, c.icon);
    menu.m_MenuItems[0].m_clrBlock = RGB(0, 0, 255);
    const CPreviewScene scene = PreviewSceneOf(menu, menu, menu.m_glyphCache);
    EXPECT_EQ(scene.items[0].glyph, std::u16string(1, c.glyph));
    EXPECT_EQ(IconFamilyUsed(scene), c.family);
    EXPECT_TRUE(IconColumnInked(scene));
  }
}

TEST(PreviewIcons, UnknownNamesDrawTheLookupsFallback) {
  CCorvanoExtension menu;
  OneItem(menu, u"Font Awesome", u"no-such-icon");
  EXPECT_EQ(PreviewSceneOf(menu, menu, menu.m_glyphCache).items[0].glyph, u"");
  OneItem(menu, u"Material Icons", u"no such icon");
  EXPECT_EQ(PreviewSceneOf(menu, menu, menu.m_glyphCache).items[0].glyph, u"\uE88A");
}

TEST(PreviewIcons, RedrawsDoNotReadTheGlyphMapAgain) {
  TempFolder library;
  fs::copy(fs::path(kLibrary) / "Ionicons", library.Path() / "Ionicons");
  const std::u16string folder = library.Text() + u"/";
  CCorvanoExtension menu;
  OneItem(menu, u"Ionicons", u"alert", folder);
  EXPECT_EQ(PreviewSceneOf(menu, menu, menu.m_glyphCache).items[0].glyph, u"\uF101");
  std::ofstream(library.Path() / "Ionicons" / "ionicons.json") << R"({"icons": {"f2c7": {"name": "alert"}}})";
  EXPECT_EQ(PreviewSceneOf(menu, menu, menu.m_glyphCache).items[0].glyph, u"\uF101");
  CCorvanoExtension fresh;
  OneItem(fresh, u"Ionicons", u"alert", folder);
  EXPECT_EQ(PreviewSceneOf(fresh, fresh, fresh.m_glyphCache).items[0].glyph, u"\uF2C7") << "a new object reads the changed map";
}
