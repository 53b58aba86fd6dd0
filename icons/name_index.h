// An index of the names of a built-in table, for exact lookups of one name at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The row of each name, in an open-addressing table whose slots hold the name's characters
// themselves: a lookup reads one slot, one cache line, where a node-based map reads its bucket,
// its node and the name's text, three lines that a publishing call (which writes megabytes of
// markup between two lookups) has pushed out of the nearer caches.
class CNameIndex {
 public:
  // The names in row order; a name given more than once keeps its first row. Rows from
  // kMaxRows on are not indexed (the built-in tables have some hundreds).
  static constexpr size_t kMaxRows = 0xFFFF;
  explicit CNameIndex(const std::vector<std::u16string_view>& names);

  // The row of `name` (the same characters exactly), or -1.
  int Find(std::u16string_view name) const;

 private:
  // A slot holds names of up to kInlineChars characters itself; longer ones are compared
  // with the text they were given as.
  static constexpr size_t kInlineChars = 28;
  static constexpr uint16_t kEmpty = 0xFFFF;
  struct alignas(64) CSlot {
    uint32_t hash = 0;
    uint16_t row = kEmpty;
    uint16_t length = 0;  // of a name held in `text`
    char16_t text[kInlineChars] = {};
  };
  static_assert(sizeof(CSlot) == 64);

  static uint32_t Hash(std::u16string_view name);
  bool Holds(const CSlot& slot, uint32_t hash, std::u16string_view name) const;

  std::vector<std::u16string_view> m_names;  // by row
  std::unique_ptr<CSlot[]> m_slots;
  size_t m_mask = 0;
};
