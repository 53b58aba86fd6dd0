// What `torrelux publish` refuses to write: entries of the site that are symbolic links, and
// files that it reads itself. Each refusal names the entry, exits with 1, prints no "published"
// line and changes nothing outside the site.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/folder_snapshot.h"
#include "tests/host/host_run.h"
#include "tests/support/icon_project.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr char kLinkedNote[] = "; nothing was published\n";

// Sets up a site folder, a new project and files outside the site that must survive. Tests link
// files into the project with SetLink, publish with Run and compare folder snapshots taken before
// and after.
class SiteEntries : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(m_site);
    fs::create_directories(W() / "outside");
    fs::create_directories(W() / "other");
    std::ofstream(W() / "victim.txt") << "victim";
    std::ofstream(W() / "victim.js") << "victim script";
    std::ofstream(W() / "a.pdf") << "linked pdf";
    ASSERT_EQ(Run("new " + Quoted(m_project)).status, 0);
  }

  const fs::path& W() const { return m_temp.Path(); }
  HostRun Run(const std::string& args) const { return Host(args, "", 60); }
  // Sets one item's link through the command line, counting from 0. A failed check here ends only
  // this helper and marks the test as failed; the calling test carries on.
  void SetLink(int index, const fs::path& file) const {
    ASSERT_EQ(Run("set-link " + Quoted(m_project) + " --index " + std::to_string(index) + " " + Quoted("file://" + file.string())).status, 0);
  }
  std::string Refusal(const fs::path& entry, const std::string& reason) const {
    return "torrelux publish: " + entry.string() + ": " + reason + kLinkedNote;
  }

  // The order matters: the two paths at the end are built from m_temp, so it must be initialised
  // before them. It is also destroyed last.
  TempFolder m_temp;
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  fs::path m_site = m_temp.Path() / "site";
  fs::path m_project = m_temp.Path() / "mine.trlx";
};

}  // namespace

TEST_F(SiteEntries, SymbolicLinksInTheSiteAreRefused) {
  SaveIconProject(m_module, (W() / "material.trlx").string(), u"Material Icons", {u"home"});
  // Each entry is a name that the publish would write, with the option that makes it do so.
  // Targets are relative to the link's own folder, so "../victim.txt" leads from the site to the
  // file beside it.
  const struct Case {
    const char* entry;
    const char* target;
    std::string args;
  } cases[] = {
      {"a.pdf", "../victim.txt", ""},
      {"files", "../outside", " --publish-folder pdf=files"},
      {"jquery-1.12.4.min.js", "../victim.js", " --plain"},
      {"font-awesome", "../outside", " --full-fonts"},
      {"index.html", "../victim.txt", ""},
      {"torrelux-page.js", "../victim.js", ""},
      {"icon-fonts", "../outside", ""},
  };
  // This link is why the publish wants to write a.pdf, at the site's root or, with the folder
  // rule, under files.
  SetLink(0, W() / "a.pdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    fs::create_symlink(c.target, m_site / c.entry);
    // Taken after the link is made, so the publish is all that happens between the two snapshots.
    const auto before = Snapshot(W(), m_site);
    const fs::path project = std::string(c.entry) == "icon-fonts" ? W() / "material.trlx" : m_project;
    const HostRun run = Run("publish " + Quoted(project) + " --out " + Quoted(m_site) + c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, Refusal(m_site / c.entry, "a symbolic link, which is never written through"));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Snapshot(W(), m_site), before);
    // This removes the link and not its target. If it stayed, the next case could be refused
    // because of this entry instead of its own.
    fs::remove(m_site / c.entry);
  }
  // Without the links the same publish goes through.
  const HostRun run = Run("publish " + Quoted(m_project) + " --out " + Quoted(m_site));
  EXPECT_EQ(run.status, 0) << run.err;
  // Shows that the refusals came from the links alone: the same project and site now give a real
  // copy of the linked file.
  EXPECT_EQ(ReadAll(m_site / "a.pdf"), "linked pdf");
}

