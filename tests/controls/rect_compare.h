// RECT in test assertions: EXPECT_EQ(rect, (RECT{l, t, r, b})) prints both sides.
#pragma once

#include <ostream>

#include "torrelux/types.h"

// In RECT's namespace, where argument-dependent lookup finds them.
inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const RECT& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
