// Replacing a file so that readers and crashes only ever see the old or the new contents.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Writes `bytes` to a file in the folder of `path`, flushes it to disk, renames it over `path`
// and flushes the folder. On failure the old file is untouched, nothing is left behind, and the
// errno value is returned (0 on success).
int WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
inline int WriteFileAtomically(const std::string& path, std::string_view text) {
  return WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
