// The commands that read and change a project of two menus, as a user runs them: links and
// set-link on nested items, the menu and breakpoint choices, new --add, and damaged files.
#include <gtest/gtest.h>

#include <fstream>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace {

// Each test gets its own fixture and so a new project file in its own folder, which it may change
// or damage freely. The ids 9 and 4 differ from the positions 0 and 1, so a command that mixed up
// id and position would pick the wrong menu or none.
class ProjectCommands : public testing::Test {
 protected:
  // Menu 9: A (children A1, A2 with A2's child A2a) and B. Menu 4: the default menu, with a
  // font size stored for the breakpoint 768.
  void SetUp() override {
    auto object = m_module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    record.m_MenuItems.RemoveAll();
    CMenuItem a2a = Item(u"A2a", u"https://example.com/a2a");
    CMenuItem a2 = Item(u"A2", u"");
    // The tree is built from the innermost item outwards, so an item has its children before it is
    // added to its parent.
    a2.m_Children.Add(a2a);
    CMenuItem a = Item(u"A", u"./a.html");
    a.m_Children.Add(Item(u"A1", u"file:///srv/a1.pdf"));
    a.m_Children.Add(a2);
    record.m_MenuItems.Add(a);
    record.m_MenuItems.Add(Item(u"B", u"#b"));
    WriteRecord(*object, record);
    Project project = NewProject(*object, 9);

    auto second = m_module.CreateObject();
    CMenuSettings sized = ReadRecord(*second);
    sized.m_BreakpointData[u"768"] = u"20";
    WriteRecord(*second, sized);
    // NewProject makes a project around one menu; that menu is taken out and appended here. Menu 9
    // is therefore menus[0] and menu 4 is menus[1] in all tests below.
    project.menus.push_back(NewProject(*second, 4).menus[0]);
    m_path = (m_temp.Path() / "menu.trlx").string();
    SaveProject(m_path, project);
  }

  static CMenuItem Item(const char16_t* text, const char16_t* link) {
    CMenuItem item;
    item.m_strText = text;
    item.m_strUrl = link;
    return item;
  }
  // The path always follows the command word, and `rest` is passed on as written, so values with
  // spaces or quotes must bring their own quoting.
  HostRun Run(const std::string& command, const std::string& rest = "") {
    return Host(command + " " + Quoted(m_path) + " " + rest);
  }

  TempFolder m_temp;
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  std::string m_path;
};

}  // namespace

TEST_F(ProjectCommands, ListsEveryItemByItsPathInLinkOrder) {
  const HostRun run = Run("links");
  EXPECT_EQ(run.status, 0) << run.err;
  // Each line is path, link and text with tabs between. A parent comes before its children and
  // they come before its next sibling. A2 has no link, which leaves two tabs in a row. With no
  // --menu given, the first menu of the file is listed.
  EXPECT_EQ(run.out,
            "1\t./a.html\tA\n"
            "1.1\tfile:///srv/a1.pdf\tA1\n"
            "1.2\t\tA2\n"
            "1.2.1\thttps://example.com/a2a\tA2a\n"
            "2\t#b\tB\n");
  // The same order, numbered from 0 straight through all levels; set-link --index takes these
  // numbers.
  EXPECT_EQ(Run("links", "--index").out, "0\t./a.html\tA\n1\tfile:///srv/a1.pdf\tA1\n2\t\tA2\n3\thttps://example.com/a2a\tA2a\n4\t#b\tB\n");
  // The expected first line is 8 characters long, tabs and line break included.
  EXPECT_EQ(Run("links", "--menu 4").out.substr(0, 8), "1\t\tHome\n");
  // show numbers the items the same way.
  const std::string shown = Run("show", "--menu 9").out;
  // The spaces are part of the check: each level is indented by two more.
  for (const char* line : {"    1  A  [", "      1.1  A1  [", "      1.2  A2  [", "        1.2.1  A2a  [", "    2  B  ["})
    EXPECT_NE(shown.find(line), std::string::npos) << line << " in " << shown;
}

