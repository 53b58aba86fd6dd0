// The Glyphicons Halflings code points, the keyboard characters, and the name lookups of the
// built-in tables.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "icons/icon_tables.h"
#include "icons/name_index.h"

namespace {

// Glyphicons Halflings numbers most glyphs U+E001 to U+E260 as if the last three hexadecimal
// digits were decimal; a few numbers are unused and a few glyphs sit at their Unicode places.
constexpr std::array<char16_t, 260> BuildGlyphicons() {
  std::array<char16_t, 260> list{};
  size_t n = 0;
  for (char16_t c : {u'\u002A', u'\u002B', u'\u20AC', u'\u2212', u'\u2601', u'\u2709', u'\u270F'}) list[n++] = c;
  for (int number = 1; number <= 260; ++number) {
    const char16_t code = static_cast<char16_t>(0xE000 | (number / 100) << 8 | (number / 10 % 10) << 4 | number % 10);
    switch (code) {
      case 0xE004: case 0xE061: case 0xE098: case 0xE099: case 0xE100:
      case 0xE147: case 0xE196: case 0xE207: case 0xE208:
        break;
      case 0xE217: list[n++] = 0x26FA; break;
      case 0xE220: list[n++] = 0xF8FF; break;
      case 0xE222: list[n++] = 0x231B; break;
      case 0xE228: list[n++] = 0x00A5; list[n++] = 0x00A5; break;
      case 0xE229: list[n++] = 0x20BD; list[n++] = 0x20BD; break;
      default: list[n++] = code;
    }
  }
  if (n != list.size()) throw "Glyphicons Halflings list has the wrong length";  // fails the build
  return list;
}

constexpr std::array<char16_t, 260> kGlyphicons = BuildGlyphicons();

constexpr std::u16string_view kKeyboard =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890`-=[]\\;',./~!@#$%^&*()_+{}|:\"<>?";
static_assert(kKeyboard.size() == 94);

// The first row of a name, through an index built once: the tables are searched on every icon
// of every redraw and publish, and a linear search of 900 names per icon adds up.
template <typename Row>
const Row* FindFirst(std::span<const Row> table, std::u16string_view name) {
  static const CNameIndex index = [table] {
    std::vector<std::u16string_view> names;
    for (const Row& row : table) names.emplace_back(row.name);
    return CNameIndex(names);
  }();
  const int row = index.Find(name);
  return row < 0 ? nullptr : &table[static_cast<size_t>(row)];
}

}  // namespace

std::span<const char16_t> GlyphiconsHalflingsTable() { return kGlyphicons; }
std::u16string_view KeyboardCharacters() { return kKeyboard; }

const CFontAwesomeIcon* FindFontAwesomeIcon(std::u16string_view name) { return FindFirst(FontAwesomeTable(), name); }
const CMaterialIcon* FindMaterialIcon(std::u16string_view name) { return FindFirst(MaterialIconsTable(), name); }

std::u16string GetFontAwesomeGlyph(const std::u16string& iconName) {
  const CFontAwesomeIcon* icon = FindFontAwesomeIcon(iconName);
  return icon ? std::u16string(1, static_cast<char16_t>(icon->code)) : std::u16string();
}

char16_t MaterialIconCode(std::u16string_view name) {
  const CMaterialIcon* icon = FindMaterialIcon(name);
  return icon ? static_cast<char16_t>(icon->code) : u'\uE88A';
}

std::u16string GetMaterialIconGlyph(const std::u16string& iconName) {
  return std::u16string(1, MaterialIconCode(iconName));
}
