// The icon fonts' SVG files and glyph map as published in their npm packages.
#include <gtest/gtest.h>

#include "parsers/json_tokenizer.h"
#include "parsers/xml_document.h"

namespace {

// The empty u"" prefix makes the joined literal UTF-16, which works only while TORRELUX_SOURCE_DIR
// expands to a string literal.
const std::u16string kModules = u"" TORRELUX_SOURCE_DIR "/node_modules/";

// The <font> element of an SVG font: svg > defs > font.
const CXmlElement* FindFont(const CXmlDocument& doc) {
  // The root is the svg element itself, so the search starts at its children and goes exactly two
  // levels down. The returned pointer belongs to the document and is valid only while that tree
  // exists.
  for (const auto& defs : doc.m_root.m_children)
    if (defs->m_strName == u"defs")
      for (const auto& font : defs->m_children)
        if (font->m_strName == u"font") return font;
  return nullptr;
}

// Returns every exact match in file order instead of the first, so that callers can also assert
// that a glyph name occurs once.
std::vector<const CXmlElement*> Glyphs(const CXmlElement& font, std::u16string_view name) {
  std::vector<const CXmlElement*> found;
  for (const auto& child : font.m_children)
    if (child->m_strName == u"glyph" && child->GetAttribute(u"glyph-name") == name) found.push_back(child);
  return found;
}

size_t CountNamed(const CXmlElement& parent, std::u16string_view name) {
  size_t count = 0;
  // The comparison yields 0 or 1, so the sum is the number of matching direct children; deeper
  // descendants are not counted.
  for (const auto& child : parent.m_children) count += child->m_strName == name;
  return count;
}

}  // namespace

TEST(RealFiles, FontAwesomeSvgFont) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.Load(kModules + u"font-awesome/fonts/fontawesome-webfont.svg"));
  EXPECT_EQ(doc.m_root.m_strName, u"svg");
  ASSERT_EQ(doc.m_root.m_children.size(), 2u);  // metadata, defs
  const CXmlElement* font = FindFont(doc);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetAttribute(u"id"), u"FontAwesome");
  EXPECT_EQ(font->GetAttribute(u"horiz-adv-x"), u"1536");
  EXPECT_EQ(CountNamed(*font, u"glyph"), 707u);
  EXPECT_EQ(font->m_children.size(), 709u);  // with font-face and missing-glyph
  EXPECT_EQ(font->m_children[0]->GetAttribute(u"units-per-em"), u"1792");

  const auto home = Glyphs(*font, u"home");
  ASSERT_EQ(home.size(), 1u);
  // GetAttribute hands back the reference undecoded, so the expected value is the eight characters
  // in the file and not the single character U+F015.
  EXPECT_EQ(home[0]->GetAttribute(u"unicode"), u"&#xf015;");
  EXPECT_EQ(home[0]->GetAttribute(u"horiz-adv-x"), u"1664");
  // The path data spans lines in the file; the line breaks are gone, the blanks kept.
  const std::u16string path = home[0]->GetAttribute(u"d");
  // With a start position of 0, rfind can match only at the beginning, so a result of 0 means that
  // the path has this prefix and anything else gives npos.
  EXPECT_EQ(path.rfind(u"M1408 544v-480q0 -26 -19 -45t-45 -19h-384v384h-256v-384h-384q-26 0 -45 19t-19 45v480", 0), 0u);
  EXPECT_EQ(path.find(u'\n'), std::u16string::npos);
}

TEST(RealFiles, MaterialIconsSvgFont) {
  CXmlDocument doc;
  ASSERT_TRUE(doc.Load(kModules + u"material-design-icons/iconfont/MaterialIcons-Regular.svg"));
  const CXmlElement* font = FindFont(doc);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetAttribute(u"id"), u"MaterialIcons-Regular");
  EXPECT_EQ(CountNamed(*font, u"glyph"), 970u);
  EXPECT_EQ(CountNamed(*font, u"missing-glyph"), 1u);
  EXPECT_EQ(font->m_children[0]->GetAttribute(u"font-family"), u"Material Icons");

  const auto home = Glyphs(*font, u"home");
  ASSERT_EQ(home.size(), 1u);
  EXPECT_EQ(home[0]->GetAttribute(u"unicode"), u"home");
  EXPECT_EQ(home[0]->GetAttribute(u"d"), u"M213 85h-106v171h-64l213 192l213 -192h-64v-171h-106v128h-86v-128z");
  const auto rotation = Glyphs(*font, u"3d_rotation");
  ASSERT_EQ(rotation.size(), 1u);
  // Only the leading digit is written as a reference here: &#x33; stands for 3, and the rest of
  // the name follows as plain text.
  EXPECT_EQ(rotation[0]->GetAttribute(u"unicode"), u"&#x33;d_rotation");
}

TEST(RealFiles, MaterialIconsGlyphMap) {
  CXmlDocument doc;
  ASSERT_EQ(doc.LoadJson(kModules + u"material-design-icons/iconfont/MaterialIcons-Regular.ijmap"), kJsonOk);
  EXPECT_EQ(doc.m_root.m_strName, u"JSON");
  CXmlElement* icons = doc.GetFirstChild(&doc.m_root);
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->m_strName, u"icons");
  // The walk that GetFirstChild began on the root ends at once, which shows that icons is its only
  // child.
  EXPECT_EQ(doc.GetNextChild(&doc.m_root), nullptr);
  EXPECT_EQ(icons->m_children.size(), 932u);

  std::map<std::u16string, std::u16string> names;
  // Each entry is an element named by its code point with a name child inside. Calling
  // GetFirstChild on code within the loop is fine because every element keeps its own walk
  // position, so the walk over icons goes on undisturbed.
  for (CXmlElement* code = doc.GetFirstChild(icons); code; code = doc.GetNextChild(icons)) {
    CXmlElement* name = doc.GetFirstChild(code);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_strName, u"name");
    names[std::u16string(code->m_strName)] = name->GetText();
  }
  // Indexing the map with a code that was not loaded inserts an empty string, so a missing entry
  // shows up as a failed comparison.
  EXPECT_EQ(names[u"e88a"], u"Home");
  EXPECT_EQ(names[u"e84d"], u"3d Rotation");
  EXPECT_EQ(names[u"e145"], u"Add");
}
