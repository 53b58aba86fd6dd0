// The menu item dialog and the page picker in real windows, driven with the keyboard and the
// mouse through the input simulator.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <fstream>

#include "controls/color_picker.h"
#include "controls/color_popup.h"
#include "editor/add_child_item_dlg.h"
#include "editor/history_combo.h"
#include "editor/select_page_dlg.h"
#include "editor/wx_text.h"
#include "framework/file_settings_store.h"
#include "tests/editor/dialog_driver.h"
#include "tests/editor/gui_site.h"
#include "tests/editor/text_print.h"
#include "tests/support/temp_folder.h"

using dialog_driver::Press;
using dialog_driver::Type;
using gui_site::Click;
using gui_site::Control;
using gui_site::DoubleClickRow;
using gui_site::kSite;

namespace {

// Picks a Link To entry with the keyboard, `steps` entries down (up when negative) from the
// one shown. Each change moves the focus on, so the list is focused again for every step.
void ChooseLinkType(int steps) {
  for (int i = 0; i < std::abs(steps); ++i) {
    Press('l', wxMOD_ALT);
    Press(steps > 0 ? WXK_DOWN : WXK_UP);
  }
}

std::string Text(const wxString& text) { return std::string(text.utf8_str()); }

class DialogGuiTest : public testing::Test {
 protected:
  void SetUp() override {
    m_site.Parse(kSite);
    m_store = std::make_unique<torrelux::CFileSettingsStore>((m_config.Path() / "torrelux.conf").string(), u"Torrelux",
                                                             u"torrelux");
  }
  CMenuItemDialogSetup Setup(bool addMode) {
    CMenuItemDialogSetup setup;
    setup.m_bAddMode = addMode;
    setup.m_pSiteStructure = &m_site.m_root;
    setup.m_strIconFont = u"Font Awesome";
    setup.m_strFontAwesomeFolder = u"" TORRELUX_BINARY_DIR "/share/torrelux/font-awesome/fonts/";
    setup.m_pStore = m_store.get();
    setup.m_nDpi = gui_test::Dpi();
    return setup;
  }
  // Opens the dialog on `item`, lets `drive` work in it and returns how it ended; after OK the
  // item holds the dialog's fields.
  int RunItemDialog(CMenuItem& item, bool addMode, std::function<void(CAddChildItemDlg*)> drive) {
    CAddChildItemDlg dialog(nullptr, Setup(addMode), item);
    const int result = dialog_driver::RunModal<CAddChildItemDlg>(dialog, std::move(drive));
    if (result == wxID_OK) dialog.StoreInto(item);
    return result;
  }

  TempFolder m_config;
  CXmlDocument m_site;
  std::unique_ptr<torrelux::CFileSettingsStore> m_store;
};

}  // namespace

