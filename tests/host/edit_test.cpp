// `torrelux edit` as a user runs it: what it changes in the project, and its errors.
#include <gtest/gtest.h>

#include "host/menu_record.h"
#include "host/module_loader.h"
#include "host/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace {

class Edit : public testing::Test {
 protected:
  void SetUp() override {
    m_project = (m_temp.Path() / "menu.trlx").string();
    ASSERT_EQ(Host("new '" + m_project + "'").status, 0);
  }
  HostRun Run(const std::string& args) { return Host("edit '" + m_project + "' " + args); }
  CMenuSettings Stored() {
    auto object = m_module.CreateObject();
    LoadProjectMenu(m_project, *object);
    return ReadRecord(*object);
  }

  TempFolder m_temp;
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  std::string m_project;
};

}  // namespace

TEST_F(Edit, SettingsAndItemsChangeInTheOrderGiven) {
  const HostRun run = Run(
      "--font Verdana --size 14 --style bold-italic --align right --text-colour '#102030' --inline-svg on "
      "--item 2 --text 'About us' --link 'file:///home/ann/Price List.pdf' "
      "--add Blog --icon rss --colour '#112233' --target _blank --remove 1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "saved " + m_project + " (7 items)\n");
  const CMenuSettings record = Stored();
  EXPECT_EQ(record.m_strFont, u"Verdana");
  EXPECT_EQ(record.m_nFontSize, 14);
  EXPECT_EQ(record.m_nFontStyle, 3);
  EXPECT_EQ(record.m_nAlignment, 2);
  EXPECT_EQ(record.m_clrText, 0x302010u);
  EXPECT_EQ(record.m_bInlineSVG, 1);
  EXPECT_EQ(record.m_BreakpointData, (std::map<std::u16string, std::u16string>{{u"-1", u"14"}}));
  ASSERT_EQ(record.m_MenuItems.GetSize(), 7);
  EXPECT_EQ(record.m_MenuItems[0].m_strText, u"About us");
  EXPECT_EQ(record.m_MenuItems[0].m_strTextCopy, u"About us");
  EXPECT_EQ(record.m_MenuItems[0].m_strUrl, u"file:///home/ann/Price List.pdf");
  const CMenuItem& blog = record.m_MenuItems[6];
  EXPECT_EQ(blog.m_strText, u"Blog");
  EXPECT_EQ(blog.m_strIcon, u"rss");
  EXPECT_EQ(blog.m_clrBlock, 0x332211u);
  EXPECT_EQ(blog.m_strTarget, u"_blank");
}

TEST_F(Edit, WrongOptionsChangeNothing) {
  const std::string before = ReadAll(m_project);
  struct Case {
    std::string args, err;
  } cases[] = {
      {"--text x", "--text needs an item: give --add TEXT or --item N first"},
      {"--item 8", "--item needs a whole number from 1 to 7, not '8'"},
      {"--style fancy", "--style needs one of bold|bold-italic|italic|normal, not 'fancy'"},
      {"--item 1 --colour red", "--colour needs a colour #RRGGBB, not 'red'"},
      {"--item 1 --colour '#12345G'", "--colour needs a colour #RRGGBB, not '#12345G'"},
      {"--font Verdana --bogus 1", "unknown option '--bogus'"},
      {"--font", "--font needs a value"},
      {"--lang en_US", "--lang needs a language tag such as en, de-CH or zh-Hans, not 'en_US'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Run(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "torrelux edit: " + c.err + "; try 'torrelux --help'\n");
  }
  EXPECT_EQ(ReadAll(m_project), before);
  const HostRun missing = Host("edit '" + (m_temp.Path() / "none.trlx").string() + "' --font x");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "torrelux edit: " + (m_temp.Path() / "none.trlx").string() + ": No such file or directory\n");
}

TEST_F(Edit, ThePagesLanguageAndTitleAreKeptInTheProject) {
  const std::vector<uint8_t> record = ReadProject(m_project).menus[0].record;
  ASSERT_EQ(Run("--title '\xC3\x9C" "ber uns' --lang de-CH").status, 0);
  EXPECT_EQ(ReadProject(m_project).page, (PageSettings{"de-CH", "\xC3\x9C" "ber uns"}));
  ASSERT_EQ(Run("--title 'Start'").status, 0);
  EXPECT_EQ(ReadProject(m_project).page, (PageSettings{"de-CH", "Start"}));
  // Empty values give the defaults back.
  ASSERT_EQ(Run("--lang '' --title ''").status, 0);
  EXPECT_EQ(ReadProject(m_project).page, PageSettings{});
  EXPECT_EQ(ReadProject(m_project).menus[0].record, record);
}
