// The property sheet as a host opens it: the built module is loaded with dlopen, a small host
// window passes itself to the object's Properties slot, and the test works the sheet's controls
// with the input simulator while the sheet runs modally, then reads the object's stored record.
#include <atk/atk.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/popupwin.h>
#include <wx/propdlg.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <wx/stopwatch.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/clipboard.h"
#include "model/menu_settings.h"
#include "model/setting_table.h"
#include "tests/gui/support/gui_test.h"
#include "tests/support/temp_folder.h"
#include "torrelux/archive.h"
#include "torrelux/extension.h"

extern char** environ;

namespace {

using gui_test::FindControl;

using Bytes = std::vector<uint8_t>;
using Object = std::unique_ptr<IExtensionObject, DeleteExtensionObjectFn>;

// The environment variable that makes a second run of this program the pasting process.
constexpr char kPasteChild[] = "TORRELUX_PASTE_CHILD";

void* Module() {
  static void* handle = dlopen(TORRELUX_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
  return handle;
}

Object CreateObject() {
  auto create = reinterpret_cast<CreateExtensionObjectFn>(dlsym(Module(), "CreateExtensionObject"));
  auto destroy = reinterpret_cast<DeleteExtensionObjectFn>(dlsym(Module(), "DeleteExtensionObject"));
  return Object(create(), destroy);
}

Bytes StoredRecord(IExtensionObject& object) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  object.Serialize(ar);
  return stream.Bytes();
}

CMenuSettings StoredSettings(IExtensionObject& object) {
  CMemoryStream stream(StoredRecord(object));
  CArchive ar(stream, CArchive::load);
  CMenuSettings settings;
  settings.SerializeSettings(ar);
  return settings;
}

Bytes RecordOf(CMenuSettings settings) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  settings.SerializeSettings(ar);
  return stream.Bytes();
}

void LoadRecord(IExtensionObject& object, const CMenuSettings& settings) {
  CMemoryStream input(RecordOf(settings));
  CArchive ar(input, CArchive::load);
  object.Serialize(ar);
}

CMenuItem Item(const char16_t* text, COLORREF colour, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item;
  item.m_strText = item.m_strTextCopy = text;
  item.m_strUrl = std::u16string(u"https://example.com/") + text;
  item.m_strIcon = u"home";
  item.m_clrBlock = colour;
  for (const CMenuItem& child : children) item.m_Children.Add(child);
  return item;
}

// A menu whose first item has two levels of children.
CMenuSettings SampleSettings(IExtensionObject& object) {
  CMenuSettings settings = StoredSettings(object);
  settings.m_MenuItems.RemoveAll();
  settings.m_MenuItems.Add(Item(u"Alpha", 0x112233, {Item(u"Alpha one", 0x445566, {Item(u"Deep", 0x778899)})}));
  settings.m_MenuItems.Add(Item(u"Beta", 0x00AA00));
  settings.m_MenuItems.Add(Item(u"Gamma", 0x0000AA));
  settings.m_strIconFont = u"Glyphs";
  return settings;
}

wxButton* Button(wxWindow* window, const wxString& label) {
  return FindControl<wxButton>(window, [&](wxButton* button) { return button->GetLabelText() == label; });
}

// Clicks `window` where a user would, in its middle.
void Click(wxWindow* window) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(gui_test::ScreenCentre(window));
  gui_test::Pump(30);
  simulator.MouseClick();
  gui_test::Pump(100);
}

// The labels of the tree's rows below `row`, depth first, children in brackets.
std::string Rows(wxDataViewTreeCtrl* tree, const wxDataViewItem& row) {
  std::string rows;
  for (int i = 0; i < tree->GetChildCount(row); ++i) {
    const wxDataViewItem child = tree->GetNthChild(row, static_cast<unsigned>(i));
    if (!rows.empty()) rows += ' ';
    rows += tree->GetItemText(child).utf8_string();
    if (tree->GetChildCount(child) > 0) rows += "[" + Rows(tree, child) + "]";
  }
  return rows;
}

