// Menu items for the editor's tests: short builders and a deep comparison.
#pragma once

#include <initializer_list>
#include <string>

#include "model/menu_item.h"

inline CMenuItem MakeItem(const std::u16string& text, std::initializer_list<CMenuItem> children = {}) {
  CMenuItem item;
  item.m_strText = text;
  item.m_strUrl = u"https://example.com/" + text;
  item.m_strTarget = u"_blank";
  item.m_strIcon = u"icon-" + text;
  item.m_strTextCopy = text;
  item.m_clrBlock = 0x00102030;
  for (const CMenuItem& child : children) item.m_Children.Add(child);
  return item;
}

inline CMenuItemArray MakeItems(std::initializer_list<CMenuItem> items) {
  CMenuItemArray array;
  for (const CMenuItem& item : items) array.Add(item);
  return array;
}

inline bool SameTexts(const CMenuTexts& a, const CMenuTexts& b) {
  return a.m_strText == b.m_strText && a.m_strUrl == b.m_strUrl && a.m_strTarget == b.m_strTarget &&
         a.m_strIcon == b.m_strIcon && a.m_strTextCopy == b.m_strTextCopy;
}

// Declared ahead because SameItem and SameItems call each other, one level of children deeper each
// time.
inline bool SameItems(const CMenuItemArray& a, const CMenuItemArray& b);

inline bool SameItem(const CMenuItem& a, const CMenuItem& b) {
  return SameTexts(a, b) && a.m_clrBlock == b.m_clrBlock && SameItems(a.m_Children, b.m_Children);
}

inline bool SameItems(const CMenuItemArray& a, const CMenuItemArray& b) {
  // Comparing sizes first keeps b[i] in range below. Order counts: the same items in another order
  // are not equal.
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i)
    if (!SameItem(a[i], b[i])) return false;
  return true;
}
