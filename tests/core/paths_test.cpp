/*
 * Tests the path helpers and the launch of the help file. Names and extensions are checked as
 * plain text, and folders are created in a temporary folder. For the launch, PATH is changed so
 * that a script of the test's own, or nothing at all, is found as xdg-open; the script writes down
 * its arguments, which the test reads back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/help_file.h"
#include "core/paths.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

TEST(Paths, FileNamesAndExtensions) {
  // The name starts after the last separator of either kind, and the extension, with its dot, at
  // the last dot of that name, so the dot in the folder a.b does not count. An extension may have
  // 255 characters with its dot: 254 letters are returned, 255 give an empty string.
  struct Case {
    std::u16string path, name, extension;
  } cases[] = {
      {u"C:\\docs\\a.pdf", u"a.pdf", u".pdf"},
      {u"a.pdf", u"a.pdf", u".pdf"},
      {u"/home/ann/Price List.PDF", u"Price List.PDF", u".PDF"},
      {u"/home/ann/a.b\\c", u"c", u""},
      {u"C:\\a\\", u"", u""},
      {u"archive.tar.gz", u"archive.tar.gz", u".gz"},
      {u".profile", u".profile", u".profile"},
      {u"x." + std::u16string(255, u'e'), u"x." + std::u16string(255, u'e'), u""},
      {u"x." + std::u16string(254, u'e'), u"x." + std::u16string(254, u'e'), u"." + std::u16string(254, u'e')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.path).substr(0, 40));
    EXPECT_EQ(FileNameFromPath(c.path), c.name);
    EXPECT_EQ(FileExtension(c.path), c.extension);
  }
}

TEST(Paths, NestedDirectoriesSplitAtBothSeparators) {
  TempFolder temp;
  EXPECT_TRUE(CreateNestedDirectory(temp.Text() + u"/site/docs/pdf"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "site/docs/pdf"));
  // False also when the folder is already there, so it does not mean that the folder cannot be
  // used.
  EXPECT_FALSE(CreateNestedDirectory(temp.Text() + u"/site/docs/pdf"));
  EXPECT_FALSE(CreateNestedDirectory(temp.Text() + u"/site/"));

  // A backslash splits too; the names keep their characters.
  EXPECT_TRUE(CreateNestedDirectory(temp.Text() + u"/win\\sub"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "win"));
  // The path is created up to each separator: first "win", then the whole text, which Linux takes
  // as a single name with a backslash in it, beside "win".
  EXPECT_TRUE(fs::is_directory(temp.Path() / "win\\sub"));

  // A file in the way makes the last creation fail.
  std::ofstream(temp.Path() / "file").put('x');
  EXPECT_FALSE(CreateNestedDirectory(temp.Text() + u"/file/sub"));
}

TEST(HelpFile, NameBesideTheModule) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"/opt/torrelux/torrelux.cvx64", u"/opt/torrelux/torrelux.pdf"},
      {u"/opt/a.cvx/torrelux.cvx", u"/opt/a.pdf/torrelux.pdf"},
      {u"/opt/torrelux.ucvx", u"/opt/torrelux.pdf"},
      {u"/opt/torrelux.so", u"/opt/torrelux.so"},
  };
  for (const auto& [module, help] : cases) EXPECT_EQ(HelpFileName(module), help);
}

TEST(HelpFile, OpenerGetsTheNameAsOneArgument) {
  TempFolder temp;
  const fs::path record = temp.Path() / "arguments";
  const fs::path opener = temp.Path() / "xdg-open";
  {
    std::ofstream script(opener);
    // The arguments go to a .tmp file that is then renamed, so the record appears only when
    // complete and the wait below cannot read half of it.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << ".tmp'\n"
           << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  // The block above has closed the stream: Linux refuses to execute a file that is still open for
  // writing.
  fs::permissions(opener, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The old PATH stays behind the new folder because the script needs mv.
  setenv("PATH", (temp.Path().string() + ":" + oldPath).c_str(), 1);

  // A shell would split this name at the blank and run the part in $(...). It must arrive as one
  // unchanged line.
  const std::string file = "/tmp/a b/$(touch pwned); 'q'.pdf";
  EXPECT_TRUE(OpenWithDefaultApplication(file));
  setenv("PATH", oldPath.c_str(), 1);

  // The opener runs detached; wait for what it wrote.
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait gives up after about 5 seconds (500 times 10 ms). Without a record the text read is
  // empty and the comparison fails.
  std::ifstream in(record);
  const std::string written(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(written, file + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST(HelpFile, NoOpenerNoLaunch) {
  TempFolder temp;
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  // The only folder on PATH is empty, so no xdg-open can be found.
  setenv("PATH", temp.Path().c_str(), 1);
  EXPECT_FALSE(OpenWithDefaultApplication("/tmp/x.pdf"));
  setenv("PATH", oldPath.c_str(), 1);
}