TEST_F(ProjectCommands, SetLinkByPathOrIndexChangesThatItemOnly) {
  const Project before = ReadProject(m_path);
  // A link that begins with a dash could be taken for an option, and its double quotes must
  // survive too. The single quotes are for the command line and are not part of the link.
  const std::string link = "'-https://example.com/new?q=\"x\"'";
  const struct {
    std::string item, said;
  } cases[] = {{"1.2.1 " + link, "item 1.2.1"}, {"1.2.1 -- " + link, "item 1.2.1"}, {"--index 3 -- " + link, "link 3"}};
  // Three ways to name the same item: by path, by path with "--" before the link, and by index.
  // Counting A, A1, A2, A2a from 0 gives A2a the index 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const HostRun run = Run("set-link", c.item);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "saved " + m_path + ": the link of " + c.said + " is now '-https://example.com/new?q=\"x\"'\n");

    Project after = ReadProject(m_path);
    // Compares the stored bytes, so menu 4 may not even be written differently.
    EXPECT_EQ(after.menus[1].record, before.menus[1].record) << "the other menu changed";
    auto object = m_module.CreateObject();
    LoadMenu(after.menus[0], *object, m_path);
    const CMenuSettings record = ReadRecord(*object);
    // Paths count from 1 and arrays from 0, so item 1.2.1 is [0], [1], [0]. The two checks after
    // it cover a sibling of its parent and the other top-level item.
    EXPECT_EQ(record.m_MenuItems[0].m_Children[1].m_Children[0].m_strUrl, u"-https://example.com/new?q=\"x\"");
    EXPECT_EQ(record.m_MenuItems[0].m_Children[0].m_strUrl, u"file:///srv/a1.pdf");
    EXPECT_EQ(record.m_MenuItems[1].m_strUrl, u"#b");

    // Setting the old link back restores the project byte for byte.
    ASSERT_EQ(Run("set-link", "1.2.1 https://example.com/a2a").status, 0);
    // This also puts the project back for the next case, which then has a real change to make
    // again.
    EXPECT_EQ(ReadProject(m_path).menus[0].record, before.menus[0].record);
  }
  // A link that runs a script is saved, with a warning.
  const HostRun script = Run("set-link", "2 ' JavaScript:alert(1)'");
  EXPECT_EQ(script.status, 0);
  // The leading space and the capitals in the link must not hide the scheme. It is a warning only:
  // the status stays 0.
  EXPECT_EQ(script.err, "torrelux set-link: warning: the link is a javascript: address, which runs a script instead of opening a page\n");
}

TEST_F(ProjectCommands, WrongArgumentsChangeNothing) {
  const std::string before = ReadAll(m_path);
  const struct {
    const char* command;
    const char* rest;
    // 2 is for arguments that are wrong in themselves or do not fit the menu, 1 for a well-formed
    // command that fails on the project, here a menu id it does not hold.
    int status;
    // A part of the message, looked up anywhere in the error output. The menu has five items in
    // all, so the highest index is 4 and --index 5 is one too many. A path part of 0 is refused as
    // malformed, because paths count from 1.
    const char* error;
  } cases[] = {
      {"set-link", "3 x", 2, "item 3: the menu has 2 top-level items"},
      {"set-link", "1.3 x", 2, "item 1.3: item 1 has 2 child items"},
      {"set-link", "2.1 x", 2, "item 2.1: item 2 has no child items"},
      {"set-link", "1.2.1.1 x", 2, "item 1.2.1.1: item 1.2.1 has no child items"},
      {"set-link", "0 x", 2, "PATH needs an item path such as 2 or 2.1"},
      {"set-link", "1..2 x", 2, "PATH needs an item path such as 2 or 2.1"},
      {"set-link", "-1 x", 2, "unknown option '-1'"},
      {"set-link", "2", 2, "set-link takes PROJECT PATH URL"},
      {"set-link", "--index 5 x", 2, "--index needs a whole number from 0 to 4, not '5'"},
      {"set-link", "--index x", 2, "set-link --index N takes PROJECT and URL"},
      {"set-link", "--index", 2, "--index needs an index"},
      {"set-link", "--menu 5 1 x", 1, ": the project holds no menu with id 5"},
      {"links", "--menu", 2, "--menu needs a menu id"},
      {"links", "extra", 2, "links takes one project file"},
  };
  for (const auto& c : cases) {
    const HostRun run = Run(c.command, c.rest);
    EXPECT_EQ(run.status, c.status) << c.command << ' ' << c.rest;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    // Checked after every case, so a refused command may not rewrite the file even with equal
    // content in another form.
    EXPECT_EQ(ReadAll(m_path), before);
  }
}

TEST_F(ProjectCommands, DamagedProjectsGiveOneLineAndAreNeverChanged) {
  std::string bytes = ReadAll(m_path);
  // Flips one bit in the middle of the file; the length stays the same, so it is the checksum that
  // has to reveal the damage.
  bytes[bytes.size() / 2] ^= 0x20;
  // The unnamed stream is closed at the end of this statement, so the damaged bytes are on disk
  // before the first command runs.
  std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
  for (const char* command : {"show", "links", "set-link 1 x", "edit --font Verdana", "check", "new --add",
                              "publish --menu 9 --out /tmp/x", "export", "import /dev/null"}) {
    const std::string words = command;
    // Run puts the project path right after the command word, so the words are split at the first
    // space: "set-link 1 x" becomes "set-link" and "1 x". A command without a space gets an empty
    // rest.
    const size_t space = words.find(' ');
    const HostRun run = Run(words.substr(0, space), space == std::string::npos ? "" : words.substr(space + 1));
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, "torrelux " + words.substr(0, space) + ": " + m_path + ": damaged project (checksum mismatch)\n");
    // Commands that would normally save, such as edit and import, must leave the damaged file as
    // it is.
    EXPECT_EQ(ReadAll(m_path), bytes) << command;
  }
}

