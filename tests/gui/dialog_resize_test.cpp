/*
 * Checks how a resizable dialog moves and stretches its controls according to a resize map.
 * CPagePickerLike builds the controls and hands its map over through GetResizeMap, and
 * InitResizing is then called on the finished dialog before it is shown. The tests note the
 * controls' rectangles at the starting size, resize from code or by dragging the grip, and compare
 * the new rectangles with the old ones shifted or enlarged by the same amounts.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "controls/dialog_resize.h"
#include "tests/gui/support/gui_test.h"

namespace {

constexpr int kPageListId = 1006;

// A page picker's shape: a list that grows with the dialog, OK and Cancel in the corner.
class CPagePickerLike : public CDialogResize {
 public:
  explicit CPagePickerLike(const ResizeMapEntry* map = nullptr) : CDialogResize(nullptr, wxID_ANY, "Select Page"), m_map(map) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_list = new wxListBox(this, kPageListId, wxDefaultPosition, wxSize(260, 200));
    for (const char* page : {"index.html", "about.html", "products/index.html"}) m_list->Append(page);
    sizer->Add(m_list, wxSizerFlags(1).Expand().Border());
    auto* buttons = new wxStdDialogButtonSizer();
    buttons->AddButton(new wxButton(this, wxID_OK));
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    sizer->Add(buttons, wxSizerFlags().Right().Border());
    // The sizer settles the starting arrangement only; later sizes are expected to follow the map,
    // as the test with an empty map shows when its list stays put.
    SetSizerAndFit(sizer);
  }
  // A null map from the constructor selects the default kMap.
  const ResizeMapEntry* GetResizeMap() const override { return m_map ? m_map : kMap; }

  // Only a pointer to the first entry is handed over, so kResizeMapEnd has to close the table.
  static constexpr ResizeMapEntry kMap[] = {
      {kPageListId, RESIZE_SIZE_X | RESIZE_SIZE_Y},
      {wxID_OK, RESIZE_MOVE_X | RESIZE_MOVE_Y},
      {wxID_CANCEL, RESIZE_MOVE_X | RESIZE_MOVE_Y},
      kResizeMapEnd,
  };
  wxListBox* m_list;

 private:
  const ResizeMapEntry* m_map;
};

// The id must belong to a control in the dialog, since the result of FindWindow is used unchecked.
// The rectangle is relative to the control's parent.
wxRect RectOf(wxWindow* dialog, int id) { return dialog->FindWindow(id)->GetRect(); }

class DialogResizeTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dialog = new CPagePickerLike();
    // The second argument asks for the starting size as the minimum; the test that passes false
    // expects no minimum.
    m_dialog->InitResizing(true, true, wxRESIZE_BORDER | wxCLIP_CHILDREN);
    ASSERT_TRUE(gui_test::ShowAndFocus(m_dialog));
    m_startSize = m_dialog->GetSize();
    // ExpectLaidOutFor relies on this order: list, OK, Cancel, grip. The rectangles are taken once
    // the dialog is shown, when its size is settled.
    m_start = {RectOf(m_dialog, kPageListId), RectOf(m_dialog, wxID_OK), RectOf(m_dialog, wxID_CANCEL),
               RectOf(m_dialog, CDialogResize::kSizeGripId)};
  }
  void TearDown() override { m_dialog->Destroy(); }

  // A new size may take effect only after the window system has answered, so it is waited for.
  bool ResizedBy(int dx, int dy) {
    return gui_test::WaitFor([&] { return m_dialog->GetSize() == m_startSize + wxSize(dx, dy); });
  }
  void ExpectLaidOutFor(int dx, int dy) {
    // The list keeps its corner and grows: 260 x 200 resized by (40, 30) becomes 300 x 230. The
    // other three keep their size and move by the same amounts.
    EXPECT_EQ(RectOf(m_dialog, kPageListId), wxRect(m_start[0].GetPosition(), m_start[0].GetSize() + wxSize(dx, dy)));
    for (int i : {1, 2, 3}) {
      const int id = i == 1 ? wxID_OK : i == 2 ? wxID_CANCEL : CDialogResize::kSizeGripId;
      EXPECT_EQ(RectOf(m_dialog, id), wxRect(m_start[i].GetPosition() + wxPoint(dx, dy), m_start[i].GetSize())) << "control " << id;
    }
  }

  CPagePickerLike* m_dialog = nullptr;
  wxSize m_startSize;
  std::vector<wxRect> m_start;
};

TEST_F(DialogResizeTest, GrowingStretchesTheListAndMovesTheCorner) {
  // wxRect counts its bottom-right pixel as inside, so in a client area 300 pixels wide the grip
  // ends at column 299.
  const wxSize client = m_dialog->GetClientSize();
  EXPECT_EQ(m_dialog->ResizeLayout().StartWidth(), client.x);
  EXPECT_TRUE(m_dialog->HasFlag(wxRESIZE_BORDER));
  // The grip sits in the bottom-right corner.
  EXPECT_EQ(m_start[3].GetBottomRight(), wxPoint(client.x - 1, client.y - 1));
  gui_test::SaveScreenshot(m_dialog, "start");

  m_dialog->SetSize(m_startSize + wxSize(40, 30));
  ASSERT_TRUE(ResizedBy(40, 30));
  gui_test::Pump();
  ExpectLaidOutFor(40, 30);
  gui_test::SaveScreenshot(m_dialog, "grown");
}

TEST_F(DialogResizeTest, CannotBecomeSmallerThanAtStart) {
  EXPECT_EQ(m_dialog->GetMinSize(), m_startSize);
  m_dialog->SetSize(m_startSize - wxSize(50, 50));
  // No change is expected that could be waited for, so a fixed time is given for a wrong one to
  // show.
  gui_test::Pump(200);
  EXPECT_GE(m_dialog->GetSize().x, m_startSize.x);
  EXPECT_GE(m_dialog->GetSize().y, m_startSize.y);
  ExpectLaidOutFor(0, 0);
}

// Dragging the grip with the mouse, as a user resizes the dialog.
TEST_F(DialogResizeTest, DraggingTheGripResizes) {
  wxUIActionSimulator mouse;
  const wxPoint grip = gui_test::ScreenCentre(m_dialog->SizeGrip());
  mouse.MouseMove(grip);
  gui_test::Pump();
  mouse.MouseDown();
  gui_test::Pump();
  mouse.MouseMove(grip + wxPoint(20, 10));
  gui_test::Pump();
  // Both moves are measured from the starting point, so the drag totals (40, 30), not (60, 40).
  mouse.MouseMove(grip + wxPoint(40, 30));
  gui_test::Pump();
  mouse.MouseUp();
  ASSERT_TRUE(ResizedBy(40, 30)) << "size now " << m_dialog->GetSize().x << " x " << m_dialog->GetSize().y;
  gui_test::Pump();
  ExpectLaidOutFor(40, 30);
}

TEST(DialogResize, MapWithOnlyTheEndMovesOnlyTheGrip) {
  constexpr ResizeMapEntry kOnlyEnd[] = {kResizeMapEnd};
  auto* dialog = new CPagePickerLike(kOnlyEnd);
  dialog->InitResizing(true, false, 0);
  ASSERT_TRUE(gui_test::ShowAndFocus(dialog));
  // The single record is the grip's, which is added without an entry in the map.
  ASSERT_EQ(dialog->ResizeLayout().Records().size(), 1u);
  EXPECT_FALSE(dialog->ResizeLayout().HasMinTrackSize());
  const wxRect list = dialog->m_list->GetRect();
  const wxRect grip = dialog->SizeGrip()->GetRect();
  const wxSize start = dialog->GetSize();
  dialog->SetSize(start + wxSize(40, 30));
  ASSERT_TRUE(gui_test::WaitFor([&] { return dialog->GetSize() == start + wxSize(40, 30); }));
  gui_test::Pump();
  EXPECT_EQ(dialog->m_list->GetRect(), list);
  EXPECT_EQ(dialog->SizeGrip()->GetPosition(), grip.GetPosition() + wxPoint(40, 30));
  dialog->Destroy();
}

}  // namespace
