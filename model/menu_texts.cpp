/*
 * Both branches must keep the same order, since fields are matched by position alone.
 */
#include "model/menu_texts.h"

void CMenuTexts::SerializeTexts(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strText << m_strUrl << m_strTarget << m_strIcon << m_strTextCopy;
  } else {
    ar >> m_strText >> m_strUrl >> m_strTarget >> m_strIcon >> m_strTextCopy;
  }
}
