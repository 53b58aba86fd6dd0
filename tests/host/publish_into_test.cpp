// Publishing into the pages of a site, run as a user would: the example site of the repository
// and small pages made to show one fault each.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "host_run.h"
#include "hosting/page_outline.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Serves both as the source of the copy that is published and as the reference the result is
// compared with, so nothing may write to it.
const fs::path kExample = fs::path(TORRELUX_SOURCE_DIR) / "examples/site";

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Each file's inode and modification time: what a rewrite changes.
std::map<std::string, std::pair<ino_t, int64_t>> Stamps(const fs::path& folder) {
  // Keys are paths relative to the folder, so two calls compare directly. Folders are listed too,
  // and their times change when a file is added or removed inside; links are described themselves,
  // not their targets. The time is one number in nanoseconds: 2 s and 5 ns give 2000000005.
  std::map<std::string, std::pair<ino_t, int64_t>> stamps;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    ::lstat(entry.path().c_str(), &info);
    stamps[fs::relative(entry.path(), folder).string()] = {info.st_ino,
                                                           info.st_mtim.tv_sec * 1000000000 + info.st_mtim.tv_nsec};
  }
  return stamps;
}

TEST(PublishInto, TheExampleSiteGetsTheMenuOnEveryPageAndOnlyThat) {
  TempFolder temp;
  const fs::path site = temp.Path() / "site";
  fs::copy(kExample, site, fs::copy_options::recursive);
  const HostRun run = Host("publish --into " + Quoted(site) + " --quiet");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            site.string() + ": 4 pages got the menu, 0 were unchanged, 0 were skipped, 0 have no placeholder\n");
  // Walks the original rather than the copy, which by now also holds the published torrelux
  // folder. The two inserted parts of each page, one for the head and one for the menu, are cut
  // out again, and the rest must equal the source byte for byte.
  for (const auto& entry : fs::recursive_directory_iterator(kExample)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".html") continue;
    const std::string name = fs::relative(entry.path(), kExample).string();
    SCOPED_TRACE(name);
    const std::string published = ReadAll(site / name);
    const PageOutline outline = OutlinePage(published);
    EXPECT_EQ(outline.inserted.size(), 2u);
    EXPECT_EQ(WithoutInserted(published, outline), ReadAll(entry.path()));
  }
  for (const char* shared : {"menu-1.css", "menu-1.js", "torrelux-page.css", "torrelux-page.js", "jquery-1.12.4.min.js",
                             "font-awesome/css/font-awesome.min.css"})
    EXPECT_TRUE(fs::is_regular_file(site / "torrelux" / shared)) << shared;
  // This page lies two folders below the site's root, so its links to the shared files need two
  // steps up.
  const std::string nested = ReadAll(site / "blog/2026/new-oven.html");
  EXPECT_NE(nested.find("<script src=\"../../torrelux/menu-1.js\" defer></script>"), std::string::npos);

  // A second run finds every page as it would write it, and writes nothing.
  const auto before = Stamps(site);
  const HostRun again = Host("publish --into " + Quoted(site) + " --quiet");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out,
            site.string() + ": 0 pages got the menu, 4 were unchanged, 0 were skipped, 0 have no placeholder\n");
  // A file rewritten with the same text would still differ here by its time or inode, which
  // comparing contents would miss.
  EXPECT_EQ(Stamps(site), before);
}

TEST(PublishInto, PagesItCannotReadAreNamedAndLeftAsTheyAre) {
  TempFolder temp;
  const fs::path site = temp.Path();
  // Six pages have one fault each, while plain.HTM merely lacks a placeholder and also shows that
  // the extension counts in capitals. That gives the 6 skipped and the 1 without a placeholder in
  // the summary below.
  const std::map<std::string, std::string> pages = {
      {"fragment.html", "<p>no head, no body</p><div data-torrelux=\"1\"></div>"},
      {"other-menu.html", "<head></head><body><div data-torrelux=\"7\"></div></body>"},
      {"image.html", "<head></head><body><img data-torrelux=\"1\"></body>"},
      {"twice.html", "<head></head><body><div data-torrelux=\"1\"></div><p data-torrelux=\"1\"></p></body>"},
      {"in-head.html", "<head><template data-torrelux=\"1\"></template></head><body></body>"},
      {"cut.html", "<head></head><body><div data-torrelux=\"1\"><!-- torrelux: menu 1 --><nav></div></body>"},
      {"plain.HTM", "<html><head></head><body><p>no placeholder</p></body></html>"},
  };
  for (const auto& [name, text] : pages) Write(site / name, text);
  const HostRun run = Host("publish --into " + Quoted(site) + " --quiet");
  // Skipped pages are reported on the error stream but do not fail the publish, so the status
  // stays 0.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            site.string() + ": 0 pages got the menu, 0 were unchanged, 6 were skipped, 1 has no placeholder\n");
  const std::string s = "torrelux publish: skipped " + site.string() + "/";
  // The messages come in order of file name, not in the order of the table above, so the expected
  // text is fixed. plain.HTM has no line, since it is counted but not skipped.
  EXPECT_EQ(run.err, s + "cut.html: the end mark of the menu inserted earlier is missing\n" + s +
                         "fragment.html: it has neither a </head> end tag nor a <body> start tag\n" + s +
                         "image.html: the placeholder of menu 1 is a <img>, which holds nothing\n" + s +
                         "in-head.html: the placeholder of menu 1 lies in the head\n" + s +
                         "other-menu.html: its placeholder names no menu of the project: \"7\"\n" + s +
                         "twice.html: menu 1 has two placeholders\n");
  for (const auto& [name, text] : pages) EXPECT_EQ(ReadAll(site / name), text) << name;
}

