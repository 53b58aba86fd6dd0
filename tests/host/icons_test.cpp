// `torrelux icons` as a user runs it: the fonts a menu can use and their icon names, from the
// built-in tables, the data folder's library and a library of one's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

size_t Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class Icons : public testing::Test {
 protected:
  // A library with a font that brings a map (whose icons carry tags), one without a map, a
  // folder to leave out and a stray file.
  void SetUp() override {
    fs::create_directories(m_temp.Path() / "Bakery Icons");
    std::ofstream(m_temp.Path() / "Bakery Icons/bakery.json")
        << R"({"icons": {"e900": {"name": "croissant"}, "e901": {"name": "cake", "tags": "torte"}, "1f370": {"name": "slice"}}})";
    fs::create_directories(m_temp.Path() / "Plain");
    fs::create_directories(m_temp.Path() / "_drafts");
    std::ofstream(m_temp.Path() / "notes.txt") << "not a font";
  }
  HostRun Run(const std::string& args) { return Host("icons --font-library " + Quoted(m_temp.Path()) + " " + args); }

  TempFolder m_temp;
};

}  // namespace

TEST(IconsCommand, ListsTheFontsAndTheirIconsFromTheDataFolder) {
  const HostRun fonts = Host("icons");
  EXPECT_EQ(fonts.status, 0) << fonts.err;
  EXPECT_EQ(fonts.out.rfind("Font Awesome\t636 icons\nMaterial Icons\t932 icons\nGlyphicons Halflings\t260 icons\nIonicons\t", 0), 0u)
      << fonts.out;
  const struct {
    const char* font;
    size_t count;
    const char* first;
  } cases[] = {
      {"'Font Awesome'", 636, "500px\tU+F26E\n"},
      {"FontAwesome", 636, "500px\tU+F26E\n"},
      {"'Material Icons'", 932, "3d rotation\tU+E84D\n"},
      {"'Glyphicons Halflings'", 260, "002a\tU+002A\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font);
    const HostRun run = Host(std::string("icons ") + c.font);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), c.count);
    EXPECT_EQ(run.out.rfind(c.first, 0), 0u) << run.out.substr(0, 80);
  }
  const HostRun cakes = Host("icons --search CAKE");
  EXPECT_EQ(cakes.status, 0) << cakes.err;
  EXPECT_NE(cakes.out.find("Font Awesome\tbirthday-cake\tU+F1FD\n"), std::string::npos) << cakes.out;
  EXPECT_NE(cakes.out.find("Material Icons\tcake\tU+E7E9\n"), std::string::npos) << cakes.out;
  EXPECT_EQ(Host("icons 'Font Awesome' --search birthday").out, "birthday-cake\tU+F1FD\n");
}

TEST_F(Icons, ALibraryOfOnesOwn) {
  EXPECT_EQ(Run("").out, "Font Awesome\t636 icons\nMaterial Icons\t932 icons\nBakery Icons\t4 icons\nPlain\t94 icons\n");
  // Every member of an icon names it, as the glyph map gives them; a code above U+FFFF is one
  // character.
  EXPECT_EQ(Run("'Bakery Icons'").out, "croissant\tU+E900\ncake\tU+E901\ntorte\tU+E901\nslice\tU+1F370\n");
  // A font without a map offers the keyboard's characters.
  const HostRun plain = Run("Plain");
  EXPECT_EQ(Lines(plain.out), 94u);
  EXPECT_EQ(plain.out.rfind("a\tU+0061\nb\tU+0062\n", 0), 0u);
  EXPECT_EQ(Run("--search torte").out, "Bakery Icons\ttorte\tU+E901\n");
}

TEST_F(Icons, WrongCommandLines) {
  const std::string known = "the icon fonts are 'Font Awesome', 'Material Icons', 'Bakery Icons' and 'Plain' (see torrelux icons)";
  const struct {
    std::string args;
    int status;
    std::string err;
  } cases[] = {
      {"'bakery icons'", 2, "FONT 'bakery icons' is not an icon font here; did you mean 'Bakery Icons'? " + known + "; try 'torrelux icons --help'"},
      {"_drafts", 2, "FONT '_drafts' is not an icon font here; " + known + "; try 'torrelux icons --help'"},
      {"notes.txt", 2, "FONT 'notes.txt' is not an icon font here; " + known + "; try 'torrelux icons --help'"},
      {"Plain Bakery", 2, "unexpected 'Bakery'; name one icon font, in quotes when it has blanks; try 'torrelux icons --help'"},
      {"--search", 2, "--search needs a text; try 'torrelux icons --help'"},
      {"--search ''", 2, "--search needs a text; try 'torrelux icons --help'"},
      {"--font-library /nonexistent", 2, "--font-library needs an existing folder, not '/nonexistent'; try 'torrelux icons --help'"},
      {"Plain --search xyzzy", 1, "no icon name of Plain holds 'xyzzy'"},
      {"--search xyzzy", 1, "no icon name holds 'xyzzy'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "torrelux icons: " + c.err + "\n");
    EXPECT_EQ(run.out, "");
  }
}