// Stands in for the desktop's opener while it lives: an "xdg-open" first in PATH that writes
// the file it is asked to open into a log.
class FakeOpener {
 public:
  FakeOpener() : m_path(std::getenv("PATH") ? std::getenv("PATH") : "") {
    const auto script = m_folder.Path() / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" >> '" << Log() << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    setenv("PATH", (m_folder.Path().string() + ":" + m_path).c_str(), 1);
  }
  ~FakeOpener() { setenv("PATH", m_path.c_str(), 1); }
  std::string Log() const { return (m_folder.Path() / "opened").string(); }
  // The files opened so far, one a line.
  std::vector<std::string> Opened() const {
    std::vector<std::string> files;
    std::ifstream log(Log());
    for (std::string line; std::getline(log, line);) files.push_back(line);
    return files;
  }

 private:
  TempFolder m_folder;
  std::string m_path;
};

// Runs `work` in the modal dialog titled `title` once it opens inside the sheet's loop, then
// ends the dialog should `work` leave it open. The dialog is looked for from a timer, whose
// events also arrive while a modal loop runs. The flag returned is set once `work` has run.
std::shared_ptr<bool> WhenDialogOpens(const wxString& title, std::function<void(wxDialog*)> work) {
  auto* timer = new wxTimer();
  auto started = std::make_shared<wxStopWatch>();
  auto worked = std::make_shared<bool>(false);
  timer->Bind(wxEVT_TIMER, [=](wxTimerEvent&) {
    wxDialog* dialog = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* open = dynamic_cast<wxDialog*>(window); open && open->IsModal() && open->GetTitle() == title)
        dialog = open;
    if (!dialog && started->Time() < 10000) return;
    timer->Stop();
    EXPECT_NE(dialog, nullptr) << "no " << title << " dialog";
    if (dialog && gui_test::ShowAndFocus(dialog)) {
      work(dialog);
      *worked = true;
    }
    if (dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    // Last: the timer holds this handler, which must not go while it runs.
    wxTheApp->CallAfter([timer] { delete timer; });
  });
  timer->Start(50);
  return worked;
}

void ClickOk(wxDialog* dialog) {
  Click(FindControl<wxButton>(dialog, [](wxButton* button) { return button->GetId() == wxID_OK; }));
}

// Works in the item dialog titled `title`: its text field, which must show `text` first, gets
// `newText` typed in, and OK is clicked.
std::shared_ptr<bool> WhenItemDialogOpens(const wxString& title, const wxString& text, const wxString& newText) {
  return WhenDialogOpens(title, [=](wxDialog* dialog) {
    auto* field = FindControl<wxTextCtrl>(dialog, [&](wxTextCtrl* box) { return box->GetValue() == text; });
    ASSERT_NE(field, nullptr) << "no field showing " << text;
    field->SetFocus();
    field->SelectAll();
    wxUIActionSimulator().Text(newText.utf8_str());
    EXPECT_TRUE(gui_test::WaitFor([&] { return field->GetValue() == newText; }));
    ClickOk(dialog);
  });
}

// The colour picker after the label `caption` (a button without a label of its own).
wxButton* PickerAfter(wxWindow* window, const wxString& caption) {
  return FindControl<wxButton>(window, [&](wxButton* button) {
    auto* label = dynamic_cast<wxStaticText*>(button->GetPrevSibling());
    return button->GetLabel().empty() && label && label->GetLabelText() == caption;
  });
}

// The picker's open popup, or null.
wxPopupWindow* OpenPopup(wxButton* picker) {
  auto* popup = FindControl<wxPopupWindow>(picker);
  return popup && popup->IsShownOnScreen() ? popup : nullptr;
}

// Clicks `picker` and waits for its popup. A button counts a click only after the pointer has
// entered it: the pointer comes from above, in steps, as a hand moves it.
wxPopupWindow* DropDown(wxButton* picker) {
  wxUIActionSimulator simulator;
  const wxPoint centre = gui_test::ScreenCentre(picker);
  for (int step = 4; step >= 0; --step) {
    simulator.MouseMove(centre - wxPoint(0, step * picker->GetSize().y / 2));
    gui_test::Pump(30);
  }
  simulator.MouseClick();
  wxPopupWindow* popup = nullptr;
  EXPECT_TRUE(gui_test::WaitFor([&] { return (popup = OpenPopup(picker)) != nullptr; }));
  gui_test::Pump(100);
  return popup;
}

