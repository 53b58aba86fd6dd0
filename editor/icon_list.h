// The entries of the menu item dialog's icon list.
#pragma once

#include <string>
#include <vector>

// "(none)", then the icon names of `iconFont`: the built-in Font Awesome or Material Icons
// table in table order, or for any other font the name field of each entry of its glyph map
// (found in `fontLibraryFolder`), in map order.
std::vector<std::u16string> IconListEntries(const std::u16string& iconFont, const std::u16string& fontLibraryFolder);
