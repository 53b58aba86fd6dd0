// What tells a file changed by another program: its identity, size and modification time.
#pragma once

#include <cstdint>
#include <string>

#include "framework/safe_files.h"

struct CFileStamp {
  bool exists = false;
  torrelux::FileId id;
  uint64_t size = 0;
  int64_t modified = 0;  // nanoseconds of the file clock

  bool operator==(const CFileStamp&) const = default;
};

// The stamp of the file at `path` now; `exists` false when there is none.
CFileStamp StampOf(const std::string& path);
