// Glyph maps ("name|code" entries) of every icon font, and the cached glyph lookup of library
// fonts.
#include "icons/font_folder.h"
#include "icons/glyph_code.h"
#include "icons/glyph_map_file.h"
#include "icons/icon_fonts.h"
#include "icons/icon_tables.h"
#include "model/helpers.h"
#include "torrelux/text.h"

namespace {

std::u16string Hex4(uint32_t value) { return LowerHex(value, 4); }

// "name|code".
std::u16string Entry(std::u16string_view name, std::u16string_view code) {
  std::u16string entry(name);
  entry += u'|';
  entry += code;
  return entry;
}

template <typename Row>
void AppendTable(std::span<const Row> table, std::vector<std::u16string>& map) {
  for (const Row& row : table) map.push_back(Entry(row.name, Hex4(row.code)));
}

}  // namespace

void AppendIconFontMap(const CHostContext& host, const std::u16string& displayName, std::vector<std::u16string>& map) {
  if (displayName == u"Font Awesome") {
    AppendTable(FontAwesomeTable(), map);
  } else if (displayName == u"Material Icons") {
    AppendTable(MaterialIconsTable(), map);
  } else if (torrelux::EqualsNoCase(displayName, u"glyphicons halflings")) {
    for (char16_t code : GlyphiconsHalflingsTable()) map.push_back(Entry(Hex4(code), Hex4(code)));
  } else if (const std::u16string folder = LibraryFontFolder(host.m_strFontLibraryFolder, displayName); !folder.empty()) {
    if (const std::u16string file = FindGlyphMapFile(folder); !file.empty()) AppendGlyphMapFile(file, map);
  }
  if (map.empty())
    for (char16_t c : KeyboardCharacters()) map.push_back({c, u'|', c});
}

std::u16string IconFontGlyph(const CHostContext& host, CGlyphCache& cache, const std::u16string& displayName,
                             const std::u16string& iconName) {
  const std::u16string key = displayName + u"|" + iconName;
  if (auto cached = cache.find(key); cached != cache.end()) return cached->second;
  std::vector<std::u16string> map;
  AppendIconFontMap(host, displayName, map);
  for (const std::u16string& entry : map) {
    if (!torrelux::EqualsNoCase(ExtractField(entry, 0, u'|'), iconName)) continue;
    std::u16string glyph = GlyphFromCode(ExtractField(entry, 1, u'|'));
    // The first matching entry decides; a code that names no character gives no glyph, and
    // nothing is cached so that a mended map file is read again.
    if (!glyph.empty()) cache.emplace(key, glyph);
    return glyph;
  }
  return {};
}
