// The page picker in a real window, driven with the mouse through the input simulator.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "editor/select_page_dlg.h"
#include "framework/file_settings_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/gui_site.h"
#include "tests/editor/text_print.h"
#include "tests/support/temp_folder.h"

using gui_site::DoubleClickRow;

namespace {

class PagePickerGuiTest : public testing::Test {
 protected:
  void SetUp() override { m_site.Parse(gui_site::kSite); }
  TempFolder m_config;
  CXmlDocument m_site;
  torrelux::CFileSettingsStore m_store{(m_config.Path() / "torrelux.conf").string(), u"Torrelux", u"torrelux"};
};

}  // namespace

TEST_F(PagePickerGuiTest, OpensOnTheFolderExpandedLastGrowsAndPicksAPage) {
  torrelux::WriteProfileString(&m_store, u"Settings", u"LastExpanded", u"guides");
  CSelectPageDlg picker(nullptr, m_site.m_root, u"Click 'Select' to choose a page", &m_store, gui_test::Dpi());
  const int result = dialog_driver::RunModal<CSelectPageDlg>(picker, [&](CSelectPageDlg* p) {
    const SiteTree& tree = p->State().Tree();
    EXPECT_TRUE(p->Tree()->IsExpanded(p->ItemOfNode(tree.FindByLabel(u"Guides"))));
    // Nothing is chosen: GTK may put its cursor on the root row, which chooses nothing.
    const wxDataViewItem selected = p->Tree()->GetSelection();
    EXPECT_TRUE(!selected.IsOk() || selected == p->ItemOfNode(SiteTree::kRoot));
    gui_test::SaveScreenshot(p, "picker");
    EXPECT_STREQ(atk_object_get_name(gtk_widget_get_accessible(p->Tree()->GtkGetTreeView())), "Pages");

    // The tree grows with the dialog; OK and Cancel keep to the corner.
    const wxRect tree0 = p->Tree()->GetRect();
    const wxRect ok0 = p->FindWindow(wxID_OK)->GetRect();
    p->SetSize(p->GetSize() + wxSize(40, 30));
    EXPECT_TRUE(gui_test::WaitFor([&] { return p->Tree()->GetRect().GetSize() == tree0.GetSize() + wxSize(40, 30); }));
    EXPECT_EQ(p->FindWindow(wxID_OK)->GetRect().GetPosition(), ok0.GetPosition() + wxPoint(40, 30));

    // A folder is not a page: double-clicking it leaves the picker open, with OK disabled.
    DoubleClickRow(p, u"Docs");
    EXPECT_TRUE(p->IsModal());
    EXPECT_FALSE(p->FindWindow(wxID_OK)->IsEnabled());
    // Folding the folder and opening it again with the keyboard records it.
    dialog_driver::Press('-');
    EXPECT_FALSE(p->Tree()->IsExpanded(p->ItemOfNode(tree.FindByLabel(u"Docs"))));
    dialog_driver::Press(WXK_NUMPAD_ADD);
    EXPECT_TRUE(p->Tree()->IsExpanded(p->ItemOfNode(tree.FindByLabel(u"Docs"))));
    EXPECT_EQ(U8(torrelux::GetProfileString(&m_store, u"Settings", u"LastExpanded")), "Docs");
    DoubleClickRow(p, u"About");
  });
  ASSERT_EQ(result, wxID_OK);
  ASSERT_NE(picker.SelectedPage(), nullptr);
  EXPECT_EQ(U8(picker.SelectedPage()->GetAttribute(u"url")), "./docs/guides/about.html");
}