void ClickAt(const wxPoint& point) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(point);
  gui_test::Pump(30);
  simulator.MouseClick();
  gui_test::Pump(100);
}

// Where `window` shows `colour`: the middle of its pixels of that colour, in screen coordinates.
std::optional<wxPoint> WhereShown(wxWindow* window, const wxColour& colour) {
  window->Update();
  const wxSize size = window->GetClientSize();
  wxBitmap bitmap(size);
  {
    wxClientDC source(window);
    wxMemoryDC target(bitmap);
    target.Blit(0, 0, size.x, size.y, &source, 0, 0);
  }
  const wxImage image = bitmap.ConvertToImage();
  long x = 0, y = 0, count = 0;
  for (int row = 0; row < image.GetHeight(); ++row)
    for (int column = 0; column < image.GetWidth(); ++column)
      if (image.GetRed(column, row) == colour.Red() && image.GetGreen(column, row) == colour.Green() &&
          image.GetBlue(column, row) == colour.Blue()) {
        x += column;
        y += row;
        ++count;
      }
  if (count == 0) return std::nullopt;
  return window->ClientToScreen(wxPoint(static_cast<int>(x / count), static_cast<int>(y / count)));
}

// Picks the red swatch of `picker`'s popup with the mouse, as a user does.
void ClickRedSwatch(wxButton* picker) {
  wxPopupWindow* popup = DropDown(picker);
  ASSERT_NE(popup, nullptr);
  const std::optional<wxPoint> red = WhereShown(popup, *wxRED);
  ASSERT_TRUE(red.has_value()) << "no red swatch shown";
  gui_test::SaveScreenshot(popup, "popup");
  ClickAt(*red);
  EXPECT_TRUE(gui_test::WaitFor([&] { return !OpenPopup(picker); })) << "the click did not close the popup";
}

// The sheet while it runs: its controls, found by their kinds and labels.
struct Sheet {
  wxPropertySheetDialog* dialog;
  wxDataViewTreeCtrl* tree;

  wxDataViewItem Root() const { return tree->GetNthChild(wxDataViewItem(), 0); }
  wxDataViewItem TopLevel(unsigned index) const { return tree->GetNthChild(Root(), index); }
  std::string Menu() const { return Rows(tree, Root()); }
  wxButton* ButtonLabelled(const char* label) const { return Button(dialog, label); }
  // Clicks a row, as the user selects it, or double-clicks it.
  void ClickRow(const wxDataViewItem& row, bool twice = false) const {
    // Clicks closer together than the double-click time (400 ms) would open the item dialog.
    gui_test::Pump(500);
    const wxRect rect = tree->GetItemRect(row);
    wxUIActionSimulator simulator;
    wxWindow* rows = tree->GetMainWindow();
    simulator.MouseMove(rows->ClientToScreen(wxPoint(rect.x + rect.width / 3, rect.y + rect.height / 2)));
    gui_test::Pump(30);
    if (twice) {
      simulator.MouseDblClick();
      gui_test::Pump(100);
      return;
    }
    simulator.MouseClick();
    EXPECT_TRUE(gui_test::WaitFor([&] { return tree->GetSelection() == row; })) << tree->GetItemText(row);
  }
  void ShowPage(int index) const {
    dialog->GetBookCtrl()->SetSelection(static_cast<size_t>(index));
    gui_test::Pump(100);
  }
};

