// `torrelux edit` as a user runs it: what it changes in the project, and its errors.
#include <gtest/gtest.h>

#include <fstream>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace {

// Gives each test its own folder with a fresh project holding the default menu. Tests change it
// through the program with Run and read the result back with Stored, which goes through the module
// in the test process and so does not depend on what the program prints.
class Edit : public testing::Test {
 protected:
  void SetUp() override {
    m_project = (m_temp.Path() / "menu.trlx").string();
    // A failed ASSERT in SetUp keeps the test body from running on a project that does not exist.
    ASSERT_EQ(Host("new '" + m_project + "'").status, 0);
  }
  HostRun Run(const std::string& args) { return Host("edit '" + m_project + "' " + args); }
  // Loads the project file into a new object on each call, so the record is that of the latest
  // save and not a copy kept from before.
  CMenuSettings Stored() {
    auto object = m_module.CreateObject();
    LoadProjectMenu(m_project, *object);
    return ReadRecord(*object);
  }

  TempFolder m_temp;
  // Objects made by the module stay local to the functions that use them, so they are gone before
  // the module is.
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  std::string m_project;
};

}  // namespace

// Options apply from left to right: those after --item or --add act on that item until another is
// chosen, and paths count the items as they stand at that moment.
TEST_F(Edit, SettingsAndItemsChangeInTheOrderGiven) {
  const HostRun run = Run(
      "--font Verdana --size 14 --style bold-italic --align right --text-colour '#102030' --inline-svg on "
      "--item 2 --text 'About us' --link 'file:///home/ann/Price List.pdf' "
      "--add Blog --icon rss --colour '#112233' --target _blank --remove 1");
  EXPECT_EQ(run.status, 0) << run.err;
  // Seven default items, plus Blog, minus the first one, gives 7 again.
  EXPECT_EQ(run.out, "saved " + m_project + " (7 items)\n");
  const CMenuSettings record = Stored();
  EXPECT_EQ(record.m_strFont, u"Verdana");
  EXPECT_EQ(record.m_nFontSize, 14);
  // The style names are numbered from 0 in the order normal, italic, bold, bold-italic.
  EXPECT_EQ(record.m_nFontStyle, 3);
  EXPECT_EQ(record.m_nAlignment, 2);
  // A COLORREF keeps red in its lowest byte, so #102030 is stored as 0x302010.
  EXPECT_EQ(record.m_clrText, 0x302010u);
  EXPECT_EQ(record.m_bInlineSVG, 1);
  // The size is also kept as text under the key -1, and must change along with m_nFontSize. The
  // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(record.m_BreakpointData, (std::map<std::u16string, std::u16string>{{u"-1", u"14"}}));
  ASSERT_EQ(record.m_MenuItems.GetSize(), 7);
  // This was item 2 when it was edited; removing item 1 afterwards moved it to index 0.
  EXPECT_EQ(record.m_MenuItems[0].m_strText, u"About us");
  EXPECT_EQ(record.m_MenuItems[0].m_strTextCopy, u"About us");
  EXPECT_EQ(record.m_MenuItems[0].m_strUrl, u"file:///home/ann/Price List.pdf");
  // Blog was added as the eighth item, index 7, and moved down by one with the removal.
  const CMenuItem& blog = record.m_MenuItems[6];
  EXPECT_EQ(blog.m_strText, u"Blog");
  EXPECT_EQ(blog.m_strIcon, u"rss");
  EXPECT_EQ(blog.m_clrBlock, 0x332211u);
  EXPECT_EQ(blog.m_strTarget, u"_blank");
}

