#include "controls/resize_layout.h"

#include <gtest/gtest.h>

#include "tests/controls/rect_compare.h"

namespace {

// A page list that stretches with the dialog and two buttons that keep to the bottom-right
// corner, grown by 40 x 30.
TEST(ResizeLayout, GrowingMovesAndStretchesByTheFlags) {
  struct Case {
    uint32_t flags;
    RECT expected;
  } const kCases[] = {
      {RESIZE_SIZE_X | RESIZE_SIZE_Y, {10, 20, 150, 230}},
      {RESIZE_MOVE_X | RESIZE_MOVE_Y, {50, 50, 150, 230}},
      {RESIZE_MOVE_X | RESIZE_MOVE_Y | RESIZE_REPAINT, {50, 50, 150, 230}},
      {RESIZE_SIZE_X, {10, 20, 150, 200}},
      {RESIZE_MOVE_Y, {10, 50, 110, 230}},
      {RESIZE_REPAINT, {10, 20, 110, 200}},
      {0, {10, 20, 110, 200}},
  };
  const RECT recorded{10, 20, 110, 200};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags);
    EXPECT_EQ(ResizedRect({1006, c.flags, recorded}, recorded, 40, 30), c.expected);
  }
}

// Edges that no flag moves stay where the control is now, not where it was recorded; moved
// edges are computed from the record, so repeated size changes do not add up.
TEST(ResizeLayout, UnflaggedEdgesKeepThePresentPlace) {
  const AfxResizeData record{1, RESIZE_SIZE_X, {10, 20, 110, 200}};
  const RECT present{12, 25, 300, 210};
  EXPECT_EQ(ResizedRect(record, present, 40, 30), (RECT{12, 25, 150, 210}));
  EXPECT_EQ(ResizedRect(record, ResizedRect(record, present, 40, 30), 40, 30), (RECT{12, 25, 150, 210}));
  // Shrinking back below the start moves the other way.
  EXPECT_EQ(ResizedRect(record, present, -5, 0), (RECT{12, 25, 105, 210}));
}

TEST(ResizeLayout, ResetForgetsRecordsAndMinimum) {
  CResizeLayout layout;
  layout.Reset(300, 200);
  layout.Record(1, RESIZE_MOVE_X, {1, 2, 3, 4});
  layout.SetMinTrackSize(320, 240);
  EXPECT_TRUE(layout.HasMinTrackSize());
  EXPECT_EQ(layout.DeltaX(340), 40);
  EXPECT_EQ(layout.DeltaY(230), 30);
  layout.Reset(10, 20);
  EXPECT_TRUE(layout.Records().empty());
  EXPECT_FALSE(layout.HasMinTrackSize());
  EXPECT_EQ(layout.MinTrackWidth(), -1);
  EXPECT_EQ(layout.StartWidth(), 10);
}

// The map of a page picker; control 1006 is missing from this dialog.
TEST(ResizeLayout, RecordsTheMapsControlsThatExist) {
  constexpr ResizeMapEntry kMap[] = {
      {1006, RESIZE_SIZE_X | RESIZE_SIZE_Y}, {1, RESIZE_MOVE_X | RESIZE_MOVE_Y}, {2, RESIZE_MOVE_X | RESIZE_MOVE_Y}, kResizeMapEnd,
      {3, RESIZE_MOVE_X}};
  CResizeLayout layout;
  layout.Reset(300, 200);
  RecordResizeMap(layout, kMap, [](int32_t id) -> std::optional<RECT> {
    if (id == 1006) return std::nullopt;
    return RECT{id, id, id + 10, id + 10};
  });
  ASSERT_EQ(layout.Records().size(), 2u);
  EXPECT_EQ(layout.Records()[0].id, 1);
  EXPECT_EQ(layout.Records()[1].id, 2);
  EXPECT_EQ(layout.Records()[1].rect, (RECT{2, 2, 12, 12}));
}

TEST(ResizeLayout, MapWithOnlyTheEndRecordsNothing) {
  constexpr ResizeMapEntry kMap[] = {kResizeMapEnd};
  CResizeLayout layout;
  int asked = 0;
  RecordResizeMap(layout, kMap, [&](int32_t) -> std::optional<RECT> { return ++asked, RECT{}; });
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(layout.Records().empty());
}

}  // namespace
