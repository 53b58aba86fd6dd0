#include "model/link_order.h"

namespace {

const CMenuItem* First(const CMenuItemArray& items) { return items.IsEmpty() ? nullptr : &items[0]; }

}  // namespace

CLinkIndex::CLinkIndex(CMenuItemArray& items) : m_top(First(items)), m_topCount(items.GetSize()) {
  Collect(items);
  m_links.shrink_to_fit();
  m_texts.shrink_to_fit();
  m_currentLength = m_texts.size();
}

void CLinkIndex::Collect(CMenuItemArray& items) {
  for (CMenuItem& item : items) {
    m_links.push_back({&item, m_texts.size(), item.m_strUrl.size()});
    m_texts += item.m_strUrl;
    Collect(item.m_Children);
  }
}

CMenuItem* CLinkIndex::Item(int index) const {
  return index >= 0 && index < Count() ? m_links[static_cast<size_t>(index)].item : nullptr;
}

std::u16string_view CLinkIndex::Link(int index) const {
  if (index < 0 || index >= Count()) return {};
  const CLink& link = m_links[static_cast<size_t>(index)];
  return std::u16string_view(m_texts).substr(link.offset, link.length);
}

void CLinkIndex::SetLink(int index, std::u16string link) {
  if (index < 0 || index >= Count()) return;
  CLink& entry = m_links[static_cast<size_t>(index)];
  m_currentLength = m_currentLength - entry.length + link.size();
  entry.offset = m_texts.size();
  entry.length = link.size();
  m_texts += link;
  entry.item->m_strUrl = std::move(link);
  // The replaced texts are dropped once they outweigh the current ones and a character per
  // link: the buffer stays within about twice its needed size, and the copying costs no more
  // than the replaced texts that led to it.
  if (m_texts.size() - m_currentLength > m_currentLength + m_links.size()) Compact();
}

void CLinkIndex::Compact() {
  std::u16string texts;
  texts.reserve(m_currentLength);
  for (CLink& link : m_links) {
    const size_t offset = texts.size();
    texts.append(m_texts, link.offset, link.length);
    link.offset = offset;
  }
  m_texts = std::move(texts);
}

bool CLinkIndex::IsOf(const CMenuItemArray& items) const {
  return m_top == First(items) && m_topCount == items.GetSize();
}

