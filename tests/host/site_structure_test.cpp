/*
 * Compares the XML that describes a site's folders, pages and bookmarks with expected text, byte
 * for byte. The example site goes through SiteStructureXml directly and then, as a copy with the
 * menu published into it, through the host's site command, and both must give the same constant. A
 * second test builds a one-page folder whose file name, title and ids need escaping, decoding or
 * leaving out.
 */
#include "hosting/site_structure.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExample = fs::path(TORRELUX_SOURCE_DIR) / "examples/site";

// Folders come before pages at each level, and both urls and nesting start from the site's root.
// Bookmarks are not sorted by name: team stays ahead of history.
constexpr char kExampleStructure[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<site>\n"
    "  <folder name=\"blog\">\n"
    "    <folder name=\"2026\">\n"
    "      <page name=\"new-oven\" url=\"./blog/2026/new-oven.html\" title=\"A new oven\"/>\n"
    "    </folder>\n"
    "    <page name=\"index\" url=\"./blog/index.html\" title=\"Blog\"/>\n"
    "  </folder>\n"
    "  <page name=\"about\" url=\"./about.html\" title=\"About us\">\n"
    "    <bookmark name=\"team\"/>\n"
    "    <bookmark name=\"history\"/>\n"
    "  </page>\n"
    "  <page name=\"index\" url=\"./index.html\" title=\"Harbour Bakery\">\n"
    "    <bookmark name=\"welcome\"/>\n"
    "  </page>\n"
    "</site>\n";

TEST(SiteStructure, TheExampleSiteAsThePagePickerTakesIt) {
  EXPECT_EQ(SiteStructureXml(kExample), kExampleStructure);

  // With the menu in its pages the site is the same: the menu's own ids are no bookmarks.
  TempFolder temp;
  // Publishing with --into changes the pages it finds, so it works on a copy and the source tree's
  // example stays as it is.
  const fs::path site = temp.Path() / "site";
  fs::copy(kExample, site, fs::copy_options::recursive);
  ASSERT_EQ(Host("publish --into " + Quoted(site) + " --quiet").status, 0);
  const HostRun run = Host("site " + Quoted(site));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, kExampleStructure);
}

TEST(SiteStructure, NamesAndTitlesThatMarkupOrLinksWouldMisread) {
  TempFolder temp;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is read.
  std::ofstream(temp.Path() / "Fish & Chips.html")
      << "<title>\n  Fish &amp; Chips &#8211; &lt;b&gt; &#x1F41F; &copy; &ndash;&euro;\n</title>"
         "<p id=\"a b\"></p><p id='ok'></p><p id=ok></p>";
  // In name and url the ampersand becomes %26 while blanks stay. The title loses its outer white
  // space and its references are decoded before XML escaping; &euro; is not decoded, so its
  // ampersand is escaped as text. The id with a blank gives no bookmark, and the repeated id gives
  // one.
  EXPECT_EQ(SiteStructureXml(temp.Path()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<site>\n"
            "  <page name=\"Fish %26 Chips\" url=\"./Fish %26 Chips.html\" "
            "title=\"Fish &amp; Chips \xE2\x80\x93 &lt;b&gt; \xF0\x9F\x90\x9F \xC2\xA9 \xE2\x80\x93&amp;euro;\">\n"
            "    <bookmark name=\"ok\"/>\n  </page>\n</site>\n");
}

}  // namespace
