/*
 * Follows an icon font's map from its source to the glyph lookup. GetIconFontMap yields
 * "name|code" entries from a built-in table, from a map file in the font's library folder, or from
 * the keyboard characters when neither gives one. GetIconFontGlyph searches these entries by name
 * and keeps its hits in m_glyphCache, which lives as long as the extension object. The fixture
 * gives each test a fresh object and library folder, so no cached glyph passes from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "icon_library_fixture.h"

namespace {

// Starts from an empty array, which the keyboard fallback depends on: an array that already holds
// entries does not get it.
std::vector<std::u16string> Map(CCorvanoExtension& object, const std::u16string& displayName) {
  std::vector<std::u16string> map;
  object.GetIconFontMap(displayName, map);
  return map;
}

class GlyphMaps : public ::testing::Test {
 protected:
  // The second argument, the Font Awesome folder, stays empty because these tests read no Font
  // Awesome file.
  void SetUp() override { m_object.SetFontLibraryFolder(m_library.Folder().c_str(), u""); }
  CIconLibraryFixture m_library;
  CCorvanoExtension m_object;
};

}  // namespace

TEST_F(GlyphMaps, EachSourceGivesItsEntriesInOrder) {
  // A font folder that exists but holds no map file must end in the same fallback as a font with
  // no folder at all.
  m_library.Write("No Map/font.ttf", "font");
  struct Case {
    const char16_t* displayName;
    size_t count;
    const char16_t* first;
    const char16_t* last;
  };
  const Case cases[] = {
      {u"Font Awesome", 636, u"500px|f26e", u"youtube-square|f166"},
      {u"Material Icons", 932, u"3d rotation|e84d", u"zoom out map|e56b"},
      {u"Glyphicons Halflings", 260, u"002a|002a", u"e260|e260"},
      {u"GLYPHICONS HALFLINGS", 260, u"002a|002a", u"e260|e260"},
      // Only the exact names pick the built-in tables; the others are library fonts, here
      // without a map.
      {u"FontAwesome", 94, u"a|a", u"?|?"},
      {u"material icons", 94, u"a|a", u"?|?"},
      {u"No Map", 94, u"a|a", u"?|?"},
      {u"Missing", 94, u"a|a", u"?|?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.displayName));
    const auto map = Map(m_object, c.displayName);
    ASSERT_EQ(map.size(), c.count);
    EXPECT_EQ(map.front(), c.first);
    EXPECT_EQ(map.back(), c.last);
  }
  // The digits start at index 52 in the order 1 to 9, then 0, so 0 sits at 52 + 9 = 61. The entry
  // for "|" is the name, the separator and the code, all the same character.
  const auto keyboard = Map(m_object, u"No Map");
  EXPECT_EQ(keyboard[61], u"0|0");
  EXPECT_EQ(keyboard[88], u"|||");
}

TEST_F(GlyphMaps, AppendsToWhatTheArrayHolds) {
  std::vector<std::u16string> map = {u"kept|e000"};
  m_object.GetIconFontMap(u"Missing", map);
  EXPECT_EQ(map, std::vector<std::u16string>{u"kept|e000"});  // not empty, so no keyboard fallback
  // A built-in table is appended whatever the array holds: 1 kept entry + 260 = 261.
  m_object.GetIconFontMap(u"Glyphicons Halflings", map);
  EXPECT_EQ(map.size(), 261u);
}

// The keyboard map lists "a" before "A", so with case ignored a search for "A" stops at "a".
TEST_F(GlyphMaps, LibraryGlyphsCompareNamesIgnoringCase) {
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Missing", u"A"), u"a");  // keyboard: first match wins
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Missing", u"?"), u"?");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Missing", u"ab"), u"");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Glyphicons Halflings", u"E001"), u"\uE001");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Glyphicons Halflings", u"00a5"), u"\u00A5");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Material Icons", u"3D ROTATION"), u"\uE84D");
  // Six lookups, one of them the miss for "ab", leave five entries. The key is the font and the
  // icon name as the caller spelled them, joined by "|".
  EXPECT_EQ(m_object.m_glyphCache.size(), 5u);
  EXPECT_EQ(m_object.m_glyphCache.at(u"Missing|A"), u"a");
  EXPECT_EQ(m_object.m_glyphCache.count(u"Missing|ab"), 0u);  // misses are not cached
}

namespace {

// Covers what the reader must accept or skip: a capitalised "Icons" key, a line comment inside the
// JSON, tags beside a name, and a second group that must add nothing.
constexpr char kDripMap[] = R"({
  "Icons": {
    "e900": {"name": "home", "tags": ["house", "start"]},
    // a line comment
    "e901": {"name": "mail"}
  },
  "other": {"e902": {"name": "ignored"}}
})";

}  // namespace

TEST_F(GlyphMaps, MapFilesOfLibraryFonts) {
  // Each tag becomes an entry of its own with the code of its icon, placed right after the name,
  // so two icons give four entries here.
  m_library.Write("Drip/drip.json", kDripMap);
  m_library.Write("Both/a.ijmap", R"({"icons": {"e001": {"name": "from ijmap"}}})");
  m_library.Write("Both/b.json", R"({"icons": {"e002": {"name": "from json"}}})");
  m_library.Write("Ijmap/a.ijmap", R"({"icons": {"e001": {"name": "from ijmap"}}})");
  // The .json match is settled by name before anything is read. A folder cannot be read as a map,
  // and the .ijmap beside it is not tried afterwards, so the font ends up with the keyboard map.
  m_library.MakeFolder("Trap/x.json");  // a directory still counts as the .json match
  m_library.Write("Trap/a.ijmap", R"({"icons": {"e001": {"name": "from ijmap"}}})");
  // One text closes a brace with a bracket, the other ends with two braces open. Both hold a
  // complete e001 entry before the fault, yet nothing of it may reach the map: the size must be
  // exactly 94.
  m_library.Write("Invalid/map.json", R"({"icons": {"e001": {"name": "x"}]})");
  m_library.Write("Open/map.json", R"({"icons": {"e001": {"name": "x"})");
  const std::pair<const char16_t*, std::vector<std::u16string>> cases[] = {
      {u"Drip", {u"home|e900", u"house|e900", u"start|e900", u"mail|e901"}},
      {u"Both", {u"from json|e002"}},
      {u"Ijmap", {u"from ijmap|e001"}},
  };
  for (const auto& [font, entries] : cases) EXPECT_EQ(Map(m_object, font), entries) << torrelux::Utf16ToUtf8(font);
  for (const char16_t* font : {u"Trap", u"Invalid", u"Open"}) {
    const auto map = Map(m_object, font);
    EXPECT_EQ(map.size(), 94u) << torrelux::Utf16ToUtf8(font);
    EXPECT_EQ(map.front(), u"a|a");
  }
}

TEST_F(GlyphMaps, RealLibraryMaps) {
  // The map the build makes from the Ionicons style sheet, and Material Icons' own .ijmap under
  // a name that does not pick the built-in table.
  const std::u16string built = torrelux::Utf8ToUtf16(TORRELUX_BINARY_DIR "/share/torrelux/icon-fonts/");
  m_object.SetFontLibraryFolder(built.c_str(), u"");
  auto ionicons = Map(m_object, u"Ionicons");
  ASSERT_EQ(ionicons.size(), 733u);
  EXPECT_EQ(ionicons.front(), u"alert|f101");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Ionicons", u"ANDROID-ADD"), u"\uF2C7");

  // The entry "3d Rotation" proves that the file was read, since the built-in table spells it "3d
  // rotation".
  m_library.CopyIn(NodeModule("material-design-icons/iconfont/MaterialIcons-Regular.ijmap"), "Material Copy/m.ijmap");
  m_object.SetFontLibraryFolder(m_library.Folder().c_str(), u"");
  auto material = Map(m_object, u"Material Copy");
  ASSERT_EQ(material.size(), 932u);
  EXPECT_EQ(material.front(), u"3d Rotation|e84d");
}

TEST_F(GlyphMaps, GlyphsAreCachedPerFontAndIcon) {
  m_library.Write("Drip/drip.json", kDripMap);
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"Home"), u"\uE900");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"start"), u"\uE900");
  // Replaces the map while two keys are cached. "Home" and "start" keep their old glyph, although
  // the new file has no "start", while "home" differs in case, misses the cache and reads the new
  // code.
  m_library.Write("Drip/drip.json", R"({"icons": {"f000": {"name": "home"}, "f001": {"name": "mail"}}})");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"Home"), u"\uE900");  // from the cache
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"home"), u"\uF000");  // another key reads the file
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"mail"), u"\uF001");
  EXPECT_EQ(m_object.GetIconFontGlyph(u"Drip", u"start"), u"\uE900");
}
