// `torrelux check` as a user runs it on projects made to have its findings, and the same
// findings as warnings of `torrelux publish`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "hosting/menu_findings.h"
#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/page_label_width.h"
#include "hosting/project.h"
#include "model/record_codec.h"
#include "tests/host/changed_menu.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// One menu item as a test writes it. The pointers are only borrowed until Save has copied the
// texts into the record, so a string built at run time has to live in a variable of the test until
// Save returns. Colours are COLORREF values with red in the lowest byte: 0x9CBC1A is the colour
// that the findings write as #1ABC9C.
struct ItemFields {
  const char16_t* text;
  COLORREF colour = 0xFFFFFF;
  const char16_t* link = u"";
  const char16_t* icon = u"";
};

// Fixture of the tests that go through a saved project: Save builds a menu and writes it to a
// temporary folder, and the test then passes the returned path to Host and compares exit status,
// output and error text. googletest makes a new fixture object for each test, so no project or
// counter carries over from one test to the next.
class Check : public testing::Test {
 protected:
  // A project of one menu `width` pixels wide: black text, dark grey hover text, the given items.
  std::string Save(const std::vector<ItemFields>& items, int width = 200,
                   const std::function<void(CMenuSettings&)>& change = {}) {
    // The record starts from what a newly created object holds, and only the fields set below
    // differ. Font, size, angle and the rest keep the module's values unless `change` sets them.
    auto object = m_module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    record.m_clrText = 0x000000;
    record.m_clrTextHover = 0x333333;
    record.m_MenuItems.RemoveAll();
    for (const ItemFields& fields : items) {
      CMenuItem item;
      // Both text fields get the label, so the two agree for items made here. Items that a test
      // adds through `change` set only the fields they name.
      item.m_strText = item.m_strTextCopy = fields.text;
      item.m_clrBlock = fields.colour;
      item.m_strUrl = fields.link;
      item.m_strIcon = fields.icon;
      record.m_MenuItems.Add(item);
    }
    // Runs after the colours and items are in place, so a test can override any of them or reach
    // into m_MenuItems[0]. The default argument is an empty std::function, which tests as false
    // and is skipped.
    if (change) change(record);
    WriteRecord(*object, record);
    Project project = NewProject(*object);
    project.menus[0].rect.right = width;
    // The counter gives each project its own name (menu1.trlx, menu2.trlx), so a test can save
    // several in one folder without overwriting one it still uses.
    const std::string path = (m_temp.Path() / ("menu" + std::to_string(++m_saved) + ".trlx")).string();
    SaveProject(path, project);
    return path;
  }

  TempFolder m_temp;
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  int m_saved = 0;
};

}  // namespace

