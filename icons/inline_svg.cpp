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

std::optional<char32_t> CCorvanoExtension::GetIconSVGCodePoint(const std::u16string& iconName, CIconSVGCache& cache) {
  // The built-in tables give the code point without the glyph text that GetFontAwesomeGlyph
  // and GetMaterialIconGlyph make of it.
  if (IsFontAwesome(m_strIconFont)) {
    const CFontAwesomeIcon* icon = FindFontAwesomeIcon(iconName);
    if (!icon) return std::nullopt;
    return static_cast<char16_t>(icon->code);
  }
  if (IsMaterialIcons(m_strIconFont)) return MaterialIconCode(iconName);
  const CIconSVGCache::CCodePoints& codePoints = cache.CodePoints(m_strIconFont, [this] {
    std::vector<std::u16string> map;
    GetIconFontMap(m_strIconFont, map);
    return map;
  });
  // Unlike the glyph lookup of the preview, the name must match exactly.
  const auto found = codePoints.find(iconName);
  return found == codePoints.end() ? kDefaultGlyph : found->second;
}

std::u16string CCorvanoExtension::GetIconSVG(const std::u16string& iconName, const std::u16string& className) {
  CIconSVGCache cache;
  std::u16string svg;
  AppendIconSVG(svg, iconName, className, cache);
  return svg;
}

void CCorvanoExtension::AppendIconSVG(std::u16string& out, const std::u16string& iconName,
                                      const std::u16string& className, CIconSVGCache& cache) {
  FT_Face face = cache.FontFace(m_strIconFont, [this] {
    return IsFontAwesome(m_strIconFont) ? GetFontAwesomeFileName() : GetIconFontFileName(m_strIconFont);
  });
  AppendIconSVGFromFace(out, face, GetIconSVGCodePoint(iconName, cache), cache.WorkingSize(m_nFontSize), className,
                        cache.Outline());
}