// Opens the sheet through `object`'s Properties slot from a host window, runs `work` on it
// while it is shown, and returns when the sheet has closed. A sheet that `work` leaves open is
// cancelled after a while, failing the test.
void WithSheet(IExtensionObject& object, const std::function<void(Sheet&)>& work) {
  wxFrame host(nullptr, wxID_ANY, "Test host");
  host.Show();
  bool worked = false;
  bool timedOut = false;
  wxTimer fallback;
  fallback.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    timedOut = true;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
  });
  host.CallAfter([&] {
    wxPropertySheetDialog* dialog = nullptr;
    ASSERT_TRUE(gui_test::WaitFor([&] {
      for (wxWindow* window : wxTopLevelWindows)
        if ((dialog = dynamic_cast<wxPropertySheetDialog*>(window))) return dialog->IsShownOnScreen();
      return false;
    }));
    EXPECT_EQ(dialog->GetTitle(), "Torrelux");
    EXPECT_EQ(dialog->GetParent(), &host);
    ASSERT_TRUE(gui_test::ShowAndFocus(dialog));
    Sheet sheet{dialog, FindControl<wxDataViewTreeCtrl>(dialog)};
    ASSERT_NE(sheet.tree, nullptr);
    fallback.StartOnce(60000);
    work(sheet);
    worked = true;
  });
  object.Properties(&host);
  fallback.Stop();
  EXPECT_TRUE(worked);
  EXPECT_FALSE(timedOut) << "the sheet was left open";
}

// Selects `entry` of `list` as the user picks it.
void Pick(wxChoice* list, int entry) {
  list->SetSelection(entry);
  wxCommandEvent picked(wxEVT_CHOICE, list->GetId());
  picked.SetEventObject(list);
  picked.SetInt(entry);
  list->HandleWindowEvent(picked);
}

