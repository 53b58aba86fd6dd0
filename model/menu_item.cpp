#include "model/menu_item.h"

CMenuItem& CMenuItem::operator=(const CMenuItem& other) {
  if (this == &other) return *this;
  m_strText = other.m_strText;
  m_strUrl = other.m_strUrl;
  m_strTarget = other.m_strTarget;
  m_strIcon = other.m_strIcon;
  m_strTextCopy = other.m_strTextCopy;
  m_clrBlock = other.m_clrBlock;
  m_Children = other.m_Children;
  return *this;
}

void CMenuItem::Serialize(CArchive& ar, int depth) {
  if (ar.IsStoring()) {
    ar << m_strText << m_strUrl << m_strTarget << m_strIcon << m_strTextCopy << m_clrBlock;
  } else {
    ar >> m_strText >> m_strUrl >> m_strTarget >> m_strIcon >> m_strTextCopy >> m_clrBlock;
  }
  m_Children.Serialize(ar, depth + 1);
}
