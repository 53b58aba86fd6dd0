// The show command, run in-process through the host's command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/cli.h"
#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"

namespace fs = std::filesystem;

namespace {

struct ShowRun {
  int status;
  std::string out;
  std::string err;
};

// Puts the program name, the module option and the command in front of the given words, runs the
// host and returns its status with both streams.
ShowRun Show(std::vector<std::string> args) {
  args.insert(args.begin(), {"torrelux", "--module", TORRELUX_MODULE_PATH, "show"});
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not be changed or resized from here until
  // the host returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  std::ostringstream out, err;
  // std::cout is redirected into the same buffer as the stream that is passed in, so text written
  // either way ends up in one string, in the order of writing.
  std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
  const int status = RunHost(static_cast<int>(argv.size()), argv.data(), out, err);
  // This has to happen before the function returns: the buffer dies with the local stream, and
  // std::cout would be left pointing at it.
  std::cout.rdbuf(saved);
  return {status, out.str(), err.str()};
}

// Gives each test a folder that is created before it and removed with all its contents afterwards.
// Write puts an input file there and returns its path, ready to be used as an argument.
class ShowCommand : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    m_dir = fs::temp_directory_path() / ("torrelux-show-" + std::to_string(getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  std::string Write(const char* name, const std::string& bytes) const {
    const std::string path = (m_dir / name).string();
    // Binary mode keeps bytes such as zero and 0xFF as given. The temporary stream closes at the
    // end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path m_dir;
};

}  // namespace

TEST_F(ShowCommand, ListsTheMenuTreeAndTheSitesFoldersAndPages) {
  // The upper-case FOLDER must count as a folder, and the invalid byte 0xFF must be printed as the
  // replacement character EF BF BD. The bookmark and the page inside assets must not be listed.
  const std::string site = Write("site.xml",
                                 "<?xml version=\"1.0\"?>\n<website>\n"
                                 "  <page name=\"Home\" url=\"./index.html\"/>\n"
                                 "  <FOLDER name=\"Docs\">\n"
                                 "    <page name=\"Caf\xC3\xA9 \xFF\" url=\"./docs/cafe.html\" current_page=\"True\">\n"
                                 "      <bookmark name=\"top\"/>\n"
                                 "    </page>\n"
                                 "    <assets><page name=\"hidden\" url=\"./x.html\"/></assets>\n"
                                 "    <folder name=\"Empty\"></folder>\n"
                                 "  </FOLDER>\n"
                                 "</website>\n");
  const std::string project = (m_dir / "menu.trlx").string();
  {
    ExtensionModule module(TORRELUX_MODULE_PATH);
    auto object = module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    // Only the first two default items stay. At 50 px a block that gives the height of 100
    // expected below, while the full default menu has 7 * 50 = 350.
    record.m_MenuItems.SetSize(2);
    CMenuItem child;
    child.m_strText = u"Guide";
    child.m_strIcon = u"book";
    child.m_clrBlock = 0x00FF00;
    child.m_strUrl = u"./docs/cafe.html";
    child.m_strTarget = u"_blank";
    // As the first child of the second item, it is listed with the number 2.1.
    record.m_MenuItems[1].m_Children.Add(child);
    // This value is no plain number; the listing must show it as stored, after the default entry
    // for -1.
    record.m_BreakpointData[u"768"] = u"10|x";
    WriteRecord(*object, record);
    SaveProject(project, NewProject(*object));
  }

  const ShowRun run = Show({project, "--site", site});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "Menu 1 (" + project +
                         "), 200 x 100 px at 0,0\n"
                         "  Font:         Arial, 12 pt, normal, aligned center\n"
                         "  Blocks:       50 px high, each turned 3 degrees more, perspective 2000\n"
                         "  Colours:      text #FFFFFF, hover #C8C8C8\n"
                         "  Animation:    200 ms, easing ease-out\n"
                         "  Icons:        Font Awesome, offset 4 px, inline SVG off\n"
                         "  Breakpoints:  -1: 12, 768: 10|x\n"
                         "  Items:\n"
                         "    1  Home  [icon home, colour #1ABC9C]\n"
                         "    2  About  [icon user, colour #2ECC71]\n"
                         "      2.1  Guide  [icon book, colour #00FF00, link ./docs/cafe.html, target _blank]\n"
                         "Site (" + site +
                         ")\n"
                         "  page Home  ./index.html\n"
                         "  folder Docs\n"
                         "    page Caf\xC3\xA9 \xEF\xBF\xBD  ./docs/cafe.html  (current page)\n"
                         "    folder Empty\n");

  // The README's sample file.
  const ShowRun sample = Show({"--site", TORRELUX_SOURCE_DIR "/docs/site-structure.xml"});
  EXPECT_EQ(sample.status, 0) << sample.err;
  // Only this part is searched for, because the default menu is printed first and the path before
  // it depends on the source folder.
  EXPECT_NE(sample.out.find("/docs/site-structure.xml)\n"
                            "  page index  ./index.html  (current page)\n"
                            "  page about  ./about.html\n"
                            "  folder Shop\n"
                            "    page bread  ./shop/bread.html\n"
                            "    page cakes  ./shop/cakes.html\n"),
            std::string::npos)
      << sample.out;

  // An empty site file is no error: the listing says that there are no folders or pages. Without a
  // project the default menu is shown.
  const ShowRun empty = Show({"--site", Write("empty.xml", "")});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_NE(empty.out.find("Menu 1 (default), 200 x 350 px at 0,0\n"), std::string::npos);
  EXPECT_NE(empty.out.find(")\n  (no folders or pages)\n"), std::string::npos) << empty.out;
}

TEST_F(ShowCommand, DeeplyNestedSiteIsListedWithBoundedIndentation) {
  std::string xml = "<site>";
  // The 100000 folders are never closed, so the input also ends with all of them open. Code that
  // called itself once per level would risk running out of stack here.
  for (int i = 0; i < 100000; ++i) xml += "<folder name=\"f\">";
  const ShowRun run = Show({"--site", Write("deep.xml", xml)});
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  size_t folders = 0, longest = 0;
  for (std::string line; std::getline(lines, line);) {
    // The comparison adds 1 for a line that names a folder and 0 for any other.
    folders += line.find("folder f") != std::string::npos;
    longest = std::max(longest, line.size());
  }
  EXPECT_EQ(folders, 100000u);
  // Indentation stops growing at 40 levels: 2 + 2 * 40 = 82 spaces and the 8 characters of "folder
  // f" make 90. Without that limit the output would grow with the square of the depth.
  EXPECT_EQ(longest, std::string(2 + 2 * 40, ' ').size() + std::string("folder f").size());
}

TEST_F(ShowCommand, Errors) {
  // The length is given because the text holds zero bytes; built from the bare literal, the string
  // would end after "<". The 8 bytes are "<s/>" in UTF-16 with the low byte first.
  const std::string utf16 = Write("utf16.xml", std::string("<\0s\0/\0>\0", 8));
  const std::string missing = (m_dir / "missing.xml").string();
  const std::string folder = m_dir.string();
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--site", missing}, "torrelux show: " + missing + ": No such file or directory\n"},
      {{"--site", folder}, "torrelux show: " + folder + ": not a regular file\n"},
      {{"--site", utf16},
       "torrelux show: " + utf16 + ": not UTF-8 text (it holds a zero byte; UTF-16 files must be converted)\n"},
      {{"--site"}, "torrelux show: --site needs a file; try 'torrelux show --help'\n"},
      {{"--bogus"}, "torrelux show: unknown option '--bogus'; try 'torrelux show --help'\n"},
      {{"a.trlx", "b.trlx"}, "torrelux show: one project file at a time; try 'torrelux show --help'\n"},
      {{missing}, "torrelux show: " + missing + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const ShowRun run = Show(c.args);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, StatusFor(run.err));
    // A failed run prints nothing on stdout, so the input has to be checked before any part of the
    // menu is listed.
    EXPECT_EQ(run.out, "");
  }
}
