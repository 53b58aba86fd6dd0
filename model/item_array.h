// CItemArray: an ordered array of records that owns its elements by value. Element access is
// checked, copies are deep, and loading never allocates more records than the stream can hold.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "torrelux/archive.h"
#include "torrelux/exceptions.h"

// Deeper trees than this are refused on loading, so that a damaged record cannot exhaust the
// stack of the recursive record readers, copies and destructors.
constexpr int kMaxItemDepth = 1000;

template <typename Item>
class CItemArray {
 public:
  CItemArray() = default;
  CItemArray(const CItemArray& other) = default;
  // Moves take the elements over without copying them, so that growing an array of items or
  // handing a menu on never copies their subtrees.
  CItemArray(CItemArray&& other) noexcept = default;
  CItemArray& operator=(CItemArray&& other) noexcept = default;
  // Deep assignment. The copy is taken before anything is replaced, so a source that lies
  // inside this array's own subtree is copied whole.
  CItemArray& operator=(const CItemArray& other) {
    if (this == &other) return *this;
    std::vector<Item> copy = other.m_items;
    m_items = std::move(copy);
    return *this;
  }

  int GetSize() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }

  Item& GetAt(int index) { return m_items[CheckedIndex(index)]; }
  const Item& GetAt(int index) const { return m_items[CheckedIndex(index)]; }
  Item& operator[](int index) { return GetAt(index); }
  const Item& operator[](int index) const { return GetAt(index); }

  // Elements beyond `size` are destroyed; new ones are default-constructed.
  void SetSize(int size) { m_items.resize(size < 0 ? 0 : static_cast<size_t>(size)); }
  void RemoveAll() { m_items.clear(); }
  int Add(const Item& item) {
    m_items.push_back(item);
    return GetSize() - 1;
  }
  void InsertAt(int index, const Item& item) {
    if (index != GetSize()) CheckedIndex(index);
    m_items.insert(m_items.begin() + index, item);
  }
  void RemoveAt(int index) { m_items.erase(m_items.begin() + CheckedIndex(index)); }

  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  // Stores the count and each record, or loads them (resizing to the stored count).
  void Serialize(CArchive& ar, int depth = 0) {
    if (ar.IsStoring()) {
      ar.WriteCount(m_items.size());
      for (Item& item : m_items) item.Serialize(ar, depth);
      return;
    }
    if (depth > kMaxItemDepth) throw CArchiveException(CArchiveException::badIndex);
    const uint64_t stored = ar.ReadCount();
    // Every record takes at least Item::kMinStoredBytes, so a count beyond what the bytes left
    // could hold is damage: read as far as the bytes go, then report the end of the data.
    const uint64_t fits = ar.BytesLeft() / Item::kMinStoredBytes;
    const uint64_t count = stored < fits ? stored : fits;
    // Records are added as they are read, so that memory follows the bytes really read: sizing
    // each level to what the bytes left could hold would let nested counts multiply it. Room for
    // a few is taken at once, which holds the whole of most child arrays, so that they are
    // neither grown nor moved; the cap keeps what a damaged record's nesting can take small.
    constexpr uint64_t kRoomAtOnce = 16;
    m_items.clear();
    m_items.reserve(static_cast<size_t>(count < kRoomAtOnce ? count : kRoomAtOnce));
    for (uint64_t i = 0; i < count; ++i) m_items.emplace_back().Serialize(ar, depth);
    // The growth leaves up to as much room again unused; a large menu's many child arrays would
    // hold a quarter of its memory empty. Moving the records into storage of their number costs
    // no copy of their texts.
    if (m_items.capacity() != m_items.size()) m_items.shrink_to_fit();
    if (stored > count) throw CArchiveException(CArchiveException::endOfFile);
  }

 private:
  size_t CheckedIndex(int index) const {
    if (index < 0 || index >= GetSize()) throw CInvalidArgException();
    return static_cast<size_t>(index);
  }

  std::vector<Item> m_items;
};
