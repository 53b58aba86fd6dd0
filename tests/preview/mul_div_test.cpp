/*
 * Checks MulDiv against a table of inputs: the rounding, the signs, products wider than 32 bits
 * and the failures that give -1.
 */
#include "preview/mul_div.h"

#include <gtest/gtest.h>

#include <climits>

TEST(MulDiv, RoundsHalfAwayFromZeroWithA64BitProduct) {
  struct Case {
    // A result of -1 can also be a real quotient: -1 * 1 / 2 is -0.5, rounded to -1, while 5 * 7 /
    // 0 gives -1 for want of a denominator.
    int number, numerator, denominator, result;
  } cases[] = {
      {12, 96, 72, 16},
      {1, 1, 2, 1},       {-1, 1, 2, -1},   {1, -1, 2, -1},  {-1, -1, 2, 1},  {1, 1, -2, -1},
      {7, 3, -2, -11},    {5, 1, 3, 2},     {4, 1, 3, 1},    {-5, 1, 3, -2},  {-16, 96, 144, -11},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 62 bits
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MAX, 2, 1, -1},                   // the result does not fit
      {INT_MIN, 1, -1, -1},
      {5, 7, 0, -1},                         // no denominator
      {0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.number << " * " << c.numerator << " / " << c.denominator);
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result);
  }
}
