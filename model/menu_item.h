// CMenuItem: one entry of the menu tree. An item owns its children by value; copies are deep.
#pragma once

#include <string>

#include "model/item_array.h"
#include "torrelux/types.h"

class CMenuItem;
using CMenuItemArray = CItemArray<CMenuItem>;

class CMenuItem {
 public:
  // Five empty texts, one colour and an empty child count: the smallest stored record.
  static constexpr uint64_t kMinStoredBytes = 5 * 1 + 4 + 2;

  CMenuItem() = default;
  CMenuItem(const CMenuItem& other) = default;
  CMenuItem& operator=(const CMenuItem& other);

  // Stores or loads the five texts, the colour and the children, recursively. `depth` is the
  // nesting level of this item (0 for a top-level item).
  void Serialize(CArchive& ar, int depth = 0);

  std::u16string m_strText;
  std::u16string m_strUrl;
  std::u16string m_strTarget;
  std::u16string m_strIcon;
  std::u16string m_strTextCopy;
  COLORREF m_clrBlock = 0x0000FF;
  CMenuItemArray m_Children;
};