TEST_F(DialogGuiTest, ANewItemLinksToAPageBookmarkWithTargetAndIcon) {
  CMenuItem item;
  item.m_strText = u"New item";
  COLORREF picked = 0;
  const int result = RunItemDialog(item, true, [&](CAddChildItemDlg* d) {
    EXPECT_EQ(d->GetTitle(), "Add Menu Item");
    EXPECT_EQ(Text(Control<wxChoice>(d, CAddChildItemDlg::kLinkTypeId)->GetStringSelection()), "Page in this project");
    EXPECT_EQ(Text(Control<wxTextCtrl>(d, CAddChildItemDlg::kPageId)->GetValue()), "Click 'Select' to choose a page");
    EXPECT_TRUE(d->FindWindow(wxID_OK)->IsEnabled());
    gui_test::SaveScreenshot(d, "new_item");

    // The colour: a click opens the picker's popup on red; the keys move to another colour.
    auto* picker = Control<CColorPicker>(d, CAddChildItemDlg::kColorId);
    Click(picker);
    ASSERT_TRUE(gui_test::WaitFor([&] { return picker->IsPopupOpen(); }));
    // The arrows go round the palette through "More Colors..."; stop on a colour, not there,
    // since Enter there opens the system's colour dialog.
    for (int i = 0; i < 3 && picker->GetPopup()->State().HotIndex() < 0; ++i) Press(WXK_RIGHT);
    Press(WXK_RIGHT);
    ASSERT_GE(picker->GetPopup()->State().HotIndex(), 0);
    gui_test::SaveScreenshot(picker->GetPopup(), "colour_popup");
    Press(WXK_RETURN);
    ASSERT_TRUE(gui_test::WaitFor([&] { return !picker->IsPopupOpen(); }));
    picked = picker->GetColor();
    EXPECT_NE(picked, 0x0000FFu);

    dialog_driver::WhenOpen<CSelectPageDlg>([](CSelectPageDlg* p) {
      gui_test::SaveScreenshot(p, "picker_from_dialog");
      DoubleClickRow(p, u"About");
    });
    Click(d->FindWindow(CAddChildItemDlg::kSelectId));
    EXPECT_EQ(Text(Control<wxTextCtrl>(d, CAddChildItemDlg::kPageId)->GetValue()), "About");

    Press('m', wxMOD_ALT);  // Book&mark: "", "History", "team"
    Press(WXK_DOWN);
    Press(WXK_DOWN);
    Press('t', wxMOD_ALT);  // &Target
    Press(WXK_DOWN);
    Press('i', wxMOD_ALT);  // &Icon: "(none)", then the table
    Press(WXK_DOWN);
    Press(WXK_DOWN);
    gui_test::SaveScreenshot(d, "page_link");
    // Clearing the text disables OK; typing enables it again.
    Press('x', wxMOD_ALT);
    Press('a', wxMOD_CONTROL);
    Press(WXK_DELETE);
    EXPECT_FALSE(d->FindWindow(wxID_OK)->IsEnabled());
    Type("Team");
    EXPECT_TRUE(d->FindWindow(wxID_OK)->IsEnabled());
    Press(WXK_RETURN);
  });
  ASSERT_EQ(result, wxID_OK);
  EXPECT_EQ(U8(item.m_strText), "Team");
  EXPECT_EQ(U8(item.m_strUrl), "./docs/guides/about.html#team");
  EXPECT_EQ(U8(item.m_strTarget), "_blank");
  EXPECT_FALSE(item.m_strIcon.empty());
  EXPECT_EQ(item.m_clrBlock, picked);
  EXPECT_NE(item.m_clrBlock, 0x0000FFu);
}

