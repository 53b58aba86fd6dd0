#include <gtest/gtest.h>

#include "tests/controls/rect_compare.h"

#include <string>
#include <vector>

#include "controls/color_popup_layout.h"
#include "controls/color_popup_state.h"
#include "controls/color_table.h"

namespace {

constexpr int kCustom = CColorPopupState::kCustomBox;
constexpr int kNone = CColorPopupState::kNoCell;
using Key = ColorPopupKey;

TEST(ColorPopupKeys, ArrowTargetsAtEveryEdge) {
  struct Case {
    int hot;
    Key key;
    int target;
  } const kCases[] = {
      // No hot cell: every arrow goes to the custom box.
      {kNone, Key::Left, kCustom}, {kNone, Key::Up, kCustom}, {kNone, Key::Right, kCustom}, {kNone, Key::Down, kCustom},
      // From the custom box.
      {kCustom, Key::Left, 139}, {kCustom, Key::Up, 139}, {kCustom, Key::Right, 0}, {kCustom, Key::Down, 0},
      // Left wraps to the end of the row above, and from cell 0 to the custom box.
      {5, Key::Left, 4}, {14, Key::Left, 13}, {0, Key::Left, kCustom}, {126, Key::Left, 125},
      // Up from the top row goes to the custom box.
      {15, Key::Up, 1}, {13, Key::Up, kCustom}, {0, Key::Up, kCustom},
      // Right wraps to the next row, and from the last cell to the custom box.
      {5, Key::Right, 6}, {13, Key::Right, 14}, {138, Key::Right, 139}, {139, Key::Right, kCustom},
      // Down from the bottom row goes to the custom box.
      {5, Key::Down, 19}, {125, Key::Down, 139}, {126, Key::Down, kCustom}, {139, Key::Down, kCustom},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "from " << c.hot << " key " << static_cast<int>(c.key));
    EXPECT_EQ(CColorPopupState::ArrowTarget(c.hot, c.key), c.target);
  }
}

// Records what the popup tells its window and picker, one line per event.
class CRecorder : public IColorPopupEvents {
 public:
  void RedrawCell(int index) override { redrawn.push_back(index); }
  void ColorChanged(COLORREF color) override { Log("change", color); }
  void ColorAccepted(COLORREF color) override { Log("accept", color); }
  void ColorCancelled(COLORREF color) override { Log("cancel", color); }
  std::optional<COLORREF> ChooseColor(COLORREF start) override {
    Log("dialog", start);
    return dialogAnswer;
  }
  void Close() override { log.push_back("close"); }

  void Log(const char* what, COLORREF color) {
    char text[32];
    snprintf(text, sizeof text, "%s %06X", what, color);
    log.emplace_back(text);
  }

  std::vector<std::string> log;
  std::vector<int> redrawn;
  std::optional<COLORREF> dialogAnswer;
};

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kOffTable = 0x123456;
using Log = std::vector<std::string>;

TEST(ColorPopupState, ChosenCellIsTheStartColoursRowOrTheCustomBox) {
  CRecorder events;
  EXPECT_EQ(CColorPopupState(kWhite, events).ChosenIndex(), 126);
  EXPECT_EQ(CColorPopupState(0x000000, events).ChosenIndex(), 0);
  EXPECT_EQ(CColorPopupState(kOffTable, events).ChosenIndex(), kCustom);
  CColorPopupState state(kWhite, events);
  EXPECT_EQ(state.HotIndex(), kNone);
  EXPECT_TRUE(state.IsHighlighted(126));
  EXPECT_FALSE(state.IsHighlighted(0));
  EXPECT_TRUE(events.log.empty());
}

TEST(ColorPopupState, ArrowKeysReportEachHotColour) {
  CRecorder events;
  CColorPopupState state(kWhite, events);
  state.KeyDown(Key::Right);  // to the custom box: reports the start colour
  state.KeyDown(Key::Right);  // to cell 0, Black
  state.KeyDown(Key::Down);   // to cell 14, Dark Slate Gray
  EXPECT_EQ(events.log, (Log{"change FFFFFF", "change 000000", "change 4F4F4F"}));
  EXPECT_EQ(state.HotIndex(), 14);
  EXPECT_EQ(state.CurrentColor(), 0x4F4F4Fu);
  // The old hot cell is drawn again before the new one.
  EXPECT_EQ(events.redrawn, (std::vector<int>{kCustom, kCustom, 0, 0, 14}));
}

