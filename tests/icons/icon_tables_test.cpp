/*
 * Holds the built-in icon tables against independent sources: Font Awesome against its own style
 * sheet, Glyphicons against the characters of the real font, and the rest against fixed counts,
 * end rows and code ranges. The style sheet and the font are read from node_modules, so these
 * packages must be installed. The last test covers the glyph lookups on the named tables, which
 * treat an unknown name differently.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "icon_library_fixture.h"
#include "icons/icon_tables.h"
#include "torrelux/text.h"

namespace {

// A file that cannot be opened gives an empty string, not an error. For the style sheet this shows
// up later, when no name is found in the code map.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// fa-NAME -> code, from the font-awesome@4.7.0 style sheet (rules may list several selectors).
std::map<std::string, uint32_t> FontAwesomeStyleSheetCodes() {
  const std::string css = ReadFile(NodeModule("font-awesome/css/font-awesome.css"));
  std::map<std::string, uint32_t> codes;
  // Two steps are needed because a repeated group keeps only its last repetition: the first
  // pattern captures the whole selector list and the code, the second walks through that list.
  const std::regex rule(R"re(((?:\.fa-[a-z0-9-]+:before,?\s*)+)\{\s*content: "\\([0-9a-f]+)";)re");
  const std::regex selector(R"re(\.fa-([a-z0-9-]+):before)re");
  for (std::sregex_iterator r(css.begin(), css.end(), rule), end; r != end; ++r) {
    // A named copy, since the inner iterator refers to this text for as long as it runs.
    const std::string selectors = (*r)[1];
    // The default-built iterator "end" closes both loops. Each selector in the list gets the code
    // of the shared rule.
    for (std::sregex_iterator s(selectors.begin(), selectors.end(), selector); s != end; ++s)
      codes[(*s)[1]] = std::stoul((*r)[2], nullptr, 16);
  }
  return codes;
}

}  // namespace

TEST(IconTables, FontAwesomeAgreesWithTheFontsOwnStyleSheet) {
  const auto table = FontAwesomeTable();
  ASSERT_EQ(table.size(), 636u);
  EXPECT_EQ(table.front().name, std::u16string(u"500px"));
  EXPECT_EQ(table.back().name, std::u16string(u"youtube-square"));
  std::set<uint32_t> codes;
  const auto sheet = FontAwesomeStyleSheetCodes();
  for (const CFontAwesomeIcon& icon : table) {
    codes.insert(icon.code);
    // A name that the style sheet lacks makes at() throw, which fails the test.
    const std::string name = torrelux::Utf16ToUtf8(icon.name);
    // The table deliberately keeps "genderless" on the code point of "circle-thin".
    const uint32_t expected = name == "genderless" ? 0xF1DB : sheet.at(name);
    EXPECT_EQ(icon.code, expected) << name;
  }
  // 636 rows with 633 different codes: icons may share a code point, so a code does not identify a
  // row.
  EXPECT_EQ(codes.size(), 633u);
  EXPECT_EQ(*codes.begin(), 0xF000u);
  EXPECT_EQ(*codes.rbegin(), 0xF2B4u);
}

TEST(IconTables, MaterialIconsRowsAndCategories) {
  const auto table = MaterialIconsTable();
  ASSERT_EQ(table.size(), 932u);
  EXPECT_EQ(table.front().name, std::u16string(u"3d rotation"));
  EXPECT_EQ(table.front().code, 0xE84Du);
  EXPECT_EQ(table.back().name, std::u16string(u"zoom out map"));
  EXPECT_EQ(table.back().code, 0xE56Bu);
  EXPECT_EQ(table.back().category, 10u);  // maps
  std::set<uint32_t> codes;
  for (size_t i = 0; i < table.size(); ++i) {
    codes.insert(table[i].code);
    EXPECT_LE(table[i].category, 15u);
    if (i > 0) {
      // Strictly ascending, so no name can occur twice. The views make this a comparison of text;
      // the bare names could compare as addresses.
      EXPECT_LT(std::u16string_view(table[i - 1].name), std::u16string_view(table[i].name));
    }
  }
  EXPECT_EQ(codes.size(), 932u);
  EXPECT_EQ(*codes.begin(), 0xE000u);
  EXPECT_EQ(*codes.rbegin(), 0xEB4Cu);
}

// This table holds codes without names, some of them repeated, so there is no test for distinct
// codes as in the other tables.
TEST(IconTables, EveryGlyphiconsCodeIsAGlyphOfTheRealFont) {
  const auto list = GlyphiconsHalflingsTable();
  ASSERT_EQ(list.size(), 260u);
  EXPECT_EQ(std::u16string(list.begin(), list.begin() + 8), u"\u002A\u002B\u20AC\u2212\u2601\u2709\u270F\uE001");
  EXPECT_EQ(list.back(), u'\uE260');

  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  const std::string font = NodeModule("bootstrap/fonts/glyphicons-halflings-regular.ttf").string();
  ASSERT_EQ(FT_New_Face(library, font.c_str(), 0, &face), 0) << font;
  // FreeType returns index 0 for a character that the font does not map.
  for (char16_t code : list) EXPECT_NE(FT_Get_Char_Index(face, code), 0u) << std::hex << int(code);
  // The face goes first, as closing the library also discards the faces opened from it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

TEST(IconTables, KeyboardCharactersArePrintableAsciiOnce) {
  const std::u16string_view keys = KeyboardCharacters();
  ASSERT_EQ(keys.size(), 94u);
  EXPECT_EQ(keys.substr(0, 3), u"abc");
  EXPECT_EQ(keys.substr(52, 11), u"1234567890`");
  EXPECT_EQ(keys.back(), u'?');
  // The range 0x21 to 0x7E has 94 characters, so 94 different ones within it must be the whole
  // range, each once.
  EXPECT_EQ(std::set<char16_t>(keys.begin(), keys.end()).size(), 94u);
  for (char16_t c : keys) EXPECT_TRUE(c > 0x20 && c < 0x7F) << int(c);
}

TEST(IconTables, BuiltInGlyphLookups) {
  EXPECT_EQ(GetFontAwesomeGlyph(u"500px"), u"\uF26E");
  EXPECT_EQ(GetFontAwesomeGlyph(u"genderless"), u"\uF1DB");
  EXPECT_EQ(GetFontAwesomeGlyph(u"youtube-square"), u"\uF166");
  EXPECT_EQ(GetFontAwesomeGlyph(u"Home"), u"");  // names compare case-sensitively
  EXPECT_EQ(GetFontAwesomeGlyph(u"fa-home"), u"");
  EXPECT_EQ(GetMaterialIconGlyph(u"3d rotation"), u"\uE84D");
  EXPECT_EQ(GetMaterialIconGlyph(u"zoom out map"), u"\uE56B");
  // An unknown Material name gives the "home" glyph where Font Awesome gives an empty text, so a
  // caller cannot detect a bad Material name from the result.
  EXPECT_EQ(GetMaterialIconGlyph(u"3d_rotation"), u"\uE88A");  // unknown: "home"
  EXPECT_EQ(GetMaterialIconGlyph(u""), u"\uE88A");
}
