#include "core/corvano_extension.h"
#include "core/helpers.h"
#include "icons/inline_svg.h"

namespace {

// The glyph of a library font whose map has no entry for the icon.
constexpr char32_t kDefaultGlyph = 0xF100;

std::optional<char32_t> FirstCodePoint(const std::u16string& glyph) {
  if (glyph.empty()) return std::nullopt;
  return glyph.front();
}

// A map entry's code field: the glyph itself when it is one character long, else the glyph's
// value in hexadecimal, read up to the first other character and cut to 16 bits.
char32_t CodeFieldValue(const std::u16string& code) {
  if (code.size() == 1) return code.front();
  uint32_t value = 0;
  for (char16_t c : code) {
    int digit;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
    else break;
    value = ((value << 4) | digit) & 0xFFFF;
  }
  return value;
}

}  // namespace

std::optional<char32_t> CCorvanoExtension::GetIconSVGCodePoint(const std::u16string& iconName, CIconSVGCache& cache) {
  if (IsFontAwesome(m_strIconFont)) return FirstCodePoint(GetFontAwesomeGlyph(iconName));
  if (IsMaterialIcons(m_strIconFont)) return FirstCodePoint(GetMaterialIconGlyph(iconName));
  const std::vector<std::u16string>& map = cache.Map(m_strIconFont, [this] {
    std::vector<std::u16string> entries;
    GetIconFontMap(m_strIconFont, entries);
    return entries;
  });
  // Unlike the glyph lookup of the preview, the name must match exactly.
  for (const std::u16string& entry : map)
    if (ExtractField(entry, 0, u'|') == iconName) return CodeFieldValue(ExtractField(entry, 1, u'|'));
  return kDefaultGlyph;
}

std::u16string CCorvanoExtension::GetIconSVG(const std::u16string& iconName, const std::u16string& className) {
  CIconSVGCache cache;
  return GetIconSVG(iconName, className, cache);
}

std::u16string CCorvanoExtension::GetIconSVG(const std::u16string& iconName, const std::u16string& className,
                                             CIconSVGCache& cache) {
  const std::u16string& fontFile = cache.FontFile(m_strIconFont, [this] {
    return IsFontAwesome(m_strIconFont) ? GetFontAwesomeFileName() : GetIconFontFileName(m_strIconFont);
  });
  return IconSVGFromFont(cache, fontFile, GetIconSVGCodePoint(iconName, cache), IconWorkingSize(m_nFontSize),
                         className);
}
