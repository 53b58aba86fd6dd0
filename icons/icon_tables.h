// The built-in glyph tables, and the character lists that stand in for a glyph map.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct CFontAwesomeIcon {
  const char16_t* name;
  uint32_t code;
};

struct CMaterialIcon {
  const char16_t* name;
  uint32_t code;
  // The icon's category in alphabetical order: 0 action, 1 alert, 2 av, 3 communication,
  // 4 content, 5 device, 6 editor, 7 file, 8 hardware, 9 image, 10 maps, 11 navigation,
  // 12 notification, 13 places, 14 social, 15 toggle.
  uint32_t category;
};

// Font Awesome: 636 rows in glyph-map order (mostly, not strictly, alphabetical).
std::span<const CFontAwesomeIcon> FontAwesomeTable();
// Material Icons: 932 rows in ascending order of name, underscores written as spaces.
std::span<const CMaterialIcon> MaterialIconsTable();
// Glyphicons Halflings: its 260 code points in glyph-map order.
std::span<const char16_t> GlyphiconsHalflingsTable();
// The 94 printable ASCII characters other than space, in keyboard order: letters, digits, then
// punctuation. The glyph map of a font that brings none.
std::u16string_view KeyboardCharacters();

// The first row whose name equals `name` exactly (case-sensitive), or null.
const CFontAwesomeIcon* FindFontAwesomeIcon(std::u16string_view name);
const CMaterialIcon* FindMaterialIcon(std::u16string_view name);
// The character of GetMaterialIconGlyph, without making a text of it.
char16_t MaterialIconCode(std::u16string_view name);

// The built-in tables' glyphs as one-character texts holding the icon's code point. Font
// Awesome gives empty text for an unknown name, Material Icons gives U+E88A ("home").
std::u16string GetFontAwesomeGlyph(const std::u16string& iconName);
std::u16string GetMaterialIconGlyph(const std::u16string& iconName);
