/*
 * Checks the list of icon fonts offered for a library folder and which entry is preselected for a
 * stored name. The built-in font comes first, followed by names made from the library's
 * sub-folders, and the selection is an index into that list.
 */
#include "editor/icon_font_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/temp_folder.h"

TEST(IconFontList, LibrarySubFoldersFollowTheBuiltInFont) {
  TempFolder library;
  // Names are cut at their last dot, so "Two.dots.here" becomes "Two.dots". Folders starting with
  // '_' or '.' are left out, as is the loose file.
  for (const char* folder : {"_work", "Extra.Set", "Glyphs", ".hidden", "Two.dots.here"})
    std::filesystem::create_directory(library.Path() / folder);
  std::ofstream(library.Path() / "Loose.ttf") << "not a folder";
  const auto choices = IconFontChoices(library.Text() + u"/");
  ASSERT_FALSE(choices.empty());
  EXPECT_EQ(choices[0], u"Font Awesome");
  std::vector<std::u16string> rest(choices.begin() + 1, choices.end());
  // The file system's own order is kept; compare as sets.
  std::sort(rest.begin(), rest.end());
  EXPECT_EQ(rest, (std::vector<std::u16string>{u"Extra", u"Glyphs", u"Two.dots"}));
}

TEST(IconFontList, WithoutALibraryOnlyTheBuiltInFont) {
  const std::vector<std::u16string> builtIn = {u"Font Awesome"};
  EXPECT_EQ(IconFontChoices(u""), builtIn);
  EXPECT_EQ(IconFontChoices(u"/nonexistent/torrelux/library/"), builtIn);
}

TEST(IconFontList, SelectionMatchesIgnoringCase) {
  const std::vector<std::u16string> choices = {u"Font Awesome", u"Extra", u"Glyphs"};
  struct Case {
    const char16_t* stored;
    bool hasLibrary;
    int expected;
  };
  // An unknown name selects entry 0 when there is a library and -1 when there is none.
  const Case cases[] = {
      {u"glyphs", true, 2}, {u"Gone", true, 0}, {u"font awesome", false, 0}, {u"Gone", false, -1}, {u"", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored, c.stored + std::char_traits<char16_t>::length(c.stored)));
    EXPECT_EQ(IconFontSelection(choices, c.stored, c.hasLibrary), c.expected);
  }
}