TEST(ColorPopupState, TheCustomBoxReportsTheStartColourAndKeepsTheCurrentOne) {
  CRecorder events;
  CColorPopupState state(kWhite, events);
  state.PointerAt(61);  // Red
  state.PointerAt(kCustom);
  EXPECT_EQ(events.log, (Log{"change 0000FF", "change FFFFFF"}));
  EXPECT_EQ(state.CurrentColor(), 0x0000FFu);
}

TEST(ColorPopupState, PointerOverTheHotCellOrNoCellChangesNothing) {
  CRecorder events;
  CColorPopupState state(kWhite, events);
  state.PointerAt(3);
  state.PointerAt(3);
  state.PointerAt(std::nullopt);
  EXPECT_EQ(events.log, (Log{"change 800080"}));
  EXPECT_EQ(state.HotIndex(), 3);
  // An arrow key that lands on the hot cell reports it again.
  state.KeyDown(Key::Right);
  state.KeyDown(Key::Left);
  EXPECT_EQ(events.log.back(), "change 800080");
}

// How the popup ends: every way to accept or cancel, and what the picker hears.
TEST(ColorPopupState, EndingsReportOneResultAndClose) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    std::optional<int> pointer;
    std::optional<bool> buttonUpInside;
    std::optional<COLORREF> dialogAnswer;
    Log tail;  // the events after the hot-cell changes
  } const kCases[] = {
      {"Escape after moves", {Key::Right, Key::Right, Key::Down, Key::Escape}, {}, {}, {}, {"cancel FFFFFF", "close"}},
      {"Enter with no hot cell", {Key::Enter}, {}, {}, {}, {"accept FFFFFF", "close"}},
      {"Space on a cell", {Key::Right, Key::Right, Key::Space}, {}, {}, {}, {"accept 000000", "close"}},
      {"button up in the window, margin included", {}, 3, true, {}, {"accept 800080", "close"}},
      {"button up outside", {}, 3, false, {}, {"cancel FFFFFF", "close"}},
      {"More Colors..., dialog cancelled", {Key::Up, Key::Enter}, {}, {}, {}, {"dialog FFFFFF", "cancel FFFFFF", "close"}},
      {"More Colors..., dialog accepted", {Key::Up, Key::Enter}, {}, {}, 0x00FF00, {"dialog FFFFFF", "accept 00FF00", "close"}},
      {"deactivation", {Key::Down}, {}, {}, {}, {"cancel FFFFFF", "close"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CRecorder events;
    events.dialogAnswer = c.dialogAnswer;
    CColorPopupState state(kWhite, events);
    for (Key key : c.keys) state.KeyDown(key);
    if (c.pointer) state.PointerAt(*c.pointer);
    if (c.buttonUpInside) state.ButtonUp(*c.buttonUpInside);
    if (std::string(c.name) == "deactivation") state.Deactivate();
    ASSERT_GE(events.log.size(), c.tail.size());
    EXPECT_EQ(Log(events.log.end() - c.tail.size(), events.log.end()), c.tail);
    EXPECT_TRUE(state.HasEnded());
    // Nothing after the end reaches the picker.
    const size_t logged = events.log.size();
    state.KeyDown(Key::Escape);
    state.PointerAt(5);
    state.ButtonUp(true);
    EXPECT_EQ(events.log.size(), logged);
  }
}

// Losing activation while the colour dialog is open: the popup cancels but stays, and the
// dialog's end gives the picker its result.
class CDeactivatingRecorder : public CRecorder {
 public:
  std::optional<COLORREF> ChooseColor(COLORREF start) override {
    CRecorder::ChooseColor(start);
    EXPECT_TRUE(state->IsColorDialogOpen());
    state->Deactivate();
    EXPECT_FALSE(state->HasEnded());
    return 0x0000FF;
  }
  CColorPopupState* state = nullptr;
};

TEST(ColorPopupState, CancelWhileTheDialogIsOpenLeavesTheEndToTheDialog) {
  CDeactivatingRecorder events;
  CColorPopupState state(kWhite, events);
  events.state = &state;
  state.KeyDown(Key::Up);
  state.KeyDown(Key::Enter);
  EXPECT_EQ(events.log, (Log{"change FFFFFF", "dialog FFFFFF", "cancel FFFFFF", "accept 0000FF", "close"}));
}

TEST(ColorPopupLayout, SizesAt96And144Dpi) {
  // A caption 80 x 15 pixels, the edge 2 pixels wide.
  const CColorPopupLayout at96(96, 2, 80, 15, true);
  EXPECT_EQ(at96.BoxSize(), 18);
  EXPECT_EQ(at96.Margin(), 2);
  EXPECT_EQ(at96.Width(), 2 * 2 + 14 * 18);
  EXPECT_EQ(at96.CustomBox(), (RECT{2, 184, 254, 184 + 2 + 15 + 8 + 2}));
  EXPECT_EQ(at96.Height(), 184 + 4 + 2 + 25);
  EXPECT_EQ(at96.CellRect(0), (RECT{2, 2, 20, 20}));
  EXPECT_EQ(at96.CellRect(139), (RECT{2 + 13 * 18, 2 + 9 * 18, 2 + 14 * 18, 2 + 10 * 18}));

  const CColorPopupLayout at144(144, 2, 80, 15, true);
  EXPECT_EQ(at144.BoxSize(), 27);
  EXPECT_EQ(at144.Margin(), 3);
  EXPECT_EQ(at144.Width(), 6 + 14 * 27);
  EXPECT_EQ(at144.CustomBox(), (RECT{3, 276, 381, 276 + 3 + 15 + 12 + 3}));
  EXPECT_EQ(at144.Height(), 276 + 6 + 3 + 30);
  EXPECT_EQ(at144.CellRect(15), (RECT{3 + 27, 3 + 27, 3 + 54, 3 + 54}));
}

TEST(ColorPopupLayout, WideCaptionsAndWideEdges) {
  // A caption wider than the grid widens the window.
  const CColorPopupLayout wide(96, 2, 300, 15, true);
  EXPECT_EQ(wide.Width(), 304);
  EXPECT_EQ(wide.CustomBox().right, 302);
  // Without a caption there is no custom box below the grid.
  const CColorPopupLayout bare(96, 2, 0, 0, false);
  EXPECT_FALSE(bare.HasCustomBox());
  EXPECT_EQ(bare.Height(), 184);
  EXPECT_EQ(bare.HitTest(100, 190), std::nullopt);
  // An edge so wide that the swatch would be under 5 pixels grows the box instead.
  EXPECT_EQ(CColorPopupLayout(96, 6, 0, 0, false).BoxSize(), 2 * 6 + 2 + 5);
}

TEST(ColorPopupLayout, HitTestOfThePointer) {
  const CColorPopupLayout layout(96, 2, 80, 15, true);
  struct Case {
    int x, y;
    std::optional<int> cell;
  } const kCases[] = {
      {2, 2, 0},   {19, 19, 0},    {20, 2, 1},  {0, 0, 0},  // the margin counts as the first cell
      {255, 2, {}}, {2, 181, 126}, {2, 183, {}},            // right margin; below the grid
      {100, 200, kCustom}, {100, 215, {}},  {-30, 5, {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(layout.HitTest(c.x, c.y), c.cell) << "(" << c.x << ", " << c.y << ")";
}

TEST(ColorPopupLayout, PlacementKeepsThePopupOnTheScreen) {
  const RECT screen{0, 0, 1600, 1200};
  EXPECT_EQ(PlaceColorPopup(100, 200, 256, 215, screen, 30), (RECT{100, 200, 356, 415}));
  // Near the right edge: moved left to fit.
  EXPECT_EQ(PlaceColorPopup(1500, 200, 256, 215, screen, 30), (RECT{1344, 200, 1600, 415}));
  // Left of the screen: moved to its left edge.
  EXPECT_EQ(PlaceColorPopup(-20, 200, 256, 215, screen, 30), (RECT{0, 200, 256, 415}));
  // Near the bottom: above the picker.
  EXPECT_EQ(PlaceColorPopup(100, 1100, 256, 215, screen, 30), (RECT{100, 1100 - 245, 356, 1100 - 30}));
}

}  // namespace
