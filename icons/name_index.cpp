/*
 * Finds the row of a name with an open-addressing hash table, filled in the constructor and only
 * read afterwards. Insertion and lookup follow the same probe path: from the slot given by the
 * hash's low bits, one step at a time with wrap-round, to an empty slot or, in a lookup, a match.
 */
#include "icons/name_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr uint64_t kMultiplier = 0xff51afd7ed558ccdu;

// Multiplication carries differences only upwards, so the shift folds the high half back into the
// low bits that choose the slot.
uint64_t Mix(uint64_t hash, uint64_t chunk) {
  hash = (hash ^ chunk) * kMultiplier;
  return hash ^ (hash >> 32);
}

}  // namespace

CNameIndex::CNameIndex(const std::vector<std::u16string_view>& names) : m_names(names) {
  // Later rows are not indexed: a name found only there gives -1.
  const size_t count = std::min(names.size(), kMaxRows);
  // At most half the slots are taken, so that a probe meets an empty slot soon.
  const size_t slots = std::bit_ceil(2 * count + 2);
  m_slots = std::make_unique<CSlot[]>(slots);
  // The slot count is a power of two, so masking wraps the index: 5 names give 16 slots and mask
  // 15.
  m_mask = slots - 1;
  for (size_t row = 0; row < count; ++row) {
    const std::u16string_view name = names[row];
    if (Find(name) >= 0) continue;  // the first row of a name decides
    const uint32_t hash = Hash(name);
    size_t i = hash & m_mask;
    while (m_slots[i].row != kEmpty) i = (i + 1) & m_mask;
    CSlot& slot = m_slots[i];
    slot.hash = hash;
    slot.row = static_cast<uint16_t>(row);
    if (name.size() <= kInlineChars) {
      slot.length = static_cast<uint16_t>(name.size());
      std::memcpy(slot.text, name.data(), name.size() * sizeof(char16_t));
    }
  }
}

// Four characters at a time, the last few zero-extended.
uint32_t CNameIndex::Hash(std::u16string_view name) {
  uint64_t hash = 0x9E3779B97F4A7C15u ^ name.size();
  const char16_t* p = name.data();
  size_t left = name.size();
  for (; left >= 4; p += 4, left -= 4) {
    uint64_t chunk;
    std::memcpy(&chunk, p, sizeof chunk);
    hash = Mix(hash, chunk);
  }
  if (left > 0) {
    uint64_t chunk = 0;
    for (size_t i = 0; i < left; ++i) chunk |= static_cast<uint64_t>(p[i]) << (16 * i);
    hash = Mix(hash, chunk);
  }
  return static_cast<uint32_t>(hash);
}

bool CNameIndex::Holds(const CSlot& slot, uint32_t hash, std::u16string_view name) const {
  if (slot.hash != hash) return false;
  if (name.size() > kInlineChars) return m_names[slot.row] == name;
  return slot.length == name.size() && std::memcmp(slot.text, name.data(), name.size() * sizeof(char16_t)) == 0;
}

int CNameIndex::Find(std::u16string_view name) const {
  const uint32_t hash = Hash(name);
  for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
    const CSlot& slot = m_slots[i];
    // Slots are never freed, so an empty one proves the name absent.
    if (slot.row == kEmpty) return -1;
    if (Holds(slot, hash, name)) return slot.row;
  }
}
