#include <algorithm>
#include <type_traits>

#include "parsers/xml_document.h"

static_assert(std::is_trivially_destructible_v<CXmlElement> && std::is_trivially_destructible_v<CXmlAttribute>,
              "the store releases its blocks without destroying what they hold");

namespace {

// Every piece is rounded up to this, so that any piece after it is aligned for any type kept.
constexpr std::size_t kAlignment = alignof(std::max_align_t);
// Blocks double from 4 KB to 64 KB (below the size from which malloc maps memory afresh from
// the system each time), so small documents stay small and large ones allocate rarely.
constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kLargestBlock = 65536;

}  // namespace

void* CXmlElementStore::Allocate(std::size_t bytes) {
  bytes = (bytes + kAlignment - 1) / kAlignment * kAlignment;
  if (bytes > m_nLeft) {
    const std::size_t blockSize = std::min(kFirstBlock << std::min<std::size_t>(m_blocks.size(), 4), kLargestBlock);
    // A piece larger than a quarter block gets a block of its own, so the current one stays.
    const bool ownBlock = bytes > blockSize / 4;
    const std::size_t size = ownBlock ? bytes : blockSize;
    m_blocks.reserve(m_blocks.size() + 1);
    m_blocks.push_back(std::make_unique_for_overwrite<std::max_align_t[]>(size / kAlignment));
    auto* block = reinterpret_cast<std::byte*>(m_blocks.back().get());
    if (ownBlock) return block;
    m_pNext = block;
    m_nLeft = size;
  }
  void* piece = m_pNext;
  m_pNext += bytes;
  m_nLeft -= bytes;
  return piece;
}

CXmlElement* CXmlElementStore::New() { return new (Allocate<CXmlElement>(1)) CXmlElement; }

void CXmlElementStore::Append(CXmlChildren& children, CXmlElement* child) {
  if (children.m_size == children.m_capacity) {
    // A list that outgrows its slots moves to twice as many.
    const std::size_t capacity = children.m_capacity == 0 ? 1 : children.m_capacity * 2;
    CXmlElement** slots = Allocate<CXmlElement*>(capacity);
    std::copy(children.m_data, children.m_data + children.m_size, slots);
    children.m_data = slots;
    children.m_capacity = capacity;
  }
  children.m_data[children.m_size++] = child;
}

CXmlAttributes CXmlElementStore::Keep(const std::vector<CXmlAttribute>& attributes) {
  CXmlAttributes kept;
  if (attributes.empty()) return kept;
  CXmlAttribute* data = Allocate<CXmlAttribute>(attributes.size());
  std::copy(attributes.begin(), attributes.end(), data);
  kept.m_data = data;
  kept.m_size = attributes.size();
  return kept;
}

char16_t* CXmlElementStore::NewChars(std::size_t count) { return Allocate<char16_t>(count); }

std::u16string_view CXmlElementStore::KeepText(std::u16string_view text) {
  char16_t* kept = NewChars(text.size());
  std::copy(text.begin(), text.end(), kept);
  return {kept, text.size()};
}

void CXmlElementStore::Clear() {
  m_blocks.clear();
  m_pNext = nullptr;
  m_nLeft = 0;
}
