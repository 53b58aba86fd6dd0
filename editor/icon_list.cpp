/*
 * Gathers the names for an icon list from one of three sources, chosen by font: two built-in
 * tables or a glyph map looked up through the library folder. The "(none)" entry goes in first, so
 * icon names start at index 1.
 */
#include "editor/icon_list.h"

#include "editor/menu_item_state.h"
#include "icons/icon_fonts.h"
#include "icons/icon_tables.h"
#include "model/helpers.h"

namespace {

template <typename Table>
void AppendNames(const Table& table, std::vector<std::u16string>& entries) {
  for (const auto& row : table) entries.emplace_back(row.name);
}

}  // namespace

std::vector<std::u16string> IconListEntries(const std::u16string& iconFont, const std::u16string& fontLibraryFolder) {
  std::vector<std::u16string> entries{std::u16string(kNoIconEntry)};
  if (IsFontAwesome(iconFont)) {
    AppendNames(FontAwesomeTable(), entries);
  } else if (IsMaterialIcons(iconFont)) {
    AppendNames(MaterialIconsTable(), entries);
  } else {
    // The map lookup takes a host context, of which only the library folder is filled in here.
    CHostContext host;
    host.m_strFontLibraryFolder = fontLibraryFolder;
    std::vector<std::u16string> map;
    AppendIconFontMap(host, iconFont, map);
    for (const std::u16string& entry : map) entries.push_back(ExtractField(entry, 0, u'|'));
  }
  return entries;
}
