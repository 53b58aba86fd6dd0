// The five texts that every menu record carries.
#pragma once

#include <string>

#include "torrelux/archive.h"

struct CMenuTexts {
  std::u16string m_strText;
  std::u16string m_strUrl;
  std::u16string m_strTarget;
  std::u16string m_strIcon;
  std::u16string m_strTextCopy;

  // Stores or loads the five texts in field order.
  void SerializeTexts(CArchive& ar);
};
