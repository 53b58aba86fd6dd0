/*
 * Checks the picker's decisions without opening a window. Each test parses a small site, builds a
 * CPagePickerState over its root, feeds it node indexes as the tree control would, and reads back
 * what is selected, expanded or accepted. The settings store ties the two ends together: the
 * LastExpanded folder decides what opens expanded, and expanding a folder writes that value again.
 */
#include "editor/page_picker_state.h"

#include <gtest/gtest.h>

#include "framework/file_settings_store.h"
#include "tests/editor/text_print.h"
#include "tests/support/settings_file.h"

namespace {

constexpr const char16_t* kSite =
    u"<site><page name=\"Index\" url=\"./index.html\"><bookmark name=\"top\"/></page>"
    u"<folder name=\"Docs\"><folder name=\"Guides\"><page name=\"About\" url=\"./about.html\"/></folder></folder>"
    u"<folder name=\"Blog\"/></site>";

class PagePickerTest : public testing::Test {
 protected:
  void SetUp() override { doc.Parse(kSite); }
  std::string Label(int node, const CPagePickerState& p) { return node < 0 ? "-" : U8(p.Tree().nodes[node].label); }
  // Reads through a second store on the same file, so the result shows what reached the file and
  // not what the first store holds in memory. The default tells a missing value from an empty one.
  std::u16string LastExpanded() {
    torrelux::CFileSettingsStore reread(file.Path(), u"K", u"P");
    return torrelux::GetProfileString(&reread, u"Settings", u"LastExpanded", u"(absent)");
  }
  CXmlDocument doc;
  SettingsFile file;
  // Declared after file because its initializer needs file.Path(), and members are initialized in
  // the order they are declared.
  torrelux::CFileSettingsStore store{file.Path(), u"K", u"P"};
};

}  // namespace

TEST_F(PagePickerTest, OpensOnThePageByNameOrOnTheFolderLastExpanded) {
  torrelux::WriteProfileString(&store, u"Settings", u"LastExpanded", u"guides");
  struct Case {
    const char16_t* pageName;
    const char* selected;
    const char* expanded;
  } cases[] = {
      {u"ABOUT", "About", "-"},
      {u"index", "Index", "-"},
      {u"Gone", "-", "-"},
      {u"", "-", "Guides"},
      {u"Click 'Select' to choose a page", "-", "Guides"},
  };
  // A page name matches in any case and selects that page. "Gone" matches nothing and still keeps
  // the remembered folder closed, while an empty name or the prompt text lets "guides" expand
  // Guides.
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.pageName));
    const CPagePickerState picker(doc.m_root, c.pageName, &store);
    EXPECT_EQ(Label(picker.SelectOnOpen(), picker), c.selected);
    EXPECT_EQ(Label(picker.ExpandOnOpen(), picker), c.expanded);
  }
  // A remembered folder that the site does not have expands nothing, and neither does a missing
  // store.
  torrelux::WriteProfileString(&store, u"Settings", u"LastExpanded", u"Nowhere");
  EXPECT_EQ(CPagePickerState(doc.m_root, u"", &store).ExpandOnOpen(), -1);
  EXPECT_EQ(CPagePickerState(doc.m_root, u"", nullptr).ExpandOnOpen(), -1);
}

TEST_F(PagePickerTest, ExpandingRemembersFoldersButNotTheRoot) {
  CPagePickerState picker(doc.m_root, u"", &store);
  picker.Expanded(SiteTree::kRoot);
  EXPECT_EQ(U8(LastExpanded()), "(absent)");
  picker.Expanded(picker.Tree().FindByLabel(u"Docs"));
  EXPECT_EQ(U8(LastExpanded()), "Docs");
  // The site makes six nodes, 0 to 5, so 99 is out of range. It must be ignored and leave the
  // stored value alone.
  picker.Expanded(99);
  EXPECT_EQ(U8(LastExpanded()), "Docs");
}

TEST_F(PagePickerTest, OkTakesPagesOnly) {
  CPagePickerState picker(doc.m_root, u"", &store);
  const int docs = picker.Tree().FindByLabel(u"Docs");
  const int about = picker.Tree().FindByLabel(u"About");
  EXPECT_TRUE(picker.OkEnabled());
  picker.Selected(docs);
  EXPECT_FALSE(picker.OkEnabled());
  picker.Selected(SiteTree::kRoot);
  EXPECT_FALSE(picker.OkEnabled()) << "the root leaves OK as it was";
  EXPECT_EQ(picker.Accept(docs), nullptr);
  // SelectedPage can hold a folder: it is still Docs after Accept has refused it. Whether a page
  // was picked shows in Accept's result, not in SelectedPage being non-null.
  EXPECT_EQ(U8(picker.SelectedPage()->GetAttribute(u"name")), "Docs");
  EXPECT_EQ(picker.Accept(SiteTree::kRoot), nullptr);
  EXPECT_EQ(picker.Accept(-1), nullptr);
  picker.Selected(about);
  EXPECT_TRUE(picker.OkEnabled());
  ASSERT_NE(picker.Accept(about), nullptr);
  EXPECT_EQ(U8(picker.SelectedPage()->GetAttribute(u"url")), "./about.html");
}

// A bookmark makes no node, so the root stands alone. The name "Web Site" selects it because that
// is the root's own label, but it still cannot be accepted.
TEST(PagePicker, AnEmptySiteShowsOnlyTheRoot) {
  CXmlDocument empty;
  empty.Parse(u"<site><bookmark name=\"x\"/></site>");
  CPagePickerState picker(empty.m_root, u"Web Site", nullptr);
  EXPECT_EQ(picker.Tree().nodes.size(), 1u);
  EXPECT_EQ(picker.SelectOnOpen(), SiteTree::kRoot);
  EXPECT_EQ(picker.Accept(SiteTree::kRoot), nullptr);
}
