/*
 * Publishes icon fonts from a library folder into a site and checks both the returned @font-face
 * rule and the files that arrive. Each test fills the library with Write and then calls Publish,
 * which stages the copy and commits it, so the site can be inspected right afterwards. A name with
 * no font to publish gives an empty rule and no icon-fonts folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosting/library_fonts.h"

namespace fs = std::filesystem;

namespace {

class LibraryFonts : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    m_dir = fs::temp_directory_path() / ("torrelux-library-fonts-" + std::to_string(getpid()));
    fs::create_directories(m_dir / "library");
  }
  void TearDown() override { fs::remove_all(m_dir); }
  void Write(const fs::path& relative, const std::string& bytes) const {
    fs::create_directories((m_dir / "library" / relative).parent_path());
    std::ofstream(m_dir / "library" / relative, std::ios::binary) << bytes;
  }
  std::string Publish(const std::u16string& name) const {
    torrelux::CFolder site;
    EXPECT_TRUE(site.Open((m_dir / "site").string(), true));
    // The copy is only staged by PublishLibraryFont; the commit below has to succeed before a test
    // looks for it in the site.
    CStagedFiles staged(site);
    const std::string rule = PublishLibraryFont(m_dir / "library", name, staged, nullptr);
    std::string failed;
    EXPECT_TRUE(staged.Commit(failed)) << failed;
    return rule;
  }

  fs::path m_dir;
};

}  // namespace

TEST_F(LibraryFonts, CopiesTheTrueTypeFileAndDeclaresItUnderTheDisplayName) {
  // A folder whose name ends in .ttf, which must not be taken for the font file.
  fs::create_directories(m_dir / "library/Material Icons/trap.ttf");
  Write("Material Icons/MaterialIcons-Regular.svg", "svg");
  // The extension counts in capitals too, and the published copy keeps the file name's spelling.
  Write("Material Icons/MaterialIcons-Regular.TTF", "ttf bytes");
  EXPECT_EQ(Publish(u"Material Icons"),
            "@font-face\n{\n   font-family: \"Material Icons\";\n"
            "   src: url(\"icon-fonts/MaterialIcons-Regular.TTF\") format(\"truetype\");\n}\n");
  std::ifstream copy(m_dir / "site/icon-fonts/MaterialIcons-Regular.TTF");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "ttf bytes");
  EXPECT_FALSE(fs::exists(m_dir / "site/icon-fonts/MaterialIcons-Regular.svg"));
}

TEST_F(LibraryFonts, NamesAndFilesAreQuotedForTheStyleSheet) {
  // "<" is escaped too, so that no name can end the page's style element.
  const struct {
    const char* folder;
    const char16_t* name;
    // Quotes get a backslash, while "<" becomes the escape \3c with a blank that ends it. The file
    // name is escaped as a url instead: blank to %20 and # to %23.
    const char* family;
  } cases[] = {{"My \"Icons\"", u"My \"Icons\"", "My \\\"Icons\\\""},
               {"<!--<script>", u"<!--<script>", "\\3c !--\\3c script>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    Write(std::string(c.folder) + "/my icons#1.ttf", "ttf");
    EXPECT_EQ(Publish(c.name), std::string("@font-face\n{\n   font-family: \"") + c.family +
                                   "\";\n   src: url(\"icon-fonts/my%20icons%231.ttf\") format(\"truetype\");\n}\n");
  }
}

TEST_F(LibraryFonts, NothingToPublish) {
  Write("Font Awesome/fontawesome-webfont.ttf", "ttf");
  Write("Empty/readme.txt", "x");
  Write("outside.ttf", "ttf");
  // Font Awesome gives nothing under either spelling, though a .ttf lies in its folder. The dot
  // names would lead to the library itself, where outside.ttf lies, or to its parent.
  for (const char16_t* name : {u"", u"Font Awesome", u"FontAwesome", u"Empty", u"Missing", u"..", u"."}) {
    EXPECT_EQ(Publish(name), "");
  }
  EXPECT_FALSE(fs::exists(m_dir / "site/icon-fonts"));
}
