// The links of all menu items, numbered over the whole tree, and their published form.
#include "core/corvano_extension.h"
#include "core/paths.h"
#include "torrelux/text.h"

namespace {

constexpr std::u16string_view kFileScheme = u"file://";

}  // namespace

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

std::u16string CCorvanoExtension::GetRealURL(const std::u16string& link) {
  const size_t scheme = link.find(kFileScheme);
  if (scheme == std::u16string::npos) return link;
  // The scheme's own slashes do not separate folders.
  const size_t last = link.find_last_of(u"/\\");
  if (last == std::u16string::npos || last < scheme + kFileScheme.size()) return link;
  std::u16string replacement = u"./";
  if (const std::u16string sub = GetPublishSubFolder(link); !sub.empty()) replacement += sub + u"/";
  std::u16string result = link;
  torrelux::Replace(result, std::u16string_view(link).substr(scheme, last + 1 - scheme), replacement);
  return result;
}
