/*
 * Scales in 64 bits, truncating first and then using the remainder to round.
 */
#include "preview/mul_div.h"

#include <cstdint>
#include <limits>

int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const int64_t product = int64_t{number} * numerator;
  const int64_t divisor = denominator;
  int64_t quotient = product / divisor;
  const int64_t remainder = product % divisor;
  // |remainder| < |divisor| <= 2^31, so doubling it cannot overflow.
  const int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  const int64_t magnitude = divisor < 0 ? -divisor : divisor;
  // The direction comes from the operands' signs because the truncated quotient may be 0: -1 * 1 /
  // 2 leaves remainder -1, doubled 2 >= 2, and the result is -1.
  if (twice >= magnitude) quotient += (product < 0) == (divisor < 0) ? 1 : -1;
  if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max()) return -1;
  return static_cast<int>(quotient);
}
