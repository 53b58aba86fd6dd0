#include "core/corvano_extension.h"
#include "core/helpers.h"
#include "icons/icon_tables.h"
#include "icons/inline_svg.h"

namespace {

// The glyph of a library font whose map has no entry for the icon.
constexpr char32_t kDefaultGlyph = 0xF100;

}  // namespace

std::optional<char32_t> FirstCodePoint(std::u16string_view glyph) {
  if (glyph.empty()) return std::nullopt;
  if (glyph.size() >= 2 && glyph[0] >= 0xD800 && glyph[0] < 0xDC00 && glyph[1] >= 0xDC00 && glyph[1] < 0xE000)
    return 0x10000 + ((glyph[0] - 0xD800) << 10) + (glyph[1] - 0xDC00);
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

const CIconSVGCache::CCodePoints& CCorvanoExtension::IconFontCodePoints(CIconSVGCache& cache) {
  return cache.CodePoints(m_strIconFont, [this] {
    std::vector<std::u16string> map;
    GetIconFontMap(m_strIconFont, map);
    return map;
  });
}

std::u16string CCorvanoExtension::GetIconSVG(const std::u16string& iconName, const std::u16string& className) {
  CIconSVGCache cache;
  std::u16string svg;
  AppendIconSVG(svg, iconName, className, cache);
  return svg;
}

void CCorvanoExtension::AppendIconSVG(std::u16string& out, const std::u16string& iconName,
                                      const std::u16string& className, CIconSVGCache& cache) {
  const CIconSVGCache::CIconFont& font = cache.Font(m_strIconFont, [this] {
    return IsFontAwesome(m_strIconFont) ? GetFontAwesomeFileName() : GetIconFontFileName(m_strIconFont);
  });
  const std::optional<char32_t> codePoint = CodePointIn(
      font.names, iconName, [&]() -> const CIconSVGCache::CCodePoints& { return IconFontCodePoints(cache); });
  AppendIconSVGFromFace(out, font.face, codePoint, cache.WorkingSize(m_nFontSize), className, cache.Outline());
}