TEST(PropertySheet, ShowsTheMenuAndKeepsEveryEditAfterOk) {
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  TempFolder library;
  for (const char* folder : {"Glyphs", "_work", "Extra.Set"})
    std::filesystem::create_directory(library.Path() / folder);
  object->SetFontLibraryFolder((library.Text() + u"/").c_str(), u"");
  // The links as the host numbers them, asked for once before the sheet changes the tree.
  ASSERT_EQ(object->GetURLCount(), 5);
  const CMenuSettings before = StoredSettings(*object);
  WithSheet(*object, [&](Sheet& sheet) {
    EXPECT_EQ(sheet.Menu(), "Alpha[Alpha one[Deep]] Beta Gamma");
    EXPECT_EQ(sheet.tree->GetItemText(sheet.Root()), "Menu");
    EXPECT_EQ(sheet.dialog->GetBookCtrl()->GetPageText(0), "General");
    EXPECT_EQ(sheet.dialog->GetBookCtrl()->GetPageText(1), "Style");
    EXPECT_EQ(Button(sheet.dialog, "Apply"), nullptr);
    gui_test::SaveScreenshot(sheet.dialog, "general");
    // Help opens the help document beside the module, from either page.
    {
      FakeOpener opener;
      for (int page : {0, 1}) {
        sheet.ShowPage(page);
        Click(Button(sheet.dialog, "Help"));
        EXPECT_TRUE(gui_test::WaitFor([&] { return opener.Opened().size() == static_cast<size_t>(page + 1); }));
      }
      std::string help = TORRELUX_MODULE_PATH;
      help.replace(help.rfind(".cvx64"), 6, ".pdf");
      EXPECT_EQ(opener.Opened(), std::vector<std::string>(2, help));
      EXPECT_TRUE(std::filesystem::is_regular_file(help)) << "the build makes the help document beside the module";
      sheet.ShowPage(0);
    }

    wxButton* up = sheet.ButtonLabelled("Move Up");
    wxButton* down = sheet.ButtonLabelled("Move Down");
    EXPECT_FALSE(up->IsEnabled());
    EXPECT_FALSE(down->IsEnabled());
    sheet.ClickRow(sheet.TopLevel(1));
    EXPECT_TRUE(up->IsEnabled() && down->IsEnabled());
    Click(up);
    EXPECT_EQ(sheet.Menu(), "Beta Alpha[Alpha one[Deep]] Gamma");
    EXPECT_EQ(sheet.tree->GetSelection(), sheet.TopLevel(0));
    EXPECT_FALSE(up->IsEnabled());
    sheet.ClickRow(sheet.TopLevel(1));
    Click(down);
    EXPECT_EQ(sheet.Menu(), "Beta Gamma Alpha[Alpha one[Deep]]");
    EXPECT_FALSE(down->IsEnabled());
    sheet.ClickRow(sheet.TopLevel(1));
    Click(sheet.ButtonLabelled("Delete"));
    EXPECT_EQ(sheet.Menu(), "Beta Alpha[Alpha one[Deep]]");
    // Add proposes the first free "Item" name and appends a top-level item, whatever is
    // selected; Edit changes the selected item and keeps its children.
    sheet.tree->Expand(sheet.TopLevel(1));
    const wxDataViewItem child = sheet.tree->GetNthChild(sheet.TopLevel(1), 0);
    sheet.ClickRow(child);
    auto worked = WhenItemDialogOpens("Add Menu Item", "Item1", "Delta");
    Click(sheet.ButtonLabelled("Add..."));
    EXPECT_TRUE(*worked);
    EXPECT_EQ(sheet.Menu(), "Beta Alpha[Alpha one[Deep]] Delta");
    EXPECT_EQ(sheet.tree->GetSelection(), child);
    sheet.ClickRow(sheet.TopLevel(1));
    worked = WhenItemDialogOpens("Edit Menu Item", "Alpha", "Alpha 2");
    Click(sheet.ButtonLabelled("Edit..."));
    EXPECT_TRUE(*worked);
    EXPECT_EQ(sheet.Menu(), "Beta Alpha 2[Alpha one[Deep]] Delta");
    // A double click edits too (and does not edit the row's label in place).
    worked = WhenItemDialogOpens("Edit Menu Item", "Delta", "Delta 2");
    sheet.ClickRow(sheet.TopLevel(2), true);
    EXPECT_TRUE(gui_test::WaitFor([&] { return *worked; }));
    EXPECT_EQ(sheet.Menu(), "Beta Alpha 2[Alpha one[Deep]] Delta 2");
    // The root stays open.
    sheet.tree->Collapse(sheet.Root());
    gui_test::Pump(50);
    EXPECT_TRUE(sheet.tree->IsExpanded(sheet.Root()));

    // The icon fonts: the built-in one, then the library's in the folder's order.
    auto* iconFont =
        FindControl<wxChoice>(sheet.dialog, [](wxChoice* list) { return list->GetString(0) == "Font Awesome"; });
    ASSERT_NE(iconFont, nullptr);
    EXPECT_TRUE(iconFont->IsEnabled());
    EXPECT_EQ(iconFont->GetCount(), 3u);
    EXPECT_EQ(iconFont->GetStringSelection(), "Glyphs");
    Pick(iconFont, iconFont->FindString("Extra"));
    Click(FindControl<wxCheckBox>(sheet.dialog));

    sheet.ShowPage(1);
    gui_test::SaveScreenshot(sheet.dialog, "style");
    auto* blockHeight = FindControl<wxTextCtrl>(sheet.dialog, [](wxTextCtrl* box) { return box->GetValue() == "50"; });
    ASSERT_NE(blockHeight, nullptr);
    blockHeight->SetFocus();
    blockHeight->SelectAll();
    wxUIActionSimulator simulator;
    simulator.Text("7x");
    ASSERT_TRUE(gui_test::WaitFor([&] { return blockHeight->GetValue() == "7x"; }));
    // A field that is no whole number is refused with a message; the sheet stays open.
    wxTEST_DIALOG(Click(Button(sheet.dialog, "OK")),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("the whole-number message"));
    EXPECT_TRUE(sheet.dialog->IsModal());
    EXPECT_EQ(sheet.dialog->GetBookCtrl()->GetSelection(), 1);
    blockHeight->ChangeValue("77");
    // Numbers beyond the spin buttons' range are taken as typed, and the perspective as any text.
    auto box = [&](const char* value) {
      return FindControl<wxTextCtrl>(sheet.dialog, [&](wxTextCtrl* field) { return field->GetValue() == value; });
    };
    box("200")->ChangeValue("10000");
    box("2000")->ChangeValue("");
    auto* size = FindControl<wxChoice>(sheet.dialog, [](wxChoice* list) { return list->GetCount() == 26; });
    ASSERT_NE(size, nullptr);
    Pick(size, 25);
    // The installed fonts; the stored one (Arial) is not among them, so none is shown.
    auto* font =
        FindControl<wxChoice>(sheet.dialog, [](wxChoice* list) { return list->FindString("Liberation Sans") >= 0; });
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetSelection(), wxNOT_FOUND);
    Pick(font, font->FindString("Liberation Sans"));
    Click(Button(sheet.dialog, "OK"));
  });
  const CMenuSettings after = StoredSettings(*object);
  ASSERT_EQ(after.m_MenuItems.GetSize(), 3);
  const CMenuItem& added = after.m_MenuItems[2];
  EXPECT_EQ(added.m_strText, u"Delta 2");
  EXPECT_EQ(added.m_strTextCopy, u"Delta 2");
  EXPECT_TRUE(added.m_Children.IsEmpty());
  CMenuSettings expected = before;
  expected.m_MenuItems.RemoveAll();
  expected.m_MenuItems.Add(before.m_MenuItems[1]);
  expected.m_MenuItems.Add(before.m_MenuItems[0]);
  expected.m_MenuItems[1].m_strText = expected.m_MenuItems[1].m_strTextCopy = u"Alpha 2";
  expected.m_MenuItems.Add(added);
  expected.m_nBlockHeight = 77;
  expected.m_nDuration = 10000;
  expected.m_strPerspective = u"";
  expected.m_nFontSize = 96;
  expected.m_BreakpointData[u"-1"] = u"96";
  expected.m_strIconFont = u"Extra";
  expected.m_bInlineSVG = 1;
  expected.m_strFont = u"Liberation Sans";
  EXPECT_EQ(StoredRecord(*object), RecordOf(expected));
  // The links follow the new tree: Beta, Alpha 2 with its two descendants, Delta 2.
  ASSERT_EQ(object->GetURLCount(), 5);
  EXPECT_EQ(object->GetURL(0), u"https://example.com/Beta");
  EXPECT_EQ(object->GetURL(1), u"https://example.com/Alpha");
  EXPECT_EQ(object->GetURL(3), u"https://example.com/Deep");
  EXPECT_EQ(object->GetURL(4), added.m_strUrl);
}

