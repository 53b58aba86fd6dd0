#include <unordered_map>

#include "icons/icon_css.h"

#include "icons/glyph_code.h"
#include "icons/icon_fonts.h"
#include "model/helpers.h"
#include "torrelux/text.h"

namespace {

constexpr std::u16string_view kEol = u"\r\n";

// Appends the pieces and CR LF.
void Line(std::u16string& out, std::initializer_list<std::u16string_view> pieces) {
  for (std::u16string_view piece : pieces) out += piece;
  out += kEol;
}
void Line(std::u16string& out, std::u16string_view text) { Line(out, {text}); }

// Field `index` of a "name|code" entry, without copying.
std::u16string_view Field(std::u16string_view entry, int index) {
  for (; index > 0; --index) {
    const size_t bar = entry.find(u'|');
    if (bar == std::u16string_view::npos) return {};
    entry.remove_prefix(bar + 1);
  }
  return entry.substr(0, entry.find(u'|'));
}

// The "content" text of each requested icon name: the CSS escape of the code field of the
// first map entry with exactly that name, as the glyph lookup takes the first match; further
// entries of the name (the same glyph listed twice, or a tag) would show several glyphs. The
// map is built once per call, not once per name, and only the requested names are collected.
class CIconContents {
 public:
  CIconContents(const std::vector<std::u16string>& names, const std::vector<std::u16string>& map) {
    m_byName.reserve(names.size());
    for (const std::u16string& name : names) m_byName.try_emplace(name);
    for (const std::u16string& entry : map) {
      auto found = m_byName.find(Field(entry, 0));
      if (found == m_byName.end() || found->second.seen) continue;
      found->second.seen = true;
      found->second.text = CssEscapeFromCode(Field(entry, 1));
    }
  }

  // Empty when the map has no entry of that name or its code cannot be written.
  std::u16string_view Find(const std::u16string& name) const {
    auto found = m_byName.find(name);
    return found == m_byName.end() ? std::u16string_view() : found->second.text;
  }

 private:
  struct CContent {
    std::u16string text;
    bool seen = false;
  };
  std::unordered_map<std::u16string_view, CContent> m_byName;
};

}  // namespace

std::u16string IconCSS(const CMenuSettings& settings, const CHostContext& host, const std::vector<std::u16string>& names,
                       int pointSize, int offset) {
  if (names.empty()) return {};
  const std::u16string pixels = PointsToPixels(pointSize);
  std::u16string css;
  if (settings.m_bInlineSVG) {
    const std::u16string hover = ColorToHtml(settings.m_clrTextHover);
    // The icons' class begins with the object's number, and a class selector cannot begin with
    // a digit: the attribute selector matches the same class and stays valid.
    Line(css, u"[class~=\"$ID$-icon\"]");
    Line(css, u"{");
    Line(css, {u"   fill: ", ColorToHtml(settings.m_clrText), u";"});
    Line(css, u"   font-size: 0;");
    Line(css, u"   margin-right: 0.5em;");
    Line(css, u"   overflow: visible;");
    Line(css, {u"   width: ", pixels, u"px;"});
    Line(css, {u"   height: ", pixels, u"px;"});
    Line(css, {u"   line-height: ", pixels, u"px;"});
    Line(css, u"   vertical-align: middle;");
    Line(css, u"}");
    for (std::u16string_view selector : {u"#cv_$ID$ a:hover [class~=\"$ID$-icon\"]", u"#cv_$ID$ > .active [class~=\"$ID$-icon\"]"}) {
      Line(css, selector);
      Line(css, u"{");
      Line(css, {u"   fill: ", hover, u";"});
      Line(css, u"}");
    }
    return css;
  }

  Line(css, u"#cv_$ID$ li i");
  Line(css, u"{");
  Line(css, {u"   font-size: ", pixels, u"px;"});
  if (offset != 0)
    Line(css, {offset > 0 ? u"   margin-right: " : u"   margin-left: ",
               torrelux::IntToU16(offset > 0 ? offset : -static_cast<long long>(offset)), u"px;"});
  Line(css, {u"   width: ", torrelux::IntToU16(LeadingInt(pixels) + 2LL), u"px;"});
  Line(css, u"}");
  if (IsFontAwesome(settings.m_strIconFont)) return css;

  Line(css, u"#cv_$ID$ i");
  Line(css, u"{");
  Line(css, u"   position: relative;");
  Line(css, u"   left: 0;");
  Line(css, u"   top: 0;");
  Line(css, u"   display: inline-block;");
  Line(css, {u"   font-family: \"", CssStringContent(settings.m_strIconFont), u"\";"});
  Line(css, u"   font-style: normal;");
  Line(css, u"   font-weight: normal;");
  Line(css, u"   line-height: 1;");
  Line(css, u"}");

  std::vector<std::u16string> map;
  AppendIconFontMap(host, settings.m_strIconFont, map);
  const CIconContents contents(names, map);
  for (const std::u16string& name : names) {
    const std::u16string_view content = contents.Find(name);
    if (content.empty()) continue;
    Line(css, {u"#cv_$ID$ .", CssIdentifier(MakeClassName(name)), u":before"});
    Line(css, u"{");
    Line(css, {u"   content: \"", content, u"\";"});
    Line(css, u"}");
  }
  return css;
}
