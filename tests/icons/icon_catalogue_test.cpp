/*
 * Covers how a display name leads to a CSS family name and to a font file. Names in the built-in
 * catalogue get a fixed family name, while other names are looked up as a folder of the library,
 * whose font file supplies the family. The lookup must stay inside the library folder that
 * SetFontLibraryFolder was given, so that call comes before any lookup. A failed file lookup gives
 * an empty path, and a failed family lookup gives the display name back.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "icon_library_fixture.h"

namespace {

class IconCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Font Awesome has a folder of its own, apart from the library. Its file name is built from
    // this path.
    const std::u16string awesome = u"/opt/fa/fonts/";
    m_object.SetFontLibraryFolder(m_library.Folder().c_str(), awesome.c_str());
  }
  CIconLibraryFixture m_library;
  CCorvanoExtension m_object;
};

}  // namespace

TEST_F(IconCatalogue, FamilyNamesFromTheCatalogueWithoutTouchingFiles) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Font Awesome", u"FontAwesome"},
      {u"Material Icons", u"Material Icons"},
      {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
      {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
      {u"Open Iconic", u"Icons iconic"},
  };
  // A catalogue font's own folder is not consulted, even when it holds another font.
  m_library.CopyIn(NodeModule("ionicons/fonts/ionicons.ttf"), "Open Iconic/open-iconic.ttf");
  for (const auto& [display, family] : cases) EXPECT_EQ(m_object.GetFamilyName(display), family) << torrelux::Utf16ToUtf8(display);
}

TEST_F(IconCatalogue, FamilyNamesOutsideTheCatalogueComeFromTheFontFile) {
  // The catalogue compares case-sensitively, so this name is looked up in the library.
  m_library.CopyIn(NodeModule("bootstrap/fonts/glyphicons-halflings-regular.ttf"),
                   "glyphicons halflings/glyphicons-halflings-regular.ttf");
  // Three ways to have no readable font: an empty folder, a file that is no font and no folder at
  // all. In each case the display name itself serves as the family.
  m_library.MakeFolder("No Font");
  m_library.Write("Broken/broken.ttf", "not a font");
  EXPECT_EQ(m_object.GetFamilyName(u"glyphicons halflings"), u"GLYPHICONS Halflings");
  EXPECT_EQ(m_object.GetFamilyName(u"No Font"), u"No Font");
  EXPECT_EQ(m_object.GetFamilyName(u"Broken"), u"Broken");
  EXPECT_EQ(m_object.GetFamilyName(u"Missing"), u"Missing");
}

TEST_F(IconCatalogue, FontFileIsTheFirstRegularTrueTypeFile) {
  m_library.MakeFolder("Drip Icons/trap.ttf");  // a directory with a font's name
  m_library.Write("Drip Icons/readme.txt", "x");
  // The upper-case extension must match too, and the folder called trap.ttf must be passed over,
  // not end the search.
  m_library.Write("Drip Icons/DRIPICONS.TTF", "font");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Drip Icons"), m_library.Folder() + u"Drip Icons/DRIPICONS.TTF");
  m_library.MakeFolder("Empty");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Empty"), u"");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Missing"), u"");
  EXPECT_EQ(m_object.GetFontAwesomeFileName(), u"/opt/fa/fonts/fontawesome-webfont.ttf");
}

TEST_F(IconCatalogue, DisplayNamesNeverLeadOutOfTheLibrary) {
  // Lies one level above the library, where a lookup of ".." would find it.
  m_library.Write("outside.ttf", "font");
  m_library.Write("lib/Real/real.ttf", "font");
  const std::u16string library = m_library.Folder() + u"lib/";
  m_object.SetFontLibraryFolder(library.c_str(), u"");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Real"), library + u"Real/real.ttf");
  // "../lib/Real" and "Real/" would both reach the real font if they were joined to the path, so a
  // name with a separator has to be refused before the file system is asked. The backslash counts
  // as a separator as well.
  for (const char16_t* name : {u"..", u".", u"", u"../lib/Real", u"Real/", u"..\\lib"})
    EXPECT_EQ(m_object.GetIconFontFileName(name), u"") << torrelux::Utf16ToUtf8(name);
  // Without a library folder nothing is looked up relative to the working directory.
  m_object.SetFontLibraryFolder(u"", u"");
  EXPECT_EQ(m_object.GetIconFontFileName(u"Real"), u"");
}

// Inline SVG draws the icons as paths, so the page needs no icon font, even with one still
// selected.
TEST(IconCatalogueLibrary, InlineSvgPublishesNoFontLibrary) {
  CCorvanoExtension object;
  object.m_strIconFont = u"Material Icons";
  EXPECT_EQ(object.GetFontLibrary(), u"Material Icons");
  object.m_bInlineSVG = 1;
  EXPECT_EQ(object.GetFontLibrary(), u"");
}

// Font Awesome answers to two spellings, Material Icons to one, and case matters in both.
TEST(IconFontNames, BuiltInTablesByExactName) {
  EXPECT_TRUE(IsFontAwesome(u"Font Awesome"));
  EXPECT_TRUE(IsFontAwesome(u"FontAwesome"));
  EXPECT_FALSE(IsFontAwesome(u"font awesome"));
  EXPECT_TRUE(IsMaterialIcons(u"Material Icons"));
  EXPECT_FALSE(IsMaterialIcons(u"Material icons"));
}