// The colour popups take the mouse in the modal sheet and in the item dialog opened from it: a
// click on a swatch picks it, a click outside leaves the colour.
TEST(PropertySheet, ColourPopupsTakeTheMouse) {
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  CMenuSettings expected = StoredSettings(*object);
  WithSheet(*object, [&](Sheet& sheet) {
    sheet.ShowPage(1);
    wxButton* text = PickerAfter(sheet.dialog, "Text:");
    wxButton* hover = PickerAfter(sheet.dialog, "Text hover:");
    ASSERT_TRUE(text && hover);
    ClickRedSwatch(text);
    // Outside the popup, on the sheet's empty corner.
    ASSERT_NE(DropDown(hover), nullptr);
    ClickAt(sheet.dialog->ClientToScreen(wxPoint(4, 4)));
    EXPECT_TRUE(gui_test::WaitFor([&] { return !OpenPopup(hover); })) << "a click outside did not close the popup";
    EXPECT_TRUE(sheet.dialog->IsModal());
    sheet.ShowPage(0);
    auto worked = WhenDialogOpens("Edit Menu Item", [](wxDialog* dialog) {
      wxButton* color = PickerAfter(dialog, "Color:");
      ASSERT_NE(color, nullptr);
      ClickRedSwatch(color);
      ClickOk(dialog);
    });
    sheet.ClickRow(sheet.TopLevel(1), true);
    EXPECT_TRUE(gui_test::WaitFor([&] { return *worked; }));

    Click(Button(sheet.dialog, "OK"));
  });
  expected.m_MenuItems[1].m_clrBlock = 0x0000FF;
  expected.m_clrText = 0x0000FF;
  EXPECT_EQ(StoredRecord(*object), RecordOf(expected));
}

