#include "icons/inline_svg.h"

#include "icons/icon_fonts.h"
#include "icons/icon_tables.h"
#include "torrelux/text.h"

namespace {

// The glyph of a library font whose map has no entry for the icon.
constexpr char32_t kDefaultGlyph = 0xF100;

}  // namespace

std::optional<char32_t> FirstCodePoint(std::u16string_view glyph) {
  if (glyph.empty()) return std::nullopt;
  if (torrelux::StartsWithSurrogatePair(glyph)) return torrelux::CombineSurrogates(glyph[0], glyph[1]);
  return glyph.front();
}

namespace {

// The code point of an icon from the table that `names` gives: the built-in tables for Font
// Awesome (none for a name outside it) and Material Icons, else the first entry of exactly that
// name in the font's glyph map, else U+F100. `glyphMap` gives the glyph map's code points, and is
// only asked for when the font has one.
template <class GlyphMap>
std::optional<char32_t> CodePointIn(CIconSVGCache::ENameTable names, const std::u16string& iconName,
                                    const GlyphMap& glyphMap) {
  // The built-in tables give the code point without the glyph text that GetFontAwesomeGlyph
  // and GetMaterialIconGlyph make of it.
  switch (names) {
    case CIconSVGCache::ENameTable::kFontAwesome: {
      const CFontAwesomeIcon* icon = FindFontAwesomeIcon(iconName);
      if (!icon) return std::nullopt;
      return static_cast<char16_t>(icon->code);
    }
    case CIconSVGCache::ENameTable::kMaterialIcons:
      return MaterialIconCode(iconName);
    case CIconSVGCache::ENameTable::kGlyphMap:
      break;
  }
  const CIconSVGCache::CCodePoints& codePoints = glyphMap();
  // Unlike the glyph lookup of the preview, the name must match exactly.
  const auto found = codePoints.find(iconName);
  return found == codePoints.end() ? kDefaultGlyph : found->second;
}

}  // namespace

const CIconSVGCache::CCodePoints& IconFontCodePoints(const CMenuSettings& settings, const CHostContext& host,
                                                    CIconSVGCache& cache) {
  return cache.CodePoints(settings.m_strIconFont, [&] {
    std::vector<std::u16string> map;
    AppendIconFontMap(host, settings.m_strIconFont, map);
    return map;
  });
}

void AppendMenuIconSVG(std::u16string& out, const CMenuSettings& settings, const CHostContext& host,
                       const std::u16string& iconName, const std::u16string& className, CIconSVGCache& cache) {
  const CIconSVGCache::CIconFont& font = cache.Font(settings.m_strIconFont, [&] {
    return IsFontAwesome(settings.m_strIconFont) ? FontAwesomeFileName(host)
                                                 : IconFontFileName(host, settings.m_strIconFont);
  });
  const std::optional<char32_t> codePoint =
      CodePointIn(font.names, iconName,
                  [&]() -> const CIconSVGCache::CCodePoints& { return IconFontCodePoints(settings, host, cache); });
  AppendIconSVGFromFace(out, font.face, codePoint, cache.WorkingSize(settings.m_nFontSize), className, cache.Outline());
}
