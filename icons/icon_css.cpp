// The icon style rules at the end of the style sheet.
#include <unordered_map>

#include "core/corvano_extension.h"
#include "core/helpers.h"
#include "icons/glyph_code.h"
#include "torrelux/text.h"

namespace {

constexpr std::u16string_view kEol = u"\r\n";

void Line(std::u16string& out, std::u16string_view text) {
  out += text;
  out += kEol;
}

// The "content" text of each icon name: the CSS escapes of the code fields of every map entry
// with exactly that name, in map order. The map is built once per call, not once per name.
class CIconContents {
 public:
  explicit CIconContents(const std::vector<std::u16string>& map) {
    for (const std::u16string& entry : map) {
      CContent& content = m_byName[ExtractField(entry, 0, u'|')];
      const std::u16string escape = CssEscapeFromCode(ExtractField(entry, 1, u'|'));
      if (escape.empty()) content.valid = false;
      content.text += escape;
    }
  }

  // Empty when the map has no entry of that name or one of its codes cannot be written.
  std::u16string Find(const std::u16string& name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() || !found->second.valid ? std::u16string() : found->second.text;
  }

 private:
  struct CContent {
    std::u16string text;
    bool valid = true;
  };
  std::unordered_map<std::u16string, CContent> m_byName;
};

}  // namespace

std::u16string CCorvanoExtension::GetIconCSS(const std::vector<std::u16string>& names, int pointSize, int offset) {
  if (names.empty()) return {};
  const std::u16string pixels = PointsToPixels(pointSize);
  std::u16string css;
  if (m_bInlineSVG) {
    const std::u16string hover = ColorToHtml(m_clrTextHover);
    Line(css, u".$ID$-icon");
    Line(css, u"{");
    Line(css, u"   fill: " + ColorToHtml(m_clrText) + u";");
    Line(css, u"   font-size: 0;");
    Line(css, u"   margin-right: 0.5em;");
    Line(css, u"   overflow: visible;");
    Line(css, u"   width: " + pixels + u"px;");
    Line(css, u"   height: " + pixels + u"px;");
    Line(css, u"   line-height: " + pixels + u"px;");
    Line(css, u"   vertical-align: middle;");
    Line(css, u"}");
    for (std::u16string_view selector : {u"#cv_$ID$ a:hover .$ID$-icon", u"#cv_$ID$ > .active .$ID$-icon"}) {
      Line(css, selector);
      Line(css, u"{");
      Line(css, u"   fill: " + hover + u";");
      Line(css, u"}");
    }
    return css;
  }

  Line(css, u"#cv_$ID$ li i");
  Line(css, u"{");
  Line(css, u"   font-size: " + pixels + u"px;");
  if (offset != 0)
    Line(css, (offset > 0 ? u"   margin-right: " : u"   margin-left: ") + torrelux::IntToU16(offset > 0 ? offset : -static_cast<long long>(offset)) + u"px;");
  Line(css, u"   width: " + IntToText(LeadingInt(pixels) + 2) + u"px;");
  Line(css, u"}");
  if (IsFontAwesome(m_strIconFont)) return css;

  Line(css, u"#cv_$ID$ i");
  Line(css, u"{");
  Line(css, u"   position: relative;");
  Line(css, u"   left: 0;");
  Line(css, u"   top: 0;");
  Line(css, u"   display: inline-block;");
  Line(css, u"   font-family: \"" + CssStringContent(m_strIconFont) + u"\";");
  Line(css, u"   font-style: normal;");
  Line(css, u"   font-weight: normal;");
  Line(css, u"   line-height: 1;");
  Line(css, u"}");

  std::vector<std::u16string> map;
  GetIconFontMap(m_strIconFont, map);
  const CIconContents contents(map);
  for (const std::u16string& name : names) {
    const std::u16string content = contents.Find(name);
    if (content.empty()) continue;
    Line(css, u"#cv_$ID$ ." + CssIdentifier(MakeClassName(name)) + u":before");
    Line(css, u"{");
    Line(css, u"   content: \"" + content + u"\";");
    Line(css, u"}");
  }
  return css;
}