// The spin buttons beside the number fields step them by mouse and by keyboard, again and
// again, and tell assistive technology the field's number and range.
TEST(PropertySheet, SpinButtonsStepTheirFields) {
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  CMenuSettings expected = StoredSettings(*object);
  WithSheet(*object, [&](Sheet& sheet) {
    sheet.ShowPage(1);
    auto* height = FindControl<wxTextCtrl>(sheet.dialog, [](wxTextCtrl* box) { return box->GetValue() == "50"; });
    ASSERT_NE(height, nullptr);
    auto* spin = dynamic_cast<wxSpinButton*>(height->GetNextSibling());
    ASSERT_NE(spin, nullptr);
    // The button shows "-" in its left half and "+" in its right half.
    const wxSize size = spin->GetSize();
    const wxPoint minus = spin->ClientToScreen(wxPoint(size.x / 4, size.y / 2));
    const wxPoint plus = spin->ClientToScreen(wxPoint(size.x * 3 / 4, size.y / 2));
    for (const wxPoint& point : {plus, plus, plus, minus}) {
      ClickAt(point);
      // Clicks closer together than the double-click time would count as one.
      gui_test::Pump(450);
    }
    EXPECT_EQ(height->GetValue(), "52");
    spin->SetFocus();
    ASSERT_TRUE(gui_test::WaitFor([&] { return spin->HasFocus(); }));
    wxUIActionSimulator().Char(WXK_UP);
    EXPECT_TRUE(gui_test::WaitFor([&] { return height->GetValue() == "53"; })) << height->GetValue();
    AtkObject* accessible = gtk_widget_get_accessible(spin->GetHandle());
    ASSERT_TRUE(ATK_IS_VALUE(accessible));
    GValue value = G_VALUE_INIT;
    // What a screen reader of this toolkit generation reads; its newer calls are not offered here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    atk_value_get_current_value(ATK_VALUE(accessible), &value);
    EXPECT_EQ(g_value_get_double(&value), 53.0);
    g_value_unset(&value);
    const CSettingRange range = SettingOf(&CMenuSettings::m_nBlockHeight).range;
    atk_value_get_maximum_value(ATK_VALUE(accessible), &value);
#pragma GCC diagnostic pop
    EXPECT_EQ(g_value_get_double(&value), range.max);
    g_value_unset(&value);
    Click(Button(sheet.dialog, "OK"));
  });
  expected.m_nBlockHeight = 53;
  EXPECT_EQ(StoredRecord(*object), RecordOf(expected));
}

TEST(PropertySheet, CancelAndTheCloseBoxChangeNothing) {
  const std::function<void(Sheet&)> leave[] = {
      [](Sheet& sheet) { Click(Button(sheet.dialog, "Cancel")); },
      [](Sheet& sheet) { sheet.dialog->Close(); },
  };
  for (const auto& leaving : leave) {
    Object object = CreateObject();
    LoadRecord(*object, SampleSettings(*object));
    object->LoadBreakpointData(768, 0);
    const Bytes before = StoredRecord(*object);
    WithSheet(*object, [&](Sheet& sheet) {
      sheet.ClickRow(sheet.TopLevel(0));
      Click(sheet.ButtonLabelled("Delete"));
      EXPECT_EQ(sheet.Menu(), "Beta Gamma");
      sheet.ShowPage(1);
      FindControl<wxTextCtrl>(sheet.dialog, [](wxTextCtrl* box) { return box->GetValue() == "50"; })->ChangeValue("9");
      leaving(sheet);
    });
    EXPECT_EQ(StoredRecord(*object), before);
  }
}

