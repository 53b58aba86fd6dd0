// Large buffers come from heap memory that earlier iterations freed, as in a host that
// publishes more than once, instead of fresh pages from the kernel on every iteration: zeroing
// those is the system's cost, the same for any code that needs that many bytes, and it would
// hide the measured code's own. Include it in one source file of a benchmark program.
#pragma once

#include <malloc.h>

#include <climits>

namespace bench_detail {

inline const bool kHeapKept = [] {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
  return true;
}();

}  // namespace bench_detail