// Five top-level items, each with a problem of its own, pin the wording and order of the findings:
// by item path, with children directly after their parent. The outer blocks are the first and the
// fifth, 4 steps from each other, so only these two reach 4 x 21 = 84 degrees; the second and
// fourth reach at most 3 x 21 = 63, below 80.
TEST_F(Check, NamesEachProblemWithTheItemsPath) {
  const std::string project =
      Save({{u"Home", 0xFFFFFF, u"", u"hom"},
            {u"Cakes", 0x555555},
            {u"Prices", 0xFFFFFF, u"file:///nonexistent/prices.pdf"},
            {u"Order", 0xFFFFFF, u" JavaScript:order()"},
            {u"Wedding cakes and celebration tortes"}},
           200, [](CMenuSettings& record) {
             // The item is added to its own children while it still has none, which gives two
             // levels: 1.1 with one child, 1.1.1. Neither sets a block colour, so both have the
             // default, reported as #FF0000. Black text on it passes with 5.25:1, so only the
             // hover colour is named. 1.1 has an item below it, so only 1.1.1 leads nowhere.
             CMenuItem team;
             team.m_strText = u"Team";
             team.m_Children.Add(team);
             record.m_MenuItems[0].m_Children.Add(team);
             record.m_nAngleIncrement = 21;  // the outer blocks turn by 4 x 21 = 84 degrees
           });
  // Without --strict, findings are a report and not a failure: the status is 0 and the error text
  // stays empty.
  const HostRun run = Host("check " + Quoted(project));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Shared by the expectations for items 1 and 5, the two ends of the menu, which turn equally
  // far.
  const std::string turns = ": the block turns up to 84 degrees (4 blocks from the one under the pointer, 21 degrees each), "
                            "past 80, where its label is seen edge-on\n";
  const std::string expected =
      "1: the icon 'hom' is not an icon of Font Awesome; did you mean 'home', 'tachometer', 'bomb' or 'won'? "
      "(torrelux icons 'Font Awesome' lists them)\n"
      "1" +
      turns +
      "1.1: hover colour #333333 on block colour #FF0000 has a contrast of 3.16:1, below the 4.5:1 of WCAG 2.2 AA\n"
      "1.1.1: the child item has no link and no items below it, so it leads nowhere\n"
      "1.1.1: hover colour #333333 on block colour #FF0000 has a contrast of 3.16:1, below the 4.5:1 of WCAG 2.2 AA\n"
      "2: text colour #000000 on block colour #555555 has a contrast of 2.82:1, below the 4.5:1 of WCAG 2.2 AA\n"
      "2: hover colour #333333 on block colour #555555 has a contrast of 1.69:1, below the 4.5:1 of WCAG 2.2 AA\n"
      "3: the linked file '/nonexistent/prices.pdf' does not exist\n"
      "4: the link is a javascript: address, which runs a script instead of opening a page\n";
  // Only the fixed part is compared whole. What follows holds the measured width of the fifth
  // label, a number that depends on the fonts, so it is checked in pieces around that number.
  ASSERT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
  const std::string rest = run.out.substr(expected.size());
  // rfind with position 0 can match only at the start, so this asks whether the text begins with
  // the prefix.
  EXPECT_EQ(rest.rfind("5: the label needs ", 0), 0u) << rest;
  // The 11 findings are two for item 1, one for 1.1, two for 1.1.1, two for item 2, one each for
  // items 3 and 4, and two for item 5.
  EXPECT_NE(rest.find(" pixels, more than the menu's width of 200, so the page shows it on more than one line\n5" +
                      turns + "11 findings in " + project + "\n"),
            std::string::npos)
      << rest;
  // The same project with the same findings: --strict alone turns the status from 0 to 1.
  EXPECT_EQ(Host("check " + Quoted(project) + " --strict").status, 1);

  const HostRun unknownFont = Host("check " + Quoted(Save({{u"Home", 0xFFFFFF, u"", u"home"}}, 200, [](CMenuSettings& record) {
                                     record.m_strIconFont = u"Materal Icons";
                                   })));
  // Compared as a prefix, so the list of icon fonts may go on after the two named here. The
  // misspelt font is reported for the menu as a whole, without an item path in front.
  EXPECT_EQ(unknownFont.out.rfind("the icon font 'Materal Icons' is not an icon font here; did you mean 'Material Icons'? "
                                  "the icon fonts are 'Font Awesome', 'Material Icons', ",
                                  0),
            0u)
      << unknownFont.out;
  EXPECT_EQ(unknownFont.out.find("home"), std::string::npos) << "no icon is looked up in a font that is not there";

  // The option stands before the project here and after it above; both orders have to work. A
  // single finding is also counted in the singular, "1 finding in".
  const HostRun empty = Host("check --strict " + Quoted(Save({})));
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.out.rfind("the menu has no items, so the published page shows no menu\n1 finding in ", 0), 0u) << empty.out;
}

TEST_F(Check, LinkedFilesThatWouldPublishBrokenAreNamedAndNeverStopThePublish) {
  const fs::path folder = m_temp.Path() / "docs";
  fs::create_directories(folder);
  // The stream is a temporary, closed at the end of the statement, so the contents are on disk
  // before the host looks at the file.
  std::ofstream(folder / "two\nlines.pdf") << "pdf";
  const std::string broken = (folder / "two\nlines.pdf").string();
  // Each link has the file scheme, but what follows it cannot be published as one file: a relative
  // path, a folder, and a file whose real name holds a line break.
  const struct Case {
    std::u16string link;
    std::string finding;
  } cases[] = {
      {u"file://x.pdf",
       "the linked file 'x.pdf' is not an absolute path, so what is copied depends on the folder "
       "the host runs in"},
      {u"file:///tmp/..", "the linked file '/tmp/..' is a folder; a file link publishes one file with the site"},
      {u"file://" + torrelux::Utf8ToUtf16(broken),
       "the linked file '" + broken + "' has a line break in its name, which its link on the page does not keep"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finding);
    // The block is black like the text colour that Save sets, so contrast findings appear as well.
    // That is why the checks below search for the one line instead of comparing the whole output.
    const std::string project = Save({{u"Docs", 0x000000, c.link.c_str()}});
    const HostRun check = Host("check " + Quoted(project));
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.out.find("1: " + c.finding + "\n"), std::string::npos) << check.out;
    // The same finding has to reach the error text of publish as a warning while the status stays
    // 0. All three cases publish into the same site folder, so publishing over an earlier result
    // has to succeed too.
    const HostRun publish = Host("publish " + Quoted(project) + " --out " + Quoted(m_temp.Path() / "site"));
    EXPECT_EQ(publish.status, 0) << publish.err;
    EXPECT_NE(publish.err.find("warning: 1: " + c.finding + "\n"), std::string::npos) << publish.err;
  }
}