// The icon font comes from a library folder that is not set: the list shows no entry, and OK
// keeps the stored name.
TEST(PropertySheet, OkWithoutChangesRecordsTheBreakpoint) {
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  object->LoadBreakpointData(768, 0);
  CMenuSettings expected = StoredSettings(*object);
  WithSheet(*object, [](Sheet& sheet) {
    auto* iconFont =
        FindControl<wxChoice>(sheet.dialog, [](wxChoice* list) { return list->GetString(0) == "Font Awesome"; });
    EXPECT_FALSE(iconFont->IsEnabled());
    EXPECT_EQ(iconFont->GetCount(), 1u);
    EXPECT_EQ(iconFont->GetSelection(), wxNOT_FOUND);
    Click(Button(sheet.dialog, "OK"));
  });
  expected.m_BreakpointData[u"768"] = u"12";
  EXPECT_EQ(StoredRecord(*object), RecordOf(expected));
}

// Another program's block under the menu format that is not a menu: Paste is offered, and
// changes nothing.
TEST(PropertySheet, PastingWhatIsNoMenuChangesNothing) {
  const Bytes noMenu = {0x05, 0x00, 0xFF, 0xFE, 0xFF, 0x40, 'x'};
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  const Bytes before = StoredRecord(*object);
  ASSERT_TRUE(torrelux::SetClipboardBytes(torrelux::RegisterClipboardFormat("CRV_MENU_DATA"), noMenu));
  WithSheet(*object, [](Sheet& sheet) {
    wxButton* paste = sheet.ButtonLabelled("Paste");
    EXPECT_TRUE(paste->IsEnabled());
    Click(paste);
    EXPECT_EQ(sheet.Menu(), "Alpha[Alpha one[Deep]] Beta Gamma");
    Click(Button(sheet.dialog, "OK"));
  });
  EXPECT_EQ(StoredRecord(*object), before);
}

// Copy in this process, paste in another: the other process is this program again, running
// only PastedInAnotherProcess, while this one keeps the clipboard's data on offer.
TEST(PropertySheet, CopiedMenuPastesInAnotherProcess) {
  if (std::getenv(kPasteChild)) GTEST_SKIP() << "the pasting process";
  Object object = CreateObject();
  LoadRecord(*object, SampleSettings(*object));
  int status = -1;
  WithSheet(*object, [&](Sheet& sheet) {
    Click(sheet.ButtonLabelled("Copy"));
    EXPECT_TRUE(sheet.ButtonLabelled("Paste")->IsEnabled());
    std::string filter = "--gtest_filter=PropertySheet.PastedInAnotherProcess";
    std::string program = "/proc/self/exe";
    char* argv[] = {program.data(), filter.data(), nullptr};
    setenv(kPasteChild, "1", 1);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ);
    unsetenv(kPasteChild);
    ASSERT_EQ(spawned, 0);
    EXPECT_TRUE(gui_test::WaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 90000));
    Click(Button(sheet.dialog, "Cancel"));
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(PropertySheet, PastedInAnotherProcess) {
  if (!std::getenv(kPasteChild)) GTEST_SKIP() << "run by CopiedMenuPastesInAnotherProcess";
  Object object = CreateObject();
  WithSheet(*object, [](Sheet& sheet) {
    EXPECT_EQ(sheet.Menu(), "Home About Services Products Portfolio Contact Privacy Policy");
    wxButton* paste = sheet.ButtonLabelled("Paste");
    ASSERT_TRUE(paste->IsEnabled());
    Click(paste);
    EXPECT_EQ(sheet.Menu(), "Alpha Beta Gamma");
    Click(Button(sheet.dialog, "OK"));
  });
  const CMenuSettings pasted = StoredSettings(*object);
  ASSERT_EQ(pasted.m_MenuItems.GetSize(), 3);
  const char16_t* texts[] = {u"Alpha", u"Beta", u"Gamma"};
  for (int i = 0; i < 3; ++i) {
    const CMenuItem& item = pasted.m_MenuItems[i];
    EXPECT_EQ(item.m_strText, texts[i]);
    EXPECT_EQ(item.m_strTextCopy, texts[i]);
    EXPECT_EQ(item.m_strUrl, std::u16string(u"https://example.com/") + texts[i]);
    EXPECT_EQ(item.m_strIcon, u"home");
    EXPECT_EQ(item.m_clrBlock, 0x0000FFu);
    EXPECT_TRUE(item.m_Children.IsEmpty());
  }
}

}  // namespace
