// CMenuBarItem: the colourless form of a menu item, used as the clipboard record.
#pragma once

#include <string>

#include "model/item_array.h"

class CMenuBarItem;
using CMenuBarItemArray = CItemArray<CMenuBarItem>;

class CMenuBarItem {
 public:
  static constexpr uint64_t kMinStoredBytes = 5 * 1 + 2;

  CMenuBarItem() = default;
  CMenuBarItem(const CMenuBarItem& other) = default;
  CMenuBarItem& operator=(const CMenuBarItem& other);

  // Stores or loads the five texts and the children, recursively.
  void Serialize(CArchive& ar, int depth = 0);

  std::u16string m_strText;
  std::u16string m_strUrl;
  std::u16string m_strTarget;
  std::u16string m_strIcon;
  std::u16string m_strTextCopy;
  CMenuBarItemArray m_Children;
};