TEST_F(SiteEntries, FilesThePublishReadsAreNeverWrittenOver) {
  // These files share their names with files that the publish reads. Published into the temporary
  // folder itself, other/mine.trlx would land on mine.trlx, which is the project being read.
  std::ofstream(W() / "other/mine.trlx") << "another project";
  std::ofstream(W() / "other/site.xml") << "<site/>";
  std::ofstream(W() / "other/x.pdf") << "other x";
  std::ofstream(m_site / "x.pdf") << "x inside the site";
  std::ofstream(W() / "site.xml") << "<site/>";
  std::ofstream(W() / "other/hard.pdf") << "other hard";
  // Two cases aim a copy at the project and at the site structure. In the third, two linked files
  // are both called x.pdf, so the second would replace the first. In the last, hard.pdf is the
  // project under another name, which comparing paths alone would not show.
  const struct Case {
    std::vector<fs::path> links;
    std::string out;
    std::string extra;
    fs::path entry;
    std::string what;
    bool hardLinkToTheProject = false;
  } cases[] = {
      {{W() / "other/mine.trlx"}, W().string(), "", W() / "mine.trlx", "the project " + m_project.string()},
      {{W() / "other/site.xml"}, W().string(), " --site " + Quoted(W() / "site.xml"), W() / "site.xml",
       "the site structure " + (W() / "site.xml").string()},
      {{m_site / "x.pdf", W() / "other/x.pdf"}, m_site.string(), "", m_site / "x.pdf",
       "the linked file " + (m_site / "x.pdf").string()},
      {{W() / "other/hard.pdf", W() / "a.pdf"}, m_site.string(), "", m_site / "hard.pdf",
       "the project " + m_project.string(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Links start at the second item. Each case sets at least the items that the cases before it
    // set, so no earlier link remains.
    for (size_t i = 0; i < c.links.size(); ++i) SetLink(static_cast<int>(i) + 1, c.links[i]);
    // Made after the links, whose saves replace the project's file.
    if (c.hardLinkToTheProject) fs::create_hard_link(m_project, m_site / "hard.pdf");
    // This snapshot takes in the whole temporary folder, since here the files at risk lie both
    // inside and outside the site.
    const auto before = Snapshot(W());
    const HostRun run = Run("publish " + Quoted(m_project) + " --out " + Quoted(c.out) + c.extra);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, Refusal(c.entry, c.what + " itself, which publishing never writes over"));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Snapshot(W()), before);
  }
}

TEST_F(SiteEntries, AFileLinkedFromInsideTheSiteKeepsItsContents) {
  std::ofstream(m_site / "price.pdf") << "price list";
  // The source and its place in the site are the same file. That is accepted, unlike another file
  // copied over it, but opening it for writing would empty it before it was read.
  SetLink(1, m_site / "price.pdf");
  const HostRun run = Run("publish " + Quoted(m_project) + " --out " + Quoted(m_site));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadAll(m_site / "price.pdf"), "price list");
}

TEST_F(SiteEntries, NoStoredNameEndsThePagesStyleElement) {
  // Stored as a crafted project holds them: edit and import refuse such font names.
  const std::u16string name = u"</style><script>alert(1)</script>";
  // Goes through the fields by member pointer, so each round puts the same text into a different
  // one.
  for (std::u16string CMenuSettings::*field :
       {&CMenuSettings::m_strFont, &CMenuSettings::m_strIconFont, &CMenuSettings::m_strPerspective}) {
    {
      // A new object each round brings back the default record, so only the field under test holds
      // the text.
      const ExtensionModule::Object object = m_module.CreateObject();
      CMenuSettings record = ReadRecord(*object);
      record.*field = name;
      WriteRecord(*object, record);
      SaveProject(m_project.string(), NewProject(*object));
    }
    const HostRun run = Run("publish " + Quoted(m_project) + " --out " + Quoted(m_site));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadAll(m_site / "index.html");
    const size_t style = page.find("<style>\n");
    ASSERT_NE(style, std::string::npos);
    // The element ends where the host ends it; a name is still there for CSS to read, and a
    // perspective that is no number is left out.
    EXPECT_EQ(page.find("</", style), page.find("</style>\n", style)) << page.substr(style, 400);
    const bool perspective = field == &CMenuSettings::m_strPerspective;
    // CSS reads "\/" as a plain "/", so an escaped font name keeps its meaning while the HTML
    // parser sees no closing tag. The escaped text must be there for both fonts and absent for the
    // perspective.
    EXPECT_EQ(page.find("<\\/style><script>alert(1)<\\/script>", style) != std::string::npos, !perspective);
  }
}

TEST_F(SiteEntries, ALinkHoldingAZeroCharacterCopiesNothing) {
  using namespace std::string_literals;
  {
    const ExtensionModule::Object object = m_module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    // The s suffix keeps the zero character and what follows it; a plain literal would end there.
    // Code that cut the path at the zero would find an existing system file and copy it.
    record.m_MenuItems[0].m_strUrl = u"file:///etc/passwd\0.pdf"s;
    WriteRecord(*object, record);
    SaveProject(m_project.string(), NewProject(*object));
  }
  const HostRun run = Run("publish " + Quoted(m_project) + " --out " + Quoted(m_site));
  EXPECT_EQ(run.status, 0);
  // The zero is printed as a backslash and the digit 0, so the message stays readable and whole.
  // It is a warning, and the publish still succeeds.
  EXPECT_NE(run.err.find("torrelux publish: warning: 1: the linked file '/etc/passwd\\0.pdf' does not exist\n"), std::string::npos)
      << run.err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_site)) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the exact comparison.
  std::sort(names.begin(), names.end());
  // The full list is compared, so a copy under any name, shortened or not, would show up.
  EXPECT_EQ(names, (std::vector<std::string>{"icon-fonts", "index.html", "torrelux-page.js"}));
}
