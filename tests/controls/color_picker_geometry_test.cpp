#include "controls/color_picker_geometry.h"

#include <gtest/gtest.h>

#include "tests/controls/rect_compare.h"

namespace {

TEST(ColorPickerGeometry, SizedByTheMetrics) {
  // Edges of 2, thumbs of 17: s = 17. A narrow face widens to 2 x (17 + 2); the height is always
  // s + 2 edges, whatever was asked.
  const CPickerGeometry narrow = PickerGeometry({2, 2, 17, 17}, 20);
  EXPECT_EQ(narrow.width, 38);
  EXPECT_EQ(narrow.height, 21);
  EXPECT_EQ(narrow.arrow, (RECT{38 - 17 - 2, 2, 36, 19}));
  EXPECT_EQ(narrow.swatch, (RECT{3, 3, 38 - 3 - 17, 19}));

  const CPickerGeometry wide = PickerGeometry({2, 2, 17, 17}, 75);
  EXPECT_EQ(wide.width, 75);
  EXPECT_EQ(wide.arrow, (RECT{56, 2, 73, 19}));
  // Wide edges: the arrow is 5 edges wide at least, and the larger side decides.
  const CPickerGeometry edges = PickerGeometry({4, 3, 10, 10}, 0);
  EXPECT_EQ(edges.height, 20 + 6);
  EXPECT_EQ(edges.width, 2 * (20 + 4));
  EXPECT_EQ(edges.arrow.right - edges.arrow.left, 20);
}

}  // namespace
