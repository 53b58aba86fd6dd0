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

void CXmlElementStore::Clear() {
  for (Block& block : m_blocks) {
    std::destroy_n(block.elements, block.used);
    std::allocator<CXmlElement>().deallocate(block.elements, block.capacity);
  }
  m_blocks.clear();
}
