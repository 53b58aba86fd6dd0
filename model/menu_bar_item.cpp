#include "model/menu_bar_item.h"

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) {
  if (this == &other) return *this;
  m_strText = other.m_strText;
  m_strUrl = other.m_strUrl;
  m_strTarget = other.m_strTarget;
  m_strIcon = other.m_strIcon;
  m_strTextCopy = other.m_strTextCopy;
  m_Children = other.m_Children;
  return *this;
}

void CMenuBarItem::Serialize(CArchive& ar, int depth) {
  if (ar.IsStoring()) {
    ar << m_strText << m_strUrl << m_strTarget << m_strIcon << m_strTextCopy;
  } else {
    ar >> m_strText >> m_strUrl >> m_strTarget >> m_strIcon >> m_strTextCopy;
  }
  m_Children.Serialize(ar, depth + 1);
}
