// The links of all menu items, numbered over the whole tree, and their published form.
#include "core/corvano_extension.h"
#include "model/published_links.h"
#include "torrelux/text.h"

int CCorvanoExtension::GetURLCountMenu(const CMenuItem& item) {
  int count = item.m_Children.GetSize();
  for (const CMenuItem& child : item.m_Children) count += GetURLCountMenu(child);
  return count;
}

int CCorvanoExtension::GetURLCount() {
  int count = m_MenuItems.GetSize();
  for (const CMenuItem& item : m_MenuItems) count += GetURLCountMenu(item);
  return count;
}

CMenuItem* CCorvanoExtension::GetMenuItem(int index, int& counter, CMenuItem* parent) {
  for (CMenuItem& item : parent ? parent->m_Children : m_MenuItems) {
    if (++counter == index) return &item;
    if (CMenuItem* found = GetMenuItem(index, counter, &item)) return found;
  }
  return nullptr;
}

CMenuItem* CCorvanoExtension::FindMenuItem(int index) {
  int counter = -1;
  return GetMenuItem(index, counter, nullptr);
}

std::u16string CCorvanoExtension::GetURL(int index) {
  const CMenuItem* item = FindMenuItem(index);
  return item ? item->m_strUrl : std::u16string();
}

void CCorvanoExtension::SetURL(int index, const char16_t* url) {
  if (CMenuItem* item = FindMenuItem(index)) item->m_strUrl = torrelux::FromPointer(url);
}

std::u16string CCorvanoExtension::GetRealURL(const std::u16string& link) { return PublishedLink(m_PublishFolders, link); }
