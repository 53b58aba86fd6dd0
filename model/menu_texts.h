// The five texts that every menu record carries.
#pragma once

#include <string>
#include <string_view>

#include "torrelux/archive.h"

// The scheme of links to local files: what follows it is the file's path, which publishing
// copies into the site.
inline constexpr std::u16string_view kFileScheme = u"file://";

struct CMenuTexts {
  std::u16string m_strText;
  std::u16string m_strUrl;  // a web address, a "mailto:" address, or kFileScheme and a path
  std::u16string m_strTarget;
  std::u16string m_strIcon;
  std::u16string m_strTextCopy;

  // Stores or loads the five texts in field order.
  void SerializeTexts(CArchive& ar);
};
