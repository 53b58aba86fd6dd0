// The links of all menu items, numbered over the whole tree, and their published form.
#include "core/corvano_extension.h"
#include "model/published_links.h"
#include "torrelux/text.h"

int CCorvanoExtension::GetURLCountMenu(const CMenuItem& item) {
  int count = item.m_Children.GetSize();
  for (const CMenuItem& child : item.m_Children) count += GetURLCountMenu(child);
  return count;
}

void CCorvanoExtension::ItemsChanged() { m_linkIndex.reset(); }

const std::vector<CMenuItem*>& CCorvanoExtension::LinkIndex() {
  // A top-level array replaced or resized without ItemsChanged is caught as well: assigning
  // an item array always gives it new storage.
  const CMenuItem* top = m_MenuItems.IsEmpty() ? nullptr : &m_MenuItems[0];
  if (!m_linkIndex || m_linkIndex->top != top || m_linkIndex->topCount != m_MenuItems.GetSize())
    m_linkIndex = CLinkIndex{ItemsInLinkOrder(m_MenuItems), top, m_MenuItems.GetSize()};
  return m_linkIndex->items;
}

int CCorvanoExtension::GetURLCount() { return static_cast<int>(LinkIndex().size()); }

CMenuItem* CCorvanoExtension::FindMenuItem(int index) {
  const std::vector<CMenuItem*>& items = LinkIndex();
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : nullptr;
}

std::u16string CCorvanoExtension::GetURL(int index) {
  const CMenuItem* item = FindMenuItem(index);
  return item ? item->m_strUrl : std::u16string();
}

void CCorvanoExtension::SetURL(int index, const char16_t* url) {
  if (CMenuItem* item = FindMenuItem(index)) item->m_strUrl = torrelux::FromPointer(url);
}

std::u16string CCorvanoExtension::GetRealURL(const std::u16string& link) { return PublishedLink(m_PublishFolders, link); }
