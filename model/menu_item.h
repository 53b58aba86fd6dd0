// CMenuItem: one entry of the menu tree. An item owns its children by value; copies are deep.
#pragma once

#include "model/item_array.h"
#include "model/menu_texts.h"
#include "torrelux/types.h"

class CMenuItem;
using CMenuItemArray = CItemArray<CMenuItem>;

class CMenuItem : public CMenuTexts {
 public:
  // Five empty texts, one colour and an empty child count: the smallest stored record.
  static constexpr uint64_t kMinStoredBytes = 5 * 1 + 4 + 2;

  // Stores or loads the five texts, the colour and the children, recursively. `depth` is the
  // nesting level of this item (0 for a top-level item).
  void Serialize(CArchive& ar, int depth = 0);

  COLORREF m_clrBlock = 0x0000FF;
  CMenuItemArray m_Children;
};