TEST(PublishInto, AtBodyStartPutsTheMenuFirstInPagesWithoutAPlaceholder) {
  TempFolder temp;
  const fs::path site = temp.Path();
  // With no head tags in the page, the head part goes right before the body start tag, and the
  // missing end tags do not get the page skipped.
  Write(site / "a.html", "<!doctype html><title>A</title><body class=\"x\">\n<p>A</p>");
  // This page has a placeholder, so the menu goes inside it despite the option, ahead of the text
  // already there.
  Write(site / "b/c.html", "<head></head><body><div data-torrelux=\"1\">kept</div></body>");
  const HostRun run = Host("publish --into " + Quoted(site) + " --at-body-start --quiet");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string a = ReadAll(site / "a.html");
  EXPECT_EQ(a.substr(0, a.find("<!-- torrelux: head -->")), "<!doctype html><title>A</title>");
  EXPECT_NE(a.find("<!-- /torrelux: head --><body class=\"x\"><!-- torrelux: menu 1 --><nav class=\"torrelux-menu\""),
            std::string::npos);
  EXPECT_TRUE(a.ends_with("<!-- /torrelux: menu 1 -->\n<p>A</p>"));
  const std::string c = ReadAll(site / "b/c.html");
  EXPECT_NE(c.find("<div data-torrelux=\"1\"><!-- torrelux: menu 1 -->"), std::string::npos);
  EXPECT_TRUE(c.ends_with("<!-- /torrelux: menu 1 -->kept</div></body>"));
  EXPECT_NE(c.find("href=\"../torrelux/torrelux-page.css\""), std::string::npos);
}

// A project of two menus: each placeholder gets its own, and --at-body-start needs to be told which.
TEST(PublishInto, ThePlaceholdersNameTheProjectsMenus) {
  TempFolder temp;
  const fs::path project = temp.Path() / "two.trlx";
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  // The second call adds menu 2 to the menu 1 that the first call made; the pages below refer to
  // them by these numbers.
  ASSERT_EQ(Host("new " + Quoted(project) + " --add").status, 0);
  const fs::path site = temp.Path() / "site";
  // Placeholder 2 comes before 1 so that page order and number order differ; the menus and the
  // stylesheet links are both expected in page order.
  Write(site / "both.html", "<head></head><body><p data-torrelux=\"2\"></p><p data-torrelux=\"1\"></p></body>");
  Write(site / "none.html", "<head></head><body></body>");
  const HostRun run = Host("publish " + Quoted(project) + " --into " + Quoted(site) + " --quiet");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string both = ReadAll(site / "both.html");
  EXPECT_LT(both.find("<p data-torrelux=\"2\"><!-- torrelux: menu 2 --><nav"), both.find("<!-- torrelux: menu 1 -->"));
  EXPECT_NE(both.find("href=\"torrelux/menu-2.css\">\n<link rel=\"stylesheet\" href=\"torrelux/menu-1.css\">"),
            std::string::npos);
  EXPECT_EQ(ReadAll(site / "none.html"), "<head></head><body></body>");

  // Status 2 marks a command line that cannot be carried out, against 1 for a publish that failed.
  // With two menus and no --menu there is nothing to choose by.
  const HostRun unnamed = Host("publish " + Quoted(project) + " --into " + Quoted(site) + " --at-body-start");
  EXPECT_EQ(unnamed.status, 2);
  EXPECT_EQ(unnamed.err,
            "torrelux publish: the project holds 2 menus; name the one for --at-body-start with --menu ID; try "
            "'torrelux publish --help'\n");
  ASSERT_EQ(Host("publish " + Quoted(project) + " --into " + Quoted(site) + " --at-body-start --menu 2 --quiet").status,
            0);
  EXPECT_NE(ReadAll(site / "none.html").find("<body><!-- torrelux: menu 2 -->"), std::string::npos);
}

TEST(PublishInto, RefusesASiteItWouldWriteOutsideOf) {
  TempFolder temp;
  const fs::path site = temp.Path() / "site";
  const fs::path elsewhere = temp.Path() / "elsewhere";
  Write(site / "index.html", "<head></head><body><div data-torrelux=\"1\"></div></body>");
  fs::create_directories(elsewhere);
  // The shared files go into the torrelux folder, so a link in its place would lead them out of
  // the site. The page above has a usable placeholder and would otherwise get the menu, so its
  // unchanged text shows that the refusal comes before pages are written.
  fs::create_directory_symlink(elsewhere, site / "torrelux");
  const HostRun run = Host("publish --into " + Quoted(site) + " --quiet");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux publish: " + (site / "torrelux").string() +
                         ": a symbolic link, which is never written through; nothing was published\n");
  EXPECT_TRUE(fs::is_empty(elsewhere));
  EXPECT_EQ(ReadAll(site / "index.html"), "<head></head><body><div data-torrelux=\"1\"></div></body>");

  // A missing site folder is a failure with status 1, since --into works on pages that are already
  // there.
  const HostRun missing = Host("publish --into " + Quoted(temp.Path() / "none"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "torrelux publish: " + (temp.Path() / "none").string() + ": No such file or directory\n");
}

}  // namespace
