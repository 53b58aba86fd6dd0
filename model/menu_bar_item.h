// CMenuBarItem: the colourless form of a menu item, used as the clipboard record.
#pragma once

#include "model/item_array.h"
#include "model/menu_texts.h"

class CMenuBarItem;
using CMenuBarItemArray = CItemArray<CMenuBarItem>;

class CMenuBarItem : public CMenuTexts {
 public:
  static constexpr uint64_t kMinStoredBytes = 5 * 1 + 2;

  // Stores or loads the five texts and the children, recursively.
  void Serialize(CArchive& ar, int depth = 0);

  CMenuBarItemArray m_Children;
};
