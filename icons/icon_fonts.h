// The icon fonts a menu can take its icons from, by display name: where their files are, the
// family names the system's fonts know them by, and their glyph maps. The folders come from
// what the host gave (CHostContext).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/host_context.h"

// "Font Awesome" or "FontAwesome", exactly.
bool IsFontAwesome(std::u16string_view iconFont);
// "Material Icons", exactly.
bool IsMaterialIcons(std::u16string_view iconFont);

// The family name under which the system's fonts know an icon font's display name: the
// catalogue's, else the one its TrueType file gives, else the display name itself.
std::u16string IconFontFamilyName(const CHostContext& host, const std::u16string& displayName);
// Full path of a library font's TrueType file, or empty text.
std::u16string IconFontFileName(const CHostContext& host, const std::u16string& displayName);
// The Font Awesome folder followed by "fontawesome-webfont.ttf".
std::u16string FontAwesomeFileName(const CHostContext& host);

// Appends the font's glyph map entries ("name|code") to `map`: the built-in tables of Font
// Awesome, Material Icons and Glyphicons Halflings, else the map file in the font's library
// folder; the keyboard characters when that gives none.
void AppendIconFontMap(const CHostContext& host, const std::u16string& displayName, std::vector<std::u16string>& map);

// Glyphs found, by display name, "|" and icon name.
using CGlyphCache = std::map<std::u16string, std::u16string>;
// The glyph text of a library font's icon: the first map entry whose name equals `iconName`
// ignoring case decides; empty text when there is none or its code names no character. Found
// glyphs are kept in `cache`.
std::u16string IconFontGlyph(const CHostContext& host, CGlyphCache& cache, const std::u16string& displayName,
                             const std::u16string& iconName);