TEST_F(DialogGuiTest, EveryLinkFormIsComposedAndReadBack) {
  TempFolder files;
  const std::string priceList = (files.Path() / "Price List.pdf").string();
  std::ofstream(priceList) << "%PDF";
  struct Case {
    const char* name;
    std::function<void(CAddChildItemDlg*)> drive;
    std::string link;
    const char* linkType;
    const char* label;
  } cases[] = {
      {"web address",
       [](CAddChildItemDlg*) {
         ChooseLinkType(-1);  // from "Page in this project"; the URL box has "http://" and the focus
         Press(WXK_END);
         Type("example.com/x");
       },
       "http://example.com/x", "External web address", "&URL:"},
      {"e-mail",
       [](CAddChildItemDlg*) {
         ChooseLinkType(1);
         Press(WXK_END);
         Type("ann@example.com");
       },
       "mailto:ann@example.com", "Email address", "T&o:"},
      {"e-mail typed over the selected scheme",
       [](CAddChildItemDlg*) {
         ChooseLinkType(1);
         Type("ann@example.com");
       },
       "mailto:ann@example.com", "Email address", "T&o:"},
      {"file",
       [&](CAddChildItemDlg* d) {
         ChooseLinkType(2);
         // The system's file dialog runs its own loop out of the test's reach; what the user
         // picks in it is the one step taken for them.
         d->m_chooseFile = [&](wxWindow*) { return std::optional<std::u16string>(torrelux::Utf8ToUtf16(priceList)); };
         Click(d->FindWindow(CAddChildItemDlg::kBrowseId));
         Press('x', wxMOD_ALT);  // away from "Browse...", which Enter would press again
       },
       "file://" + priceList, "File", "Filename:"},
      {"smart link",
       [](CAddChildItemDlg*) {
         ChooseLinkType(3);
         Press(WXK_DOWN);  // the smart-link list has the focus: "Child Page"
       },
       "smartlink://child", "Smart link", "Type:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMenuItem item;
    item.m_strText = u"Item";
    ASSERT_EQ(RunItemDialog(item, true, [&](CAddChildItemDlg* d) {
                c.drive(d);
                gui_test::SaveScreenshot(d, std::string("compose_") + c.name);
                Press(WXK_RETURN);
              }),
              wxID_OK);
    EXPECT_EQ(U8(item.m_strUrl), c.link);
    // Opened again for editing, the dialog shows the link in its own state; Escape leaves.
    const CMenuItem before = item;
    EXPECT_EQ(RunItemDialog(item, false,
                            [&](CAddChildItemDlg* d) {
                              EXPECT_EQ(d->GetTitle(), "Edit Menu Item");
                              EXPECT_EQ(Text(Control<wxChoice>(d, CAddChildItemDlg::kLinkTypeId)->GetStringSelection()),
                                        c.linkType);
                              EXPECT_EQ(Text(d->FindWindow(CAddChildItemDlg::kUrlLabelId)->GetLabel()), c.label);
                              Press(WXK_ESCAPE);
                            }),
              wxID_CANCEL);
    EXPECT_EQ(U8(item.m_strUrl), U8(before.m_strUrl));
  }
}

// What a screen reader reads for each control.
TEST_F(DialogGuiTest, EveryControlHasAnAccessibleName) {
  CMenuItem item;
  item.m_strText = u"About us";
  item.m_strUrl = u"./docs/guides/about.html#team";
  RunItemDialog(item, false, [&](CAddChildItemDlg* d) {
    const std::pair<int, const char*> names[] = {
        {CAddChildItemDlg::kTextId, "Text"},         {CAddChildItemDlg::kIconId, "Icon"},
        {CAddChildItemDlg::kColorId, "Color"},       {CAddChildItemDlg::kLinkTypeId, "Link To"},
        {CAddChildItemDlg::kPageId, "Page"},         {CAddChildItemDlg::kBookmarkId, "Bookmark"},
        {CAddChildItemDlg::kSelectId, "Select..."},  {CAddChildItemDlg::kTargetId, "Target"},
        {CAddChildItemDlg::kValueId, "Value"},       {wxID_OK, "OK"},
        {wxID_CANCEL, "Cancel"},
    };
    for (const auto& [id, name] : names) {
      wxWindow* control = d->FindWindow(id);
      ASSERT_NE(control, nullptr) << name;
      GtkWidget* widget = control->GetConnectWidget() ? control->GetConnectWidget() : control->GetHandle();
      const char* read = atk_object_get_name(gtk_widget_get_accessible(widget));
      EXPECT_STREQ(read, name);
    }
    Press(WXK_ESCAPE);
  });
}

namespace {

constexpr char kStepVariable[] = "TORRELUX_GUI_HISTORY_STEP";

}  // namespace

// One run of the program, as the host makes it: the user's settings store, installed for the
// module; the step says whether to enter an address or to look for it.
TEST(HistoryBetweenRuns, DISABLED_Run) {
  torrelux::CFileSettingsStore store(torrelux::DefaultSettingsFile(), u"Torrelux", u"torrelux");
  const torrelux::CScopedSettingsStore installed(&store);
  const std::string step = getenv(kStepVariable) ? getenv(kStepVariable) : "";
  CXmlDocument site;
  site.Parse(kSite);
  CMenuItemDialogSetup setup;
  setup.m_pSiteStructure = &site.m_root;
  setup.m_pStore = torrelux::InstalledSettingsStore();
  setup.m_nDpi = gui_test::Dpi();
  CMenuItem item;
  item.m_strText = u"Item";
  CAddChildItemDlg dialog(nullptr, setup, item);
  const int result = dialog_driver::RunModal<CAddChildItemDlg>(dialog, [&](CAddChildItemDlg* d) {
    auto* url = Control<CHistoryCombo>(d, CAddChildItemDlg::kUrlId);
    if (step == "enter") {
      EXPECT_EQ(url->GetCount(), 0u);
      ChooseLinkType(-1);
      Press(WXK_END);
      Type("history.example/");
      Press(WXK_RETURN);
    } else {
      ASSERT_EQ(url->GetCount(), 1u);
      EXPECT_EQ(Text(url->GetString(0)), "http://history.example/");
      Press(WXK_ESCAPE);
    }
  });
  EXPECT_EQ(result, step == "enter" ? wxID_OK : wxID_CANCEL);
}

TEST(HistoryBetweenRuns, AnAddressEnteredInOneRunIsOfferedInTheNext) {
  TempFolder config;
  for (const char* step : {"enter", "look"}) {
    const std::string command = "XDG_CONFIG_HOME='" + config.Path().string() + "' " + kStepVariable + "=" + step +
                                " /proc/" + std::to_string(getpid()) +
                                "/exe --gtest_filter=HistoryBetweenRuns.DISABLED_Run --gtest_also_run_disabled_tests";
    EXPECT_EQ(std::system(command.c_str()), 0) << step;
  }
  std::ifstream file(config.Path() / "torrelux" / "torrelux.conf");
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("[Software/Torrelux/torrelux/URL_History]\nURL_History0=http://history.example/|"),
            std::string::npos)
      << text;
}
