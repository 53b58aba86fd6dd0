#include <cstdio>
#include <functional>

#include "core/corvano_extension.h"
#include "core/helpers.h"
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
  defaultAdvance = LeadingInt(font->GetAttribute(u"horiz-adv-x"));
  for (const CXmlElement* child : font->m_children) {
    if (child->m_strName == u"font-face") unitsPerEm = LeadingInt(child->GetAttribute(u"units-per-em"));
    else if (child->m_strName == u"glyph" && matches(*child)) return child->GetAttribute(u"d");
  }
  return {};
}

}  // namespace

std::u16string CCorvanoExtension::GetFontAwesomeSVG(const std::u16string& iconName, int& unitsPerEm,
                                                    int& defaultAdvance) {
  const std::u16string glyph = GetFontAwesomeGlyph(iconName);
  if (glyph.empty()) return {};
  // The file writes each glyph's code point as a character reference, which the reader keeps.
  char reference[16];
  snprintf(reference, sizeof reference, "&#x%04x;", static_cast<unsigned>(glyph.front()));
  const std::u16string unicode = torrelux::Utf8ToUtf16(reference);
  return FindGlyphPath(
      m_strFontAwesomeFolder + u"fontawesome-webfont.svg",
      [&](const CXmlElement& element) { return element.GetAttribute(u"unicode") == unicode; }, unitsPerEm,
      defaultAdvance);
}

std::u16string CCorvanoExtension::GetMaterialIconSVG(const std::u16string& iconName, int& unitsPerEm,
                                                     int& defaultAdvance) {
  std::vector<std::u16string> names;
  GetIconFontMap(u"Material Icons", names);
  bool known = false;
  for (const std::u16string& entry : names) known = known || ExtractField(entry, 0, u'|') == iconName;
  if (!known) return {};
  return FindGlyphPath(
      m_strFontLibraryFolder + u"Material Icons/MaterialIcons-Regular.svg",
      [&](const CXmlElement& element) {
        std::u16string name = element.GetAttribute(u"glyph-name");
        torrelux::Replace(name, u"_", u" ");
        return torrelux::EqualsNoCase(name, iconName);
      },
      unitsPerEm, defaultAdvance);
}
