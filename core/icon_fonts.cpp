// The object's icon-font members: the icon fonts of icons/ with the object's folders and caches.
#include "core/corvano_extension.h"
#include "icons/icon_css.h"
#include "icons/inline_svg.h"
#include "icons/svg_font_glyphs.h"

std::u16string CCorvanoExtension::GetFamilyName(const std::u16string& displayName) {
  return IconFontFamilyName(*this, displayName);
}

std::u16string CCorvanoExtension::GetIconFontFileName(const std::u16string& displayName) {
  return IconFontFileName(*this, displayName);
}

std::u16string CCorvanoExtension::GetFontAwesomeFileName() { return FontAwesomeFileName(*this); }

void CCorvanoExtension::GetIconFontMap(const std::u16string& displayName, std::vector<std::u16string>& map) {
  // Entries already in `map` stay, so a caller that wants this font's alone passes an empty
  // vector.
  AppendIconFontMap(*this, displayName, map);
}

std::u16string CCorvanoExtension::GetIconFontGlyph(const std::u16string& displayName, const std::u16string& iconName) {
  // The cache belongs to the object and is shared with the design-time drawing, so both must go on
  // using it with the same meaning.
  return IconFontGlyph(*this, m_glyphCache, displayName, iconName);
}

std::u16string CCorvanoExtension::GetIconCSS(const std::vector<std::u16string>& names, int pointSize, int offset) {
  // The object is passed twice because it serves both as the stored settings and as the host's
  // context.
  return IconCSS(*this, *this, names, pointSize, offset);
}

std::u16string CCorvanoExtension::GetIconSVG(const std::u16string& iconName, const std::u16string& className) {
  // This cache lives for one call, so nothing in it can go stale when the settings or font folders
  // change later.
  CIconSVGCache cache(s_initGDIPlus);
  std::u16string svg;
  AppendMenuIconSVG(svg, *this, *this, iconName, className, cache);
  return svg;
}

std::u16string CCorvanoExtension::GetFontAwesomeSVG(const std::u16string& iconName, int& unitsPerEm,
                                                    int& defaultAdvance) {
  // Both numbers are written only when the file has them, so the caller sets usable values before
  // the call.
  return FontAwesomeSVGPath(*this, iconName, unitsPerEm, defaultAdvance);
}

std::u16string CCorvanoExtension::GetMaterialIconSVG(const std::u16string& iconName, int& unitsPerEm,
                                                     int& defaultAdvance) {
  return MaterialIconSVGPath(*this, iconName, unitsPerEm, defaultAdvance);
}
