/*
 * Drives the colour picker button and its popup with simulated mouse and keyboard input in real
 * windows. The fixture shows a dialog with two pickers, which logs every picker notification in
 * order of arrival, and the tests compare that log, the chosen colour and the accessible texts.
 * Input passes through the event loop, so after a key or click they pump events or wait for a
 * condition before checking. Further cases cover placement at the screen edge, data exchange with
 * variables, and Escape inside a modal dialog.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "controls/color_picker.h"
#include "controls/color_popup.h"
#include "controls/color_table.h"
#include "tests/gui/support/gui_test.h"

namespace {

constexpr int kTextColorId = 149;
constexpr int kHoverColorId = 151;
// A COLORREF has red in its lowest byte and blue in its third: 0x0000FF is red and 0x00FF0000 is
// blue.
constexpr COLORREF kWhite = 0xFFFFFF;

struct CNotice {
  ColorPickNotification code;
  COLORREF color;
  int id;
  // Lets whole lists of notices be compared at once, order included.
  bool operator==(const CNotice&) const = default;
};

// Found by the test library through the argument's type, so a failed comparison prints readable
// notices instead of raw bytes.
void PrintTo(const CNotice& n, std::ostream* os) { *os << n.code << " " << std::hex << n.color << std::dec << " id " << n.id; }

// A Style page's two colour fields, each after its label.
class CColorDialog : public wxDialog {
 public:
  CColorDialog() : wxDialog(nullptr, wxID_ANY, "Style") {
    auto* grid = new wxFlexGridSizer(2, wxSizerFlags::GetDefaultBorder(), wxSizerFlags::GetDefaultBorder());
    grid->Add(new wxStaticText(this, wxID_ANY, "&Text colour:"), wxSizerFlags().CenterVertical());
    text = new CColorPicker(this, kTextColorId);
    grid->Add(text);
    grid->Add(new wxStaticText(this, wxID_ANY, "Text &hover colour:"), wxSizerFlags().CenterVertical());
    hover = new CColorPicker(this, kHoverColorId);
    grid->Add(hover);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, wxSizerFlags().DoubleBorder());
    SetSizerAndFit(sizer);
    // One handler serves all five event types, so a single list keeps the order between different
    // kinds, such as close-up before accept.
    for (const auto* type : {&EVT_COLORPICK_CHANGE, &EVT_COLORPICK_DROPDOWN, &EVT_COLORPICK_CLOSEUP,
                             &EVT_COLORPICK_ACCEPT, &EVT_COLORPICK_CANCEL})
      Bind(*type, [this](CColorPickerEvent& e) { notices.push_back({e.GetNotification(), e.GetColor(), e.GetId()}); });
    // A picker's click would travel up to the dialog as an ordinary button event; the count shows
    // whether any got through.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++buttonClicks; });
  }
  CColorPicker* text;
  CColorPicker* hover;
  std::vector<CNotice> notices;
  int buttonClicks = 0;
};

// The colour of the picker's face in the middle of its swatch.
wxColour SwatchColour(CColorPicker* picker) {
  const wxImage face = picker->GetBitmap().ConvertToImage();
  const RECT& s = picker->Geometry().swatch;
  // The geometry is in logical units while the bitmap may have more pixels: a face 40 wide drawn
  // 80 pixels wide gives a scale of 2, and the swatch's centre is multiplied by it.
  const int scale = static_cast<int>(face.GetWidth() / picker->Geometry().width);
  const int x = (s.left + s.right) / 2 * scale, y = (s.top + s.bottom) / 2 * scale;
  return wxColour(face.GetRed(x, y), face.GetGreen(x, y), face.GetBlue(x, y));
}

class ColorPickerTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dialog = new CColorDialog();
    m_dialog->text->SetColor(kWhite);
    // Key presses go to whatever has the focus, so no test starts before the picker really has it.
    ASSERT_TRUE(gui_test::ShowAndFocus(m_dialog->text));
    ASSERT_TRUE(gui_test::WaitFor([&] { return m_dialog->text->HasFocus(); }));
  }
  // The dialog is deleted later from the event loop; pumping lets that finish before the next
  // test.
  void TearDown() override { m_dialog->Destroy(); gui_test::Pump(); }

  CColorPopup* OpenByClick() {
    // The button counts a click only after the pointer has entered it: the pointer comes from
    // outside, in steps, as a hand moves it.
    const wxPoint centre = gui_test::ScreenCentre(m_dialog->text);
    // Each step is half the button's height. For a height of 30 the pointer stands 60, 45, 30, 15
    // and then 0 above the centre, and events are pumped at each stop so the button sees it
    // arrive.
    for (int step = 4; step >= 0; --step) {
      m_input.MouseMove(centre - wxPoint(0, step * m_dialog->text->GetSize().y / 2));
      gui_test::Pump();
    }
    m_input.MouseClick();
    if (!gui_test::WaitFor([&] { return m_dialog->text->IsPopupOpen(); })) return nullptr;
    CColorPopup* popup = m_dialog->text->GetPopup();
    // The popup is ready only once it has captured the mouse; input sent earlier could go
    // elsewhere.
    gui_test::WaitFor([&] { return popup->IsShownOnScreen() && popup->HasCapture(); });
    gui_test::Pump(100);
    return popup;
  }
  void Press(int key) {
    m_input.Char(key);
    gui_test::Pump();
  }
  bool Closed() {
    return gui_test::WaitFor([&] { return !m_dialog->text->IsPopupOpen(); });
  }
  // The notices from the first of `code` on.
  std::vector<CNotice> From(ColorPickNotification code) {
    // If no notice has that code, the search ends at the end of the list and the result is empty.
    auto first = std::find_if(m_dialog->notices.begin(), m_dialog->notices.end(), [&](const CNotice& n) { return n.code == code; });
    return std::vector<CNotice>(first, m_dialog->notices.end());
  }

  // A plain pointer, because the window is released through Destroy and not by delete.
  CColorDialog* m_dialog = nullptr;
  wxUIActionSimulator m_input;
};

TEST_F(ColorPickerTest, FaceShowsTheColourAndScreenReadersItsName) {
  EXPECT_EQ(SwatchColour(m_dialog->text), *wxWHITE);
  // A picker starts with the button face colour; a disabled one paints the face whatever its colour.
  EXPECT_EQ(m_dialog->hover->GetColor(), FromWxColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  m_dialog->hover->SetColor(0x0000FF);
  EXPECT_EQ(SwatchColour(m_dialog->hover), *wxRED);
  m_dialog->hover->Disable();
  EXPECT_EQ(SwatchColour(m_dialog->hover), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  // With no colour set, even an enabled picker shows the button face.
  m_dialog->hover->SetColor(kNoColor);
  m_dialog->hover->Enable();
  EXPECT_EQ(SwatchColour(m_dialog->hover), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));

  // Sized by the metrics: at least 2 x (arrow + edge) wide, arrow + 2 edges high.
  const CPickerGeometry& g = m_dialog->text->Geometry();
  // The arrow's top offset equals the edge width, so it serves as the edge in both checks. With an
  // edge of 3 and an arrow 10 high, the arrow runs from 3 to 13 and the height is 13 + 3 = 16.
  EXPECT_GE(g.width, 2 * (g.arrow.right - g.arrow.left + g.arrow.top));
  EXPECT_EQ(g.height, g.arrow.bottom + g.arrow.top);

  AtkObject* accessible = gtk_widget_get_accessible(m_dialog->text->GetHandle());
  EXPECT_STREQ(atk_object_get_name(accessible), "Text colour:");
  EXPECT_STREQ(atk_object_get_description(accessible), "#FFFFFF");
  EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_PUSH_BUTTON);
  // This picker still has no colour from the step above, and says so in words instead of a hex
  // value.
  EXPECT_STREQ(atk_object_get_description(gtk_widget_get_accessible(m_dialog->hover->GetHandle())), "no colour");
  gui_test::SaveScreenshot(m_dialog, "pickers");
}

TEST_F(ColorPickerTest, ArrowKeysAndEnterPickAColour) {
  CColorPopup* popup = OpenByClick();
  ASSERT_TRUE(popup);
  // Opening is the first thing reported, still with the old colour.
  EXPECT_EQ(m_dialog->notices.front(), (CNotice{COLORPICK_DROPDOWN, kWhite, kTextColorId}));
  // The click opened the popup and must not also reach the dialog as a button press.
  EXPECT_EQ(m_dialog->buttonClicks, 0);
  // White's cell, chosen from the picker's current colour; the key moves below start there.
  EXPECT_EQ(popup->State().ChosenIndex(), 126);
  // The popup opens at the picker's bottom-left corner.
  EXPECT_EQ(popup->GetScreenPosition().x, m_dialog->text->GetScreenRect().GetLeft());
  EXPECT_GE(popup->GetScreenPosition().y, m_dialog->text->GetScreenRect().GetBottom());
  Press(WXK_RIGHT);  // the custom box
  Press(WXK_RIGHT);  // Black
  Press(WXK_DOWN);   // Dark Slate Gray
  ASSERT_TRUE(gui_test::WaitFor([&] { return popup->State().HotIndex() == 14; }));
  // A screen reader hears the highlighted cell.
  EXPECT_STREQ(atk_object_get_description(gtk_widget_get_accessible(m_dialog->text->GetHandle())),
               "Dark Slate Gray, #4F4F4F");
  gui_test::SaveScreenshot(popup, "popup_keys");
  Press(WXK_RETURN);
  ASSERT_TRUE(Closed());
  // Each of the three moves reports a change, the first still white because the custom box holds
  // that colour. Then the close-up comes before the accept, both with the final colour.
  EXPECT_EQ(From(COLORPICK_CHANGE), (std::vector<CNotice>{{COLORPICK_CHANGE, kWhite, kTextColorId},
                                                           {COLORPICK_CHANGE, 0x000000, kTextColorId},
                                                           {COLORPICK_CHANGE, 0x4F4F4F, kTextColorId},
                                                           {COLORPICK_CLOSEUP, 0x4F4F4F, kTextColorId},
                                                           {COLORPICK_ACCEPT, 0x4F4F4F, kTextColorId}}));
  EXPECT_EQ(m_dialog->text->GetColor(), 0x4F4F4Fu);
  // Once the popup is closed the description returns to the picker's own colour, without the
  // cell's name.
  EXPECT_STREQ(atk_object_get_description(gtk_widget_get_accessible(m_dialog->text->GetHandle())), "#4F4F4F");
}

TEST_F(ColorPickerTest, EscapeAfterMovesKeepsTheColour) {
  ASSERT_TRUE(OpenByClick());
  Press(WXK_DOWN);
  Press(WXK_DOWN);
  Press(WXK_ESCAPE);
  ASSERT_TRUE(Closed());
  // The moves changed the colour for a while, but the close-up already carries white again: the
  // old colour is restored before the notices of the end are sent.
  EXPECT_EQ(From(COLORPICK_CLOSEUP), (std::vector<CNotice>{{COLORPICK_CLOSEUP, kWhite, kTextColorId},
                                                            {COLORPICK_CANCEL, kWhite, kTextColorId}}));
  EXPECT_EQ(m_dialog->text->GetColor(), kWhite);
  // The dialog stays: Escape went to the popup, not to the dialog.
  EXPECT_TRUE(m_dialog->IsShown());
}

TEST_F(ColorPickerTest, ClickOnACellAcceptsItAndClickOutsideCancels) {
  CColorPopup* popup = OpenByClick();
  ASSERT_TRUE(popup);
  // Cell 61 is Red. The pointer goes to the middle of its rectangle, converted from popup to
  // screen coordinates.
  const RECT red = popup->PopupLayout().CellRect(61);
  m_input.MouseMove(popup->ClientToScreen(wxPoint((red.left + red.right) / 2, (red.top + red.bottom) / 2)));
  // The highlight must have followed the pointer before the click, which accepts the cell.
  ASSERT_TRUE(gui_test::WaitFor([&] { return popup->State().HotIndex() == 61; }));
  EXPECT_EQ(popup->GetToolTipText(), "Red");
  gui_test::SaveScreenshot(popup, "popup_hot");
  m_input.MouseClick();
  ASSERT_TRUE(Closed());
  EXPECT_EQ(m_dialog->text->GetColor(), 0x0000FFu);

  // The click went to the popup; the keyboard stays with the picker, which opens again from it.
  EXPECT_TRUE(m_dialog->text->HasFocus());
  // Drops the notices of the first round, so the list now holds only those of the second.
  m_dialog->notices.clear();
  Press(WXK_SPACE);
  ASSERT_TRUE(gui_test::WaitFor([&] { return m_dialog->text->IsPopupOpen(); }));
  // A click outside reaches the popup only while it has the mouse captured.
  ASSERT_TRUE(gui_test::WaitFor([&] { return m_dialog->text->GetPopup()->HasCapture(); }));
  m_input.MouseMove(m_dialog->GetScreenRect().GetTopRight() + wxPoint(50, 0));
  gui_test::Pump();
  m_input.MouseClick();
  ASSERT_TRUE(Closed());
  // Cancelling goes back to the red accepted in the first round, not to the white the test began
  // with.
  EXPECT_EQ(m_dialog->notices.back(), (CNotice{COLORPICK_CANCEL, 0x0000FF, kTextColorId}));
  EXPECT_EQ(m_dialog->text->GetColor(), 0x0000FFu);
}

TEST_F(ColorPickerTest, MoreColorsCancelledKeepsTheColour) {
  ASSERT_TRUE(OpenByClick());
  Press(WXK_UP);  // the custom box
  // Return on the custom box opens the modal colour dialog. The macro answers it with Cancel in
  // the user's place, so the test does not block, and fails if no such dialog appears.
  wxTEST_DIALOG(Press(WXK_RETURN), wxExpectDismissableModal<wxColourDialog>(wxID_CANCEL));
  ASSERT_TRUE(Closed());
  // Cancelling the inner dialog cancels the whole pick and does not return to the open popup.
  EXPECT_EQ(m_dialog->notices.back(), (CNotice{COLORPICK_CANCEL, kWhite, kTextColorId}));
  EXPECT_EQ(m_dialog->text->GetColor(), kWhite);
}

TEST_F(ColorPickerTest, PopupStaysOnTheScreen) {
  const wxSize screen = wxGetDisplaySize();
  // In the bottom-right corner: no room below the picker nor right of it for the popup.
  m_dialog->Move(screen.x - m_dialog->GetSize().x, screen.y - m_dialog->GetSize().y);
  // The window manager may carry out the move later, so the position is awaited.
  ASSERT_TRUE(gui_test::WaitFor([&] { return m_dialog->GetScreenPosition().x > screen.x / 2; }));
  // A precondition: if 256 units to the right of the picker still fitted on the screen, the
  // placement checks would prove nothing.
  ASSERT_GT(m_dialog->text->GetScreenRect().GetLeft() + 256, screen.x);
  CColorPopup* popup = OpenByClick();
  ASSERT_TRUE(popup);
  const wxRect placed = popup->GetScreenRect();
  // The right edge is inclusive: on a screen 1920 wide the last column is 1919.
  EXPECT_EQ(placed.GetRight(), screen.x - 1);
  // With no room below, the popup stands wholly above the picker.
  EXPECT_LT(placed.GetBottom(), m_dialog->text->GetScreenRect().GetTop());
  Press(WXK_ESCAPE);
  ASSERT_TRUE(Closed());
}

TEST_F(ColorPickerTest, DataExchangeLoadsAndSaves) {
  COLORREF value = 0x00FF0000;  // blue
  // The last argument gives the direction: false loads the variable into the control, true saves
  // the control into the variable.
  DDX_Color(m_dialog, kTextColorId, value, false);
  EXPECT_EQ(SwatchColour(m_dialog->text), *wxBLUE);
  // Cleared so that the blue checked below can only have come from the control.
  value = 0;
  DDX_Color(m_dialog, kTextColorId, value, true);
  EXPECT_EQ(value, 0x00FF0000u);
  // A validator does the same in the dialog's transfer.
  COLORREF hover = 0x00FF00;
  // The window keeps its own clone of the validator, but the clone still points at this variable,
  // which must therefore outlive the transfers.
  m_dialog->hover->SetValidator(CColorValidator(&hover));
  m_dialog->TransferDataToWindow();
  EXPECT_EQ(m_dialog->hover->GetColor(), 0x00FF00u);
  m_dialog->hover->SetColor(0x123456);
  m_dialog->TransferDataFromWindow();
  EXPECT_EQ(hover, 0x123456u);
}

}  // namespace

namespace {

// In a modal dialog with a Cancel button, Escape first closes the popup and leaves the dialog
// open; the next Escape cancels the dialog.
TEST(ColorPickerInModalDialog, EscapeClosesThePopupBeforeTheDialog) {
  wxDialog dialog(nullptr, wxID_ANY, "Style");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(&dialog, wxID_ANY, "&Text colour:"));
  auto* picker = new CColorPicker(&dialog, kTextColorId);
  sizer->Add(picker);
  sizer->Add(dialog.CreateButtonSizer(wxOK | wxCANCEL));
  dialog.SetSizerAndFit(sizer);
  bool popupCancelled = false, openAfterPopup = false;
  dialog.Bind(EVT_COLORPICK_CANCEL, [&](CColorPickerEvent&) { popupCancelled = true; });
  // ShowModal blocks, so the steps are queued to run inside its event loop. They use the local
  // variables by reference, which stay alive until ShowModal returns.
  dialog.CallAfter([&] {
    wxUIActionSimulator keys;
    if (gui_test::ShowAndFocus(picker)) {
      picker->OpenPopup();
      keys.Char(WXK_ESCAPE);
      // The second Escape must wait for this: sent while the popup was still open, it would not
      // test the dialog's own handling.
      gui_test::WaitFor([&] { return popupCancelled; });
      openAfterPopup = dialog.IsShown();
      keys.Char(WXK_ESCAPE);
      gui_test::WaitFor([&] { return !dialog.IsModal(); });
    }
    // However the test went, the dialog ends.
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  });
  const int result = dialog.ShowModal();
  EXPECT_TRUE(popupCancelled);
  EXPECT_TRUE(openAfterPopup);
  // The forced end uses wxID_ABORT, so wxID_CANCEL proves that the second Escape closed the
  // dialog.
  EXPECT_EQ(result, wxID_CANCEL);
}

}  // namespace
