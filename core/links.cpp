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

CLinkIndex& CCorvanoExtension::LinkIndex() {
  // A top-level array replaced or resized without ItemsChanged is caught as well: assigning
  // an item array always gives it new storage.
  if (!m_linkIndex || !m_linkIndex->IsOf(m_MenuItems)) m_linkIndex.emplace(m_MenuItems);
  return *m_linkIndex;
}

int CCorvanoExtension::GetURLCount() { return LinkIndex().Count(); }

CMenuItem* CCorvanoExtension::FindMenuItem(int index) { return LinkIndex().Item(index); }

std::u16string CCorvanoExtension::GetURL(int index) { return std::u16string(LinkIndex().Link(index)); }

void CCorvanoExtension::SetURL(int index, const char16_t* url) { LinkIndex().SetLink(index, torrelux::FromPointer(url)); }

std::u16string CCorvanoExtension::GetRealURL(const std::u16string& link) { return PublishedLink(m_PublishFolders, link); }