TEST_F(Edit, TheLinkToALocalFileIsStoredAsItsFileLinkAndBreakingLinksAreWarnedOf) {
  const std::string file = (m_temp.Path() / "price list.pdf").string();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program looks for it.
  std::ofstream(file) << "prices";
  const HostRun run =
      Run("--item 1 --link '" + file + "' --item 2 --link /nonexistent/about.html --item 3 --link www.shop.example");
  EXPECT_EQ(run.status, 0) << run.err;
  // The exact comparison also proves that the first two links give no warning.
  EXPECT_EQ(run.err,
            "torrelux edit: warning: 3: the link 'www.shop.example' has no scheme, so the browser looks for a file of "
            "that name beside the page; as a web address it is 'https://www.shop.example'\n");
  const CMenuSettings record = Stored();
  // Only the prefix is added; the space in the file name stays as it is.
  EXPECT_EQ(record.m_MenuItems[0].m_strUrl, u"file://" + torrelux::Utf8ToUtf16(file));
  EXPECT_EQ(record.m_MenuItems[1].m_strUrl, u"/nonexistent/about.html") << "a path to nothing here is the site's own";
  EXPECT_EQ(record.m_MenuItems[2].m_strUrl, u"www.shop.example");
}

TEST_F(Edit, ChildItemsByPath) {
  // Team becomes 2.1 and Ann 2.1.1, while Terms becomes 7.1 and is removed again at the end.
  // --item 2.1 returns to Team to rename it after Ann was added below it.
  const HostRun run = Run("--add-child 2 Team --link ./team.html --add-child 2.1 Ann --colour '#fff' "
                          "--add-child 7 Terms --item 2.1 --text 'Our team' --remove 7.1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "torrelux edit: warning: 2.1.1: the child item has no link and no items below it, so it leads nowhere\n");
  const CMenuSettings record = Stored();
  // The size is asserted first, since indexing an empty list below would not be valid.
  ASSERT_EQ(record.m_MenuItems[1].m_Children.GetSize(), 1);
  const CMenuItem& team = record.m_MenuItems[1].m_Children[0];
  EXPECT_EQ(team.m_strText, u"Our team");
  EXPECT_EQ(team.m_strTextCopy, u"Our team");
  // Renaming the item left its link alone.
  EXPECT_EQ(team.m_strUrl, u"./team.html");
  ASSERT_EQ(team.m_Children.GetSize(), 1);
  EXPECT_EQ(team.m_Children[0].m_strText, u"Ann");
  EXPECT_EQ(team.m_Children[0].m_clrBlock, 0xFFFFFFu);
  EXPECT_TRUE(record.m_MenuItems[6].m_Children.IsEmpty());
  // An item added without --icon has an empty icon name, hence the gap before the comma.
  EXPECT_NE(Host("show " + Quoted(m_project)).out.find("        2.1.1  Ann  [icon , colour #FFFFFF]\n"), std::string::npos);
}

TEST_F(Edit, ChildItemsNestAsDeepAsARecordHolds) {
  // The record keeps a chain of kMaxItemDepth items; a child below the last is refused.
  auto object = m_module.CreateObject();
  Project project = ReadProject(m_project);
  LoadMenu(project.menus[0], *object, m_project);
  CMenuSettings record = ReadRecord(*object);
  CMenuItem* item = &record.m_MenuItems[0];
  // The top-level item is already level 1, so the loop goes down kMaxItemDepth - 1 times.
  for (int level = 1; level < kMaxItemDepth; ++level) {
    // An existing child is reused. Adding to the children of an item does not move the item
    // itself, so the pointer stays valid.
    if (item->m_Children.IsEmpty()) item->m_Children.Add(CMenuItem());
    item = &item->m_Children[0];
  }
  // The changed record goes into the object, from there into the project's menu, and only then
  // into the file; leaving out a step would save the old menu.
  WriteRecord(*object, record);
  StoreMenu(*object, project.menus[0]);
  SaveProject(m_project, project);
  std::string deepest = "1";
  // Builds the path of the deepest item: "1" followed by one ".1" for each further level.
  for (int level = 1; level < kMaxItemDepth; ++level) deepest += ".1";
  const std::string before = ReadAll(m_project);
  const HostRun run = Run("--add-child " + deepest + " y");
  EXPECT_EQ(run.status, 2);
  // The limit is spelled out as 1000 here, so this text has to follow a change of kMaxItemDepth.
  EXPECT_EQ(run.err, "torrelux edit: --add-child " + deepest + ": items nest at most 1000 levels deep; try 'torrelux edit --help'\n");
  EXPECT_EQ(ReadAll(m_project), before);
  // The same path works with --item, so the refusal concerns only adding below it.
  EXPECT_EQ(Run("--item " + deepest + " --text z").status, 0);
}

// Captions are matched without regard to case. Five named easings take 0 to 4, so cubic-bezier 1
// is 5 and cubic-bezier 8 is 12. A short colour doubles each digit: #1a2 means #11AA22, stored as
// 0x22AA11.
TEST_F(Edit, EasingByCaptionOrNumberAndShortColours) {
  const struct {
    const char* args;
    int easing;
    COLORREF text;
  } cases[] = {
      {"--easing linear --text-colour '#000'", 0, 0x000000},
      {"--easing EASE-IN-OUT --text-colour '#1a2'", 4, 0x22AA11},
      {"--easing 'cubic-bezier 8' --text-colour '#A1B2C3'", 12, 0xC3B2A1},
      {"--easing 5 --text-colour '#abcdef'", 5, 0xEFCDAB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    // ASSERT, because after a failed run Stored would return the values of the row before.
    ASSERT_EQ(Run(c.args).status, 0);
    const CMenuSettings record = Stored();
    EXPECT_EQ(record.m_nEasing, c.easing);
    EXPECT_EQ(record.m_clrText, c.text);
  }
  // The last row left easing 5, which show prints by its caption.
  EXPECT_NE(Host("show " + Quoted(m_project)).out.find("  Animation:    200 ms, easing cubic-bezier 1\n"), std::string::npos);
}

TEST_F(Edit, WarnsOfScriptLinksAndAnEmptyMenu) {
  const HostRun script = Run("--item 3 --link 'javascript:void(0)'");
  EXPECT_EQ(script.status, 0);
  EXPECT_EQ(script.err, "torrelux edit: warning: 3: the link is a javascript: address, which runs a script instead of opening a page\n");
  // Each removal renumbers the items that remain, so removing item 1 seven times empties the menu
  // of seven.
  const HostRun empty = Run("--remove 1 --remove 1 --remove 1 --remove 1 --remove 1 --remove 1 --remove 1");
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.out, "saved " + m_project + " (0 items)\n");
  // The script link of item 3 went with its item, so its warning must not appear again.
  EXPECT_EQ(empty.err, "torrelux edit: warning: the menu has no items, so the published page shows no menu\n");
}

TEST_F(Edit, IconsAndIconFontsAreCheckedAgainstTheModulesGlyphMaps) {
  const std::string before = ReadAll(m_project);
  // Each err is only the beginning of the expected message, and some stop in the middle of a
  // sentence. Names are case-sensitive: Home is refused and home is offered.
  const struct {
    const char* args;
    const char* err;
  } refused[] = {
      {"--item 1 --icon hom",
       "--icon 'hom' is not an icon of Font Awesome; did you mean 'home', 'tachometer', 'bomb' or 'won'? (torrelux icons "
       "'Font Awesome' lists them)"},
      {"--add Cakes --icon Home", "--icon 'Home' is not an icon of Font Awesome; did you mean 'home'"},
      {"--icon-font FontAwsome", "--icon-font 'FontAwsome' is not an icon font here; did you mean 'Font Awesome'? the icon "
                                 "fonts are 'Font Awesome', 'Material Icons', "},
      {"--icon-font 'material icons'", "--icon-font 'material icons' is not an icon font here; did you mean 'Material Icons'?"},
      // The icon is checked against the font the edit ends with, wherever the switch is given.
      {"--item 1 --icon cake --icon-font 'Font Awesome'", "--icon 'cake' is not an icon of Font Awesome; did you mean 'birthday-cake'"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.args);
    const HostRun run = Run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(std::string("torrelux edit: ") + c.err, 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(ReadAll(m_project), before);

  // A switch of font names every item whose icon the new font lacks, and changes nothing.
  const HostRun lacking = Run("--icon-font 'Material Icons'");
  // Items 1 and 7, home and lock, are not in the list because the new font has icons of those
  // names.
  EXPECT_EQ(lacking.status, 2);
  EXPECT_EQ(lacking.err,
            "torrelux edit: --icon-font 'Material Icons' lacks the icons of 5 items:\n"
            "  2: user\n  3: gears\n  4: picture-o\n  5: briefcase\n  6: envelope\n"
            "torrelux edit: give them icons of the font with --item PATH --icon NAME (torrelux icons 'Material Icons' "
            "lists them), or switch all the same with --keep-icons\n");
  EXPECT_EQ(ReadAll(m_project), before);

  // Given icons of the new font, the switch goes ahead in any order of the options.
  const HostRun mended = Run("--item 2 --icon person --icon-font 'Material Icons' --item 3 --icon settings --item 4 "
                             "--icon 'photo library' --item 5 --icon work --item 6 --icon email --item 1 --icon ''");
  // The check looks at the final state: items 3 to 6 get their icons only after the switch is
  // named. An empty icon name clears the icon and passes the check.
  EXPECT_EQ(mended.status, 0) << mended.err;
  EXPECT_EQ(mended.err, "");
  EXPECT_EQ(Stored().m_strIconFont, u"Material Icons");
  EXPECT_EQ(Stored().m_MenuItems[0].m_strIcon, u"");

  const HostRun kept = Run("--icon-font 'Glyphicons Halflings' --keep-icons --item 1 --icon e005");
  EXPECT_EQ(kept.status, 0) << kept.err;
  // --keep-icons turns the refusal into warnings. Item 6 still has the icon it got for Material
  // Icons; the text is searched for because other items may be warned of too.
  EXPECT_NE(kept.err.find("torrelux edit: warning: 6: the icon 'email' is not an icon of Glyphicons Halflings, so the item "
                          "shows none\n"),
            std::string::npos)
      << kept.err;
  EXPECT_EQ(Stored().m_strIconFont, u"Glyphicons Halflings");
  EXPECT_EQ(Run("--icon-font FontAwesome --keep-icons").status, 0) << "the other spelling of Font Awesome";
}

TEST_F(Edit, WrongOptionsChangeNothing) {
  const std::string before = ReadAll(m_project);
  // Here err is the middle of the message, without the command's prefix and the closing hint. An
  // empty err marks the row whose options are well formed but whose menu id the project lacks.
  struct Case {
    std::string args, err;
  } cases[] = {
      {"--text x", "--text needs an item: give --add TEXT, --add-child PATH TEXT or --item PATH first"},
      {"--item 8", "--item 8: the menu has 7 top-level items"},
      {"--item 2.1", "--item 2.1: item 2 has no child items"},
      {"--item 2.", "--item needs an item path such as 2 or 2.1 (numbered from 1, as show prints them), not '2.'"},
      {"--item 0", "--item needs an item path such as 2 or 2.1 (numbered from 1, as show prints them), not '0'"},
      {"--item ''", "--item needs an item path such as 2 or 2.1 (numbered from 1, as show prints them), not ''"},
      {"--item 99999999999",
       "--item needs an item path such as 2 or 2.1 (numbered from 1, as show prints them), not '99999999999'"},
      {"--remove 1.1", "--remove 1.1: item 1 has no child items"},
      {"--add-child 9 x", "--add-child 9: the menu has 7 top-level items"},
      {"--add-child 2", "--add-child needs an item path and the item's text"},
      {"--add-child=2 x", "unknown option '--add-child=2'"},
      {"--style fancy",
       "--style needs one of 'normal', 'italic', 'bold', 'bold-italic' or a number from 0 to 3, not 'fancy'"},
      {"--easing 13",
       "--easing needs one of 'linear', 'ease', 'ease-in', 'ease-out', 'ease-in-out', 'cubic-bezier 1', "
       "'cubic-bezier 2', 'cubic-bezier 3', 'cubic-bezier 4', 'cubic-bezier 5', 'cubic-bezier 6', "
       "'cubic-bezier 7', 'cubic-bezier 8' or a number from 0 to 12, not '13'"},
      {"--inline-svg yes", "--inline-svg needs one of 'off', 'on' or a number from 0 to 1, not 'yes'"},
      {"--item 1 --colour red", "--colour needs a colour #RRGGBB or #RGB, not 'red'"},
      {"--item 1 --colour '#12345G'", "--colour needs a colour #RRGGBB or #RGB, not '#12345G'"},
      {"--hover-colour '#ffff'", "--hover-colour needs a colour #RRGGBB or #RGB, not '#ffff'"},
      {"--text-colour ''", "--text-colour needs a colour #RRGGBB or #RGB, not ''"},
      {"--size 0", "--size needs a whole number from 1 to 999, not '0'"},
      {"--font ''", "--font needs a font name"},
      {"--icon-font ''", "--icon-font needs an icon font"},
      {"--font Verdana --bogus 1", "unknown option '--bogus'"},
      {"--font-library /nonexistent", "--font-library needs an existing folder, not '/nonexistent'"},
      {"--keep-icons=yes", "unknown option '--keep-icons=yes'"},
      {"--font", "--font needs a font name"},
      {"--menu 3", ""},
      {"extra", "unexpected 'extra'; edit takes one project file"},
      {"--lang en_US", "--lang needs a language tag such as en, de-CH or zh-Hans, not 'en_US'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Run(c.args);
    if (c.err.empty()) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "torrelux edit: " + m_project + ": the project holds no menu with id 3\n");
    } else {
      EXPECT_EQ(run.status, 2);
      // A misused option gives status 2 and the hint to the help; the missing menu above gives
      // status 1 and no hint.
      EXPECT_EQ(run.err, "torrelux edit: " + c.err + "; try 'torrelux edit --help'\n");
    }
    EXPECT_EQ(run.out, "");
  }
  // One comparison after the loop covers all rows. It matters most for "--font Verdana --bogus 1",
  // where a valid option comes before the wrong one and must not be saved.
  EXPECT_EQ(ReadAll(m_project), before);
  const HostRun missing = Host("edit '" + (m_temp.Path() / "none.trlx").string() + "' --font x");
  // The command line is sound here, so a project that cannot be opened gives status 1.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "torrelux edit: " + (m_temp.Path() / "none.trlx").string() + ": No such file or directory\n");
}

TEST_F(Edit, ThePagesLanguageAndTitleAreKeptInTheProject) {
  // Kept to show at the end that the page settings are stored apart from the menu's record.
  const std::vector<uint8_t> record = ReadProject(m_project).menus[0].record;
  // The literal is split after \x9C because b and e are hex digits and would otherwise be read as
  // part of the escape.
  ASSERT_EQ(Run("--title '\xC3\x9C" "ber uns' --lang de-CH").status, 0);
  EXPECT_EQ(ReadProject(m_project).page, (PageSettings{"de-CH", "\xC3\x9C" "ber uns"}));
  ASSERT_EQ(Run("--title 'Start'").status, 0);
  // Setting the title alone keeps the language of the earlier run.
  EXPECT_EQ(ReadProject(m_project).page, (PageSettings{"de-CH", "Start"}));
  // Empty values give the defaults back.
  ASSERT_EQ(Run("--lang '' --title ''").status, 0);
  EXPECT_EQ(ReadProject(m_project).page, PageSettings{});
  // After three saves the record is still the same byte for byte.
  EXPECT_EQ(ReadProject(m_project).menus[0].record, record);
}
