/*
 * The colour sits between texts and children in both directions.
 */
#include "model/menu_item.h"

void CMenuItem::Serialize(CArchive& ar, int depth) {
  SerializeTexts(ar);
  if (ar.IsStoring()) {
    ar << m_clrBlock;
  } else {
    ar >> m_clrBlock;
  }
  m_Children.Serialize(ar, depth + 1);
}
