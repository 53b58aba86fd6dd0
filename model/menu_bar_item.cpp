/*
 * Passes depth + 1 to the children, whose loading refuses excessive nesting.
 */
#include "model/menu_bar_item.h"

void CMenuBarItem::Serialize(CArchive& ar, int depth) {
  SerializeTexts(ar);
  m_Children.Serialize(ar, depth + 1);
}