TEST_F(Check, AUtf16MenuFileIsNamedByItsEncoding) {
  const std::string project = Save({{u"Home"}});
  // The same two characters in little-endian UTF-16, first with a byte order mark and then without
  // one. The explicit lengths are needed because the bytes contain zeros, at which a plain C
  // string would end.
  for (const std::string& bytes : {std::string("\xFF\xFE{\0}\0", 6), std::string("{\0}\0", 4)}) {
    // Opening the stream truncates the file, so the second, shorter text leaves no bytes of the
    // first behind.
    std::ofstream(m_temp.Path() / "utf16.json", std::ios::binary) << bytes;
    const HostRun run = Host("import " + Quoted(project) + " " + Quoted(m_temp.Path() / "utf16.json"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "torrelux import: " + (m_temp.Path() / "utf16.json").string() +
                           ": UTF-16 text; save it as UTF-8, which a menu file is\n");
  }
}

// Each form of link as the page will use it: those that break are named with the form that works.
TEST_F(Check, LinksThatWillBreakAreNamedWithTheFormThatWorks) {
  const std::string folder = m_temp.Path().string();
  std::ofstream(m_temp.Path() / "price list.pdf") << "prices";
  const std::string file = folder + "/price list.pdf";
  // The first nine rows work and the last nine break, one finding each. "blog/../team.html" goes
  // down before it goes up and so stays inside the site. In "./a/..\\../up.html#x" the backslash
  // counts as a slash: one step down and two up end above the site's folder.
  const struct {
    std::string label;
    std::string link;
    std::string finding;  // empty where the link works
  } forms[] = {
      {"Web", "https://www.shop.example/prices", ""},
      {"Page", "./team.html#top", ""},
      {"Relative", "blog/../team.html", ""},
      {"Mail", "mailto:ann@example.com", ""},
      {"Smart", "smartlink://back", ""},
      {"Fragment", "#top", ""},
      {"None", "", ""},
      {"Site root", "/nonexistent/about.html", ""},
      {"File", "file://" + file, ""},
      {"Shop", "www.shop.example",
       "the link 'www.shop.example' has no scheme, so the browser looks for a file of that name beside the page; as a "
       "web address it is 'https://www.shop.example'"},
      {"Shop", "WWW.shop.example/prices?all",
       "the link 'WWW.shop.example/prices?all' has no scheme, so the browser looks for a file of that name beside the "
       "page; as a web address it is 'https://WWW.shop.example/prices?all'"},
      {"Mail", "ann@example.com",
       "the link 'ann@example.com' is an e-mail address without its scheme, so the browser looks for a file of that "
       "name beside the page; as an e-mail link it is 'mailto:ann@example.com'"},
      {"Path", file,
       "the link '" + file + "' is a path on this computer, which the published page cannot reach; as 'file://" + file +
           "' the file is published with the site"},
      {"Folder", "file://" + folder,
       "the linked file '" + folder + "' is a folder; a file link publishes one file with the site"},
      {"Gone", "file:///nonexistent/prices.pdf", "the linked file '/nonexistent/prices.pdf' does not exist"},
      {"Up", "../up.html",
       "the link '../up.html' climbs out of the site's folder, so it breaks wherever the site is put; link the file as "
       "file://PATH to publish it with the site"},
      {"Up", "./a/..\\../up.html#x",
       "the link './a/..\\../up.html#x' climbs out of the site's folder, so it breaks wherever the site is put; link "
       "the "
       "file as file://PATH to publish it with the site"},
      {" ", "./team.html", "the label is empty, so its link has no name that a screen reader can read"},
  };
  // These vectors own the UTF-16 texts that the items below point into, so they have to outlive
  // the call of Save.
  std::vector<std::u16string> labels, links;
  std::string expected;
  for (const auto& form : forms) {
    labels.push_back(torrelux::Utf8ToUtf16(form.label));
    links.push_back(torrelux::Utf8ToUtf16(form.link));
    // The label has already been added, so size() is the item's number counted from 1, as the
    // findings write it.
    if (!form.finding.empty()) expected += std::to_string(labels.size()) + ": " + form.finding + "\n";
  }
  std::vector<ItemFields> items;
  // A separate loop, because the pointers may be taken only once both vectors are complete:
  // growing a vector moves its strings and would leave earlier pointers dangling.
  for (size_t i = 0; i < labels.size(); ++i) items.push_back({labels[i].c_str(), 0xFFFFFF, links[i].c_str()});
  // With 18 items the end blocks are 17 steps apart, so even 5 degrees a step would give 85, past
  // the limit of 80. An angle of 0 keeps those findings out of the exact comparison below.
  const std::string project = Save(items, 200, [](CMenuSettings& record) { record.m_nAngleIncrement = 0; });
  const HostRun run = Host("check " + Quoted(project));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected + "9 findings in " + project + "\n");
}

