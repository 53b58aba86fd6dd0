/*
 * Checks two ways of fitting pixel sizes to a resolution: lengths scaled by dpi / 96 and rounded,
 * and icon sizes that change in steps.
 */
#include "framework/dpi_scale.h"

#include <gtest/gtest.h>

namespace {

struct ScaledCase {
  int dpi;
  int length;
  int scaled;
};

// 100 dpi is below the 1.1 threshold and keeps every length; 120 dpi rounds 22.5 up.
constexpr ScaledCase kScaled[] = {
    {96, 18, 18}, {96, 1, 1},   {100, 18, 18}, {100, 24, 24}, {105, 7, 7},   {120, 18, 23},
    {144, 18, 27}, {144, 2, 3}, {144, 24, 36}, {144, 5, 8},   {192, 18, 36}, {192, 24, 48},
    {72, 18, 18}, {288, 2, 6},
};

TEST(DpiScale, LengthsAtEachResolution) {
  for (const ScaledCase& c : kScaled) {
    SCOPED_TRACE(testing::Message() << c.length << " at " << c.dpi << " dpi");
    EXPECT_EQ(torrelux::Scaled(c.length, c.dpi), c.scaled);
  }
}

TEST(DpiScale, ListIconSizeSteps) {
  // Only 96 dpi itself gives 16: 72 gives 24 just as 97 to 191 do, and 32 starts at 192.
  constexpr struct {
    int dpi;
    int size;
  } kSizes[] = {{96, 16}, {72, 24}, {97, 24}, {100, 24}, {144, 24}, {191, 24}, {192, 32}, {288, 32}};
  for (const auto& c : kSizes) EXPECT_EQ(torrelux::ListIconSize(c.dpi), c.size) << c.dpi << " dpi";
}

}  // namespace
