// CHostContext: what the host has given an object besides its stored settings. Generators
// read it beside CMenuSettings; none of it is stored.
#pragma once

#include <string>
#include <vector>

#include "torrelux/types.h"

struct CHostContext {
  // The object's place on the page.
  RECT m_rect{};
  // "extension|sub-folder" entries: where published copies of linked files go by extension.
  std::vector<std::u16string> m_PublishFolders;
  // The responsive breakpoint the settings were last loaded for.
  int m_nBreakpoint = 0;
  // The icon-font library (one folder per font, named by its display name) and the Font
  // Awesome folder, each ending with "/" or empty.
  std::u16string m_strFontLibraryFolder;
  std::u16string m_strFontAwesomeFolder;
};
