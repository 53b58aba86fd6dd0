#include <algorithm>
#include <memory>

#include "parsers/xml_document.h"

CXmlElement* CXmlElementStore::New() {
  if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity) {
    // Blocks double up to 256 elements (some 50 KB, below the size that malloc maps afresh
    // from the system each time), so small documents stay small and large ones allocate rarely.
    const std::size_t capacity = m_blocks.size() < 4 ? std::size_t{16} << m_blocks.size() : 256;
    m_blocks.reserve(m_blocks.size() + 1);
    m_blocks.push_back({std::allocator<CXmlElement>().allocate(capacity), 0, capacity});
  }
  Block& block = m_blocks.back();
  CXmlElement* element = new (block.elements + block.used) CXmlElement;
  ++block.used;
  return element;
}

void CXmlElementStore::Append(CXmlChildren& children, CXmlElement* child) {
  if (children.m_size == children.m_capacity) {
    const std::size_t capacity = children.m_capacity == 0 ? 1 : children.m_capacity * 2;
    CXmlElement** slots = NewSlots(capacity);
    std::copy(children.m_data, children.m_data + children.m_size, slots);
    children.m_data = slots;
    children.m_capacity = capacity;
  }
  children.m_data[children.m_size++] = child;
}

CXmlElement** CXmlElementStore::NewSlots(std::size_t count) {
  // Slot blocks double from 64 to 4096 slots, as element blocks do.
  const std::size_t blockSize = m_slotBlocks.size() < 6 ? std::size_t{64} << m_slotBlocks.size() : 4096;
  m_slotBlocks.reserve(m_slotBlocks.size() + 1);
  if (count > blockSize / 4) {
    // A long list gets a block of its own.
    m_slotBlocks.push_back(std::make_unique_for_overwrite<CXmlElement*[]>(count));
    return m_slotBlocks.back().get();
  }
  if (count > m_nSlotsLeft) {
    m_slotBlocks.push_back(std::make_unique_for_overwrite<CXmlElement*[]>(blockSize));
    m_pNextSlot = m_slotBlocks.back().get();
    m_nSlotsLeft = blockSize;
  }
  CXmlElement** slots = m_pNextSlot;
  m_pNextSlot += count;
  m_nSlotsLeft -= count;
  return slots;
}

void CXmlElementStore::Clear() {
  for (Block& block : m_blocks) {
    std::destroy_n(block.elements, block.used);
    std::allocator<CXmlElement>().deallocate(block.elements, block.capacity);
  }
  m_blocks.clear();
  m_slotBlocks.clear();
  m_nSlotsLeft = 0;
  m_pNextSlot = nullptr;
}
