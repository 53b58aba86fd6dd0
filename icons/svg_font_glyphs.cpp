#include "icons/svg_font_glyphs.h"

#include <functional>

#include "icons/font_folder.h"
#include "icons/glyph_code.h"
#include "icons/icon_tables.h"
#include "model/helpers.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

namespace {

const CXmlElement* FirstChildNamed(const CXmlElement& parent, std::u16string_view name) {
  for (const CXmlElement* child : parent.m_children)
    if (child->m_strName == name) return child;
  return nullptr;
}

// Walks an SVG font: the root's first "defs", in it the first "font" (its default advance), then
// the font's children in order: "font-face" gives the units per em, and the first "glyph" that
// `matches` accepts gives its "d".
std::u16string FindGlyphPath(const std::u16string& file, const std::function<bool(const CXmlElement&)>& matches,
                             int& unitsPerEm, int& defaultAdvance) {
  CXmlDocument document;
  if (!document.Load(file)) return {};
  const CXmlElement* defs = FirstChildNamed(document.m_root, u"defs");
  const CXmlElement* font = defs ? FirstChildNamed(*defs, u"font") : nullptr;
  if (!font) return {};
  defaultAdvance = LeadingIntAfterBlanks(font->GetAttribute(u"horiz-adv-x"));
  for (const CXmlElement* child : font->m_children) {
    if (child->m_strName == u"font-face") unitsPerEm = LeadingIntAfterBlanks(child->GetAttribute(u"units-per-em"));
    else if (child->m_strName == u"glyph" && matches(*child)) return child->GetAttribute(u"d");
  }
  return {};
}

}  // namespace

std::u16string FontAwesomeSVGPath(const CHostContext& host, const std::u16string& iconName, int& unitsPerEm,
                                  int& defaultAdvance) {
  const CFontAwesomeIcon* icon = FindFontAwesomeIcon(iconName);
  if (!icon) return {};
  // The file writes each glyph's code point as a character reference, which the reader keeps.
  const std::u16string unicode = u"&#x" + LowerHex(icon->code, 4) + u";";
  return FindGlyphPath(
      host.m_strFontAwesomeFolder + u"fontawesome-webfont.svg",
      [&](const CXmlElement& element) { return element.GetAttribute(u"unicode") == unicode; }, unitsPerEm,
      defaultAdvance);
}

std::u16string MaterialIconSVGPath(const CHostContext& host, const std::u16string& iconName, int& unitsPerEm,
                                   int& defaultAdvance) {
  const std::u16string folder = LibraryFontFolder(host.m_strFontLibraryFolder, u"Material Icons");
  if (folder.empty() || !FindMaterialIcon(iconName)) return {};
  return FindGlyphPath(
      folder + u"MaterialIcons-Regular.svg",
      [&](const CXmlElement& element) {
        std::u16string name = element.GetAttribute(u"glyph-name");
        torrelux::Replace(name, u"_", u" ");
        return torrelux::EqualsNoCase(name, iconName);
      },
      unitsPerEm, defaultAdvance);
}