// The counterpart of the tests above: a label alone, a link to a file that exists with an icon the
// font has, and a mail link. The output is compared whole, so a new check that reports any of
// these ordinary items fails here.
TEST_F(Check, NothingFoundIsSaidAndExitsWithZeroEvenWhenStrict) {
  std::ofstream(m_temp.Path() / "prices.pdf") << "prices";
  // Kept in a variable because the item stores only a pointer to the text.
  const std::u16string file = u"file://" + m_temp.Text() + u"/prices.pdf";
  const std::string project = Save({{u"Home"}, {u"Prices", 0xCCFFFF, file.c_str(), u"file-pdf-o"}, {u"Contact", 0xFFFFFF, u"mailto:ann@example.com"}});
  for (const char* options : {"", " --strict"}) {
    const HostRun run = Host("check " + Quoted(project) + options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "nothing found in " + project + "\n");
  }
}

// A colour as the findings write it, for colours whose three bytes are the same either way.
std::string Hex(COLORREF colour) {
  // Room for '#', six hex digits and the terminating zero.
  char text[8];
  // GetRValue reads the lowest byte, so 0x9CBC1A is written as #1ABC9C and 0x123456 as #563412.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// The ratios against pairs worked out by hand from the sRGB luminance formula.
TEST_F(Check, ContrastFiguresAndTheBarForLargeText) {
  // The rows stand on both sides of each limit. #949494 on white has 3.03:1 throughout and only
  // size and style vary: it fails 4.5:1 at 17 points, and passes 3:1 at 18 points or at 14 points
  // bold.
  const struct {
    COLORREF text, block;
    // Size in points, and style as bits: 1 is italic, 2 is bold, 3 is both.
    int size, style;
    const char* finding;  // empty: none
  } cases[] = {
      {0x000000, 0xFFFFFF, 12, 0, ""},                              // 21:1
      {0x777777, 0xFFFFFF, 12, 0, "4.48:1, below the 4.5:1"},       // 1.05 / 0.2345
      {0x767676, 0xFFFFFF, 12, 0, ""},                              // 4.54:1
      {0xFFFFFF, 0x9CBC1A, 12, 0, "2.41:1, below the 4.5:1"},       // white on #1ABC9C: 1.05 / 0.4359
      {0x949494, 0xFFFFFF, 17, 0, "3.03:1, below the 4.5:1"},
      {0x949494, 0xFFFFFF, 18, 0, ""},                              // large text: 3:1 will do
      {0x949494, 0xFFFFFF, 14, 2, ""},                              // bold from 14 points
      {0x949494, 0xFFFFFF, 14, 1, "3.03:1, below the 4.5:1"},       // italic is not bold
      {0xAAAAAA, 0xFFFFFF, 18, 3, "2.32:1, below the 3:1"},
      {0x123456, 0x123456, 12, 0, "1.00:1, below the 4.5:1"},
  };
  for (const auto& c : cases) {
    const std::string project = Save({{u"A", c.block}}, 200, [&](CMenuSettings& record) {
      record.m_clrText = c.text;
      // The hover colour is chosen to pass on every block, black on the lighter ones and white on
      // the dark 0x123456. Only the text colour can then cause a contrast finding, and the exact
      // comparison below expects just one.
      record.m_clrTextHover = c.block == 0x123456 ? 0xFFFFFF : 0x000000;
      record.m_nFontSize = c.size;
      record.m_nFontStyle = c.style;
    });
    const HostRun run = Host("check " + Quoted(project));
    SCOPED_TRACE(run.out);
    // Tests the first character: an empty text means that no contrast finding is expected.
    if (*c.finding) {
      EXPECT_EQ(run.out, "1: text colour " + Hex(c.text) + " on block colour " + Hex(c.block) + " has a contrast of " +
                             c.finding + " of WCAG 2.2 AA\n1 finding in " + project + "\n");
    } else {
      EXPECT_EQ(run.out.find("contrast"), std::string::npos);
    }
  }
}

// The face the page's text is drawn with, found as the browser finds it: the family when it is
// installed or stood in for by a face of the same metrics, else the page's generic family.
// (tests/e2e/label_wrap_test.mjs holds the finding against the lines the browser draws.)
TEST(PageLabelWidth, TheBrowsersFaceForAFamily) {
  const struct {
    const char16_t* family;
    const char* generic;
    const char* face;
  } cases[] = {
      {u"Arial", "sans-serif", "Liberation Sans"},        {u"Times New Roman", "serif", "Liberation Serif"},
      {u"Courier New", "sans-serif", "Liberation Mono"},  {u"DejaVu Sans", "sans-serif", "DejaVu Sans"},
      {u"Verdana", "sans-serif", "Liberation Sans"},      {u"Georgia", "serif", "Liberation Serif"},
      {u"No Such Face", "sans-serif", "Liberation Sans"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face);
    // The family has to come out the same with both style flags off and both on.
    EXPECT_EQ(CPageLabelWidth::BrowserFamily(c.family, c.generic, false, false), c.face);
    EXPECT_EQ(CPageLabelWidth::BrowserFamily(c.family, c.generic, true, true), c.face);
  }
}

// The expected warnings are built from the output of check instead of being written out, so the
// two commands cannot drift apart in wording or order.
TEST_F(Check, PublishWarnsOfTheSameFindingsUnlessQuiet) {
  const std::string project = Save({{u"Cakes", 0x555555}, {u"Order", 0xFFFFFF, u"javascript:order()"}});
  std::string warnings;
  std::istringstream lines(Host("check " + Quoted(project)).out);
  // Every line becomes a warning except the closing summary, which is recognised by " finding" and
  // which publish does not print.
  for (std::string line; std::getline(lines, line);)
    if (line.find(" finding") == std::string::npos) warnings += "torrelux publish: warning: " + line + "\n";
  // Without this, a check that found nothing would make the comparison of loud.err with the
  // warnings hold for two empty texts.
  EXPECT_EQ(warnings.size() > 0, true);
  const HostRun loud = Host("publish " + Quoted(project) + " --out " + Quoted(m_temp.Path() / "site"));
  EXPECT_EQ(loud.status, 0) << loud.err;
  EXPECT_EQ(loud.err, warnings);
  // --quiet drops the warnings and leaves the status at 0.
  const HostRun quiet = Host("publish " + Quoted(project) + " --quiet --out " + Quoted(m_temp.Path() / "site"));
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
}

// The children of item 1 are 1.1 without a label, with one item below it; 1.2 Birthday > Kids >
// Too deep > Deeper; and 1.3 without a link. An item that the page does not show is named once,
// together with the number of items below it, and those get no lines of their own.
TEST_F(Check, ChildFindingsFollowWhetherThePageShowsSubmenus) {
  const std::string project = Save({{u"Cakes", 0xFFFFFF}}, 200, [](CMenuSettings& record) {
    // The block is white, so the dark text and hover colours pass and contrast adds no lines to
    // the expected ones.
    const auto child = [](std::u16string text, std::u16string link) {
      CMenuItem item;
      item.m_strText = std::move(text);
      item.m_strUrl = std::move(link);
      item.m_clrBlock = 0xFFFFFF;
      return item;
    };
    // The reference stays valid because only the children change from here on; adding to
    // m_MenuItems could move the item that holds them.
    CMenuItemArray& children = record.m_MenuItems[0].m_Children;
    children.Add(child(u" ", u"./a.html"));
    children[0].m_Children.Add(child(u"Below the unlabelled", u""));
    children.Add(child(u"Birthday", u"./birthday.html"));
    children[1].m_Children.Add(child(u"Kids", u"./kids.html"));
    children[1].m_Children[0].m_Children.Add(child(u"Too deep", u"./deep.html"));
    children[1].m_Children[0].m_Children[0].m_Children.Add(child(u"Deeper", u""));
    children.Add(child(u"Empty", u""));
  });
  // Runs check anew at each call, so the second call sees the edited project. Only lines that
  // start with "1." are kept, which drops findings on item 1 itself ("1:") and the summary.
  const auto childLines = [&] {
    std::string lines;
    std::istringstream out(Host("check " + Quoted(project)).out);
    for (std::string line; std::getline(out, line);)
      if (line.rfind("1.", 0) == 0) lines += line + "\n";
    return lines;
  };
  EXPECT_EQ(childLines(),
            "1.1: the child item has no label, so the published page does not show it, nor the item below it\n"
            "1.2.1.1: the item is not shown: the published page shows sub-menus 2 levels deep, nor the item below it\n"
            "1.3: the child item has no link and no items below it, so it leads nowhere\n");
  ASSERT_EQ(Host("edit " + Quoted(project) + " --submenus off").status, 0);
  EXPECT_EQ(
      childLines(),
      "1.1: the child item is not shown: the published page shows top-level items only, nor the item below it\n"
      "1.2: the child item is not shown: the published page shows top-level items only, nor the 3 items below it\n"
      "1.3: the child item is not shown: the published page shows top-level items only\n");
}

// Settings far outside the usual ranges (a block INT32_MAX pixels high, a font size of INT32_MIN,
// texts with unpaired surrogates) are checked like any other.
TEST_F(Check, ExtremeSettingsAreCheckedWithoutFault) {
  // The callback replaces the whole record, so nothing of Save's own colours or items remains.
  const std::string project = Save({}, 200, [](CMenuSettings& record) { record = ChangedMenu(); });
  const HostRun run = Host("check " + Quoted(project));
  EXPECT_EQ(run.status, 0) << run.err;
  // A finding on the child shows that the check got past the extreme values of the menu and of the
  // first item and went on into the sub-menu.
  EXPECT_NE(run.out.find("1.1: text colour"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find(" findings in " + project + "\n"), std::string::npos) << run.out;
}

TEST_F(Check, WrongCommandLines) {
  const std::string project = Save({{u"Home"}});
  const struct {
    std::string args;
    // 2 where the command line itself is wrong, 1 where it is well formed but the project or the
    // menu cannot be found.
    int status;
    std::string err;
  } cases[] = {
      {"", 2, "name the project file to check; try 'torrelux check --help'"},
      {Quoted(project) + " extra", 2, "unexpected 'extra'; check takes one project file; try 'torrelux check --help'"},
      {Quoted(project) + " --menu", 2, "--menu needs a menu id; try 'torrelux check --help'"},
      {Quoted(project) + " --menu x", 2, "--menu needs a whole number from 0 to 2147483647, not 'x'; try 'torrelux check --help'"},
      {Quoted(project) + " --strict=yes", 2, "unknown option '--strict=yes'; try 'torrelux check --help'"},
      {Quoted(project) + " --menu 7", 1, project + ": the project holds no menu with id 7"},
      {Quoted(m_temp.Path() / "none.trlx"), 1, (m_temp.Path() / "none.trlx").string() + ": No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host("check " + c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, "torrelux check: " + c.err + "\n");
    // Nothing may reach the normal output on failure, so a script that reads findings from it does
    // not take an error for one.
    EXPECT_EQ(run.out, "");
  }
}

// Labels and missing icons that many items share are measured and named once; each item's
// findings are still the ones it has alone, in menus of several fonts and layouts.
TEST(Findings, SharedLabelsAndMissingIconsGiveEachItemItsOwnFindings) {
  const std::string library = TORRELUX_BINARY_DIR "/share/torrelux/icon-fonts";
  // The first and third labels are equal, as are the first and third icons, so the same text comes
  // up again under different item numbers.
  const char16_t* const labels[] = {u"Wedding cakes and tortes", u"Home", u"Wedding cakes and tortes",
                                    u"A much longer label than fits"};
  const char16_t* const icons[] = {u"hom", u"", u"hom", u"home", u"gearz"};
  const struct {
    const char16_t* iconFont;
    int points, style, alignment;
  } menus[] = {{u"Font Awesome", 12, 0, 1}, {u"Font Awesome", 16, 2, 0}, {u"Material Icons", 10, 1, 2}};
  const RECT placement{0, 0, 200, 0};
  // Keeps only the label and icon findings of one item. Others, such as how far a block turns,
  // depend on the number of items, so they would differ between the full menu and an item alone.
  const auto ofItem = [](const std::vector<CFinding>& findings, const std::string& path) {
    std::vector<std::string> texts;
    for (const CFinding& finding : findings)
      if (finding.path == path && (finding.text.starts_with("the label") || finding.text.starts_with("the icon")))
        texts.push_back(finding.text);
    return texts;
  };
  for (const auto& m : menus) {
    CMenuSettings menu = SettingsBeforeLoading();
    menu.m_strIconFont = m.iconFont;
    menu.m_nFontSize = m.points;
    menu.m_nFontStyle = m.style;
    menu.m_nAlignment = m.alignment;
    // 4 labels and 5 icons have no common factor, so 20 items give each pairing of positions
    // exactly once. Index 7, for example, takes labels[3] and icons[2].
    for (int i = 0; i < 20; ++i) {
      CMenuItem item;
      item.m_strText = labels[i % 4];
      item.m_strIcon = icons[i % 5];
      menu.m_MenuItems.Add(item);
    }
    const std::vector<CFinding> all = FindProblems(menu, placement, library, true);
    // These two checks make sure there is something to compare: if no findings were reported at
    // all, the loop below would match empty lists and pass.
    EXPECT_FALSE(ofItem(all, "1").empty());  // a missing icon
    EXPECT_FALSE(ofItem(all, "4").empty());  // a label that does not fit
    for (int i = 0; i < menu.m_MenuItems.GetSize(); ++i) {
      SCOPED_TRACE(i);
      // A copy of the menu with its items removed keeps the font, size, style and alignment, so
      // the item is measured under the same conditions.
      CMenuSettings alone = menu;
      alone.m_MenuItems.RemoveAll();
      alone.m_MenuItems.Add(menu.m_MenuItems[i]);
      // In the full menu the item has the number i + 1; alone it is always item 1.
      EXPECT_EQ(ofItem(all, std::to_string(i + 1)), ofItem(FindProblems(alone, placement, library, true), "1"));
    }
  }
}

// --fix says what it changed, saves the project, and then finds nothing more; a menu that reads
// well is left as it is.
TEST_F(Check, FixMovesHardToReadColoursAndSavesTheProject) {
  // White text on #1ABC9C has only 2.41:1, so the first block needs a change; both light colours
  // pass on the black second block, which has to stay as it is.
  const std::string project = Save({{u"A", 0x9CBC1A}, {u"B", 0x000000}}, 200, [](CMenuSettings& record) {
    record.m_clrText = 0xFFFFFF;
    record.m_clrTextHover = 0xC8C8C8;
  });
  const HostRun run = Host("check " + Quoted(project) + " --fix");
  EXPECT_EQ(run.status, 0) << run.err;
  // The hover colour #C8C8C8 is darker than the white text and so sets the limit: it ends at
  // 4.53:1, just above 4.5:1, while the text reaches 7.58:1. The text and hover colours themselves
  // are not changed.
  EXPECT_EQ(run.out,
            "fixed 1: block colour #1ABC9C is now #0D5F4F, of the same hue (text 7.58:1, hover 4.53:1)\n"
            "changed 1 colour in " +
                project + "\nnothing found in " + project + "\n");
  // A separate run reads the project again, which shows that the new colour was saved and not just
  // reported.
  EXPECT_EQ(Host("check " + Quoted(project)).out, "nothing found in " + project + "\n");
  // Taken after the first fix, so that the second --fix, which has nothing to change, can be held
  // against it byte for byte.
  const std::string saved = ReadAll(project);
  EXPECT_EQ(Host("check " + Quoted(project) + " --fix").out, "nothing found in " + project + "\n");
  EXPECT_EQ(ReadAll(project), saved) << "nothing to fix, nothing saved";
}