TEST_F(ProjectCommands, NewAddsAMenuBesideTheOthers) {
  const HostRun run = Host("new " + Quoted(m_path) + " --add");
  EXPECT_EQ(run.status, 0) << run.err;
  // The new id is one more than the highest in use: 9 and 4 give 10.
  EXPECT_EQ(run.out, "added menu 10 to " + m_path + " (3 menus)\n");
  const Project project = ReadProject(m_path);
  // Stops the test here if the menu is missing, since menus[2] is read next.
  ASSERT_EQ(project.menus.size(), 3u);
  EXPECT_EQ(project.menus[2].rect.left, 240);
  EXPECT_EQ(project.menus[2].rect.right, 440);
  ASSERT_EQ(Run("edit", "--menu 10 --font Verdana").status, 0);
  EXPECT_NE(Run("show", "--menu 10").out.find("Font:         Verdana"), std::string::npos);
  EXPECT_NE(Run("show").out.find("Menu 4 ("), std::string::npos) << "show lists every menu";
  // check reads every menu, each after a line that names it.
  const std::string checked = Run("check").out;
  // The first heading opens the output, while later ones follow a line break. Both searches
  // include the start of the line for item 1, so they prove that findings stand under these
  // headings.
  const size_t menu9 = checked.find("menu 9:\n  1: "), menu4 = checked.find("\nmenu 4:\n  1: ");
  EXPECT_NE(menu9, std::string::npos) << checked;
  EXPECT_NE(menu4, std::string::npos) << checked;
  // The added menu has the readable palette: nothing to find in it.
  EXPECT_NE(checked.find("\nmenu 10:\n"), std::string::npos) << checked;
  // Findings are indented by two spaces, so a heading followed by an indented line would mean that
  // one was reported for menu 10.
  EXPECT_EQ(checked.find("\nmenu 10:\n  "), std::string::npos) << checked;
  EXPECT_EQ(Run("check", "--menu 9").out.find("menu 9:"), std::string::npos) << "one menu needs no heading";
}

TEST_F(ProjectCommands, NewRemovesOneMenuAndKeepsTheOthersAsTheyWere) {
  const Project before = ReadProject(m_path);
  const HostRun run = Run("new", "--remove-menu 9");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "removed menu 9 from " + m_path + " (1 menu left)\n");
  const Project after = ReadProject(m_path);
  ASSERT_EQ(after.menus.size(), 1u);
  // Compares the whole menu and not just its record. It has moved from position 1 to 0.
  EXPECT_EQ(after.menus[0], before.menus[1]);

  // The state after the first removal; the refused commands below must keep exactly this.
  const std::string kept = ReadAll(m_path);
  const struct {
    const char* rest;
    int status;
    const char* error;
  } refused[] = {
      {"--remove-menu 9", 1, ": the project holds no menu with id 9\n"},
      {"--remove-menu x", 2, "--remove-menu needs a whole number from 0 to 2147483647, not 'x'"},
      {"--remove-menu 4 --add", 2, "--remove-menu changes an existing project; give it alone"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.rest);
    const HostRun wrong = Run("new", c.rest);
    EXPECT_EQ(wrong.status, c.status);
    EXPECT_NE(wrong.err.find(c.error), std::string::npos) << wrong.err;
    EXPECT_EQ(ReadAll(m_path), kept);
  }
  // The last menu can go too, as in the editor window: the page then holds none.
  EXPECT_EQ(Run("new", "--remove-menu 4").out, "removed menu 4 from " + m_path + " (0 menus left)\n");
  // A project without menus must still be readable.
  EXPECT_TRUE(ReadProject(m_path).menus.empty());
}

TEST_F(ProjectCommands, MenuAndBreakpointChooseWhatIsPublished) {
  const auto site = m_temp.Path() / "site";
  // All calls publish into the same folder, so the page is read back at once, before the next call
  // replaces it. The status is checked with EXPECT because ASSERT returns without a value, which a
  // lambda that returns text cannot do.
  const auto publish = [&](const std::string& options) {
    const HostRun run = Run("publish", "--quiet --out " + Quoted(site) + " " + options);
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadAll(site / "index.html");
  };
  const HostRun several = Run("publish", "--out " + Quoted(site));
  // Unlike links, publish does not fall back on the first menu when the project holds several.
  EXPECT_EQ(several.status, 2);
  EXPECT_NE(several.err.find("the project holds 2 menus; publish one at a time with --menu ID"), std::string::npos);
  EXPECT_NE(publish("--menu 9").find("./a.html"), std::string::npos);
  // 12 points are 16 pixels, 20 points 27.
  const std::string sized = publish("--menu 4 --breakpoint 768");
  // The link of menu 9 was in the page published just before, so finding it here would mean that
  // the wrong menu was published or the old page was left.
  EXPECT_EQ(sized.find("./a.html"), std::string::npos);
  EXPECT_NE(sized.find("id=\"cv_4\""), std::string::npos);
  // A point is 96/72 of a pixel: 20 points are 26.67, rounded to 27, and 12 points are exactly 16.
  EXPECT_NE(sized.find("font-size: 27px;"), std::string::npos);
  // No size is stored for 1024, so the menu's own 12 points apply, as they do without
  // --breakpoint.
  EXPECT_NE(publish("--menu 4 --breakpoint 1024").find("font-size: 16px;"), std::string::npos);
  EXPECT_NE(publish("--menu 4").find("font-size: 16px;"), std::string::npos);
}
