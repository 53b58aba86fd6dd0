// The published markup: one block per top-level item, each with the six faces of a box; the
// front face carries the link, the icon and the label.
#include <cstdint>

#include "icons/icon_fonts.h"
#include "icons/inline_svg.h"
#include "model/helpers.h"
#include "output/generators.h"
#include "model/published_links.h"
#include "output/text_sink.h"
#include "torrelux/text.h"

namespace {

// Room for one inline SVG icon: its lines and a path of some 60 points.
constexpr size_t kInlineSVGHint = 1024;

// Longer than the text a string holds without allocating, so it is made once, not per icon.
const std::u16string kIconClass = u"$ID$-icon";

// Whether the text holds a double quote: a test of every character folded into one, which the
// compiler vectorises, where a search would stop at each character.
bool HasQuote(std::u16string_view value) {
  uint16_t found = 0;
  for (char16_t c : value) found |= static_cast<uint16_t>(c == u'"');
  return found != 0;
}

// Attribute values are written as stored, except that a double quote, which would end the
// value and turn the rest of the text into markup, is written as its character reference.
void PutAttributeValue(CTextSink& out, std::u16string_view value) {
  if (!HasQuote(value)) return out.Put(value);
  for (size_t start = 0;;) {
    const size_t quote = value.find(u'"', start);
    out.Put(value.substr(start, quote - start));
    if (quote == std::u16string_view::npos) return;
    out.Put(u"&quot;");
    start = quote + 1;
  }
}

}  // namespace

std::u16string MenuHtml(const CMenuSettings& settings, CHostContext& host, CInitGDIPlus& engine) {
  // Reserved a little above the usual length (the fixed text of a block is about 340
  // characters), so that the text is written once and never moved while it grows.
  std::u16string html;
  size_t hint = 0;
  for (const CMenuItem& item : settings.m_MenuItems)
    hint += 380 + 2 * item.m_strText.size() + item.m_strUrl.size() + item.m_strTarget.size() + item.m_strIcon.size() +
            (settings.m_bInlineSVG && !item.m_strIcon.empty() ? kInlineSVGHint : 0);
  html.reserve(hint);
  CIconSVGCache svgCache(engine);  // each icon font file is read once per call

  CTextSink out(html);
  const bool fontAwesome = IsFontAwesome(settings.m_strIconFont);
  int number = 0;
  for (const CMenuItem& item : settings.m_MenuItems) {
    out.Put(u"<div class=\"block\" id=\"block-");
    out.PutInt(++number);
    out.Put(u"\">\r\n<div class=\"side front\"><a href=\"");
    // Only file links change when published; the others are written without a copy.
    if (torrelux::FindText(item.m_strUrl, kFileScheme) == std::u16string::npos)
      PutAttributeValue(out, item.m_strUrl);
    else
      PutAttributeValue(out, PublishedLink(host.m_PublishFolders, item.m_strUrl));
    out.Put(u'"');
    if (!item.m_strTarget.empty()) {
      out.Put(u" target=\"");
      PutAttributeValue(out, item.m_strTarget);
      out.Put(u'"');
    }
    if (!item.m_strText.empty()) {
      out.Put(u" title=\"");
      PutAttributeValue(out, item.m_strText);
      out.Put(u'"');
    }
    out.Put(u"><span>");
    if (!item.m_strIcon.empty()) {
      if (settings.m_bInlineSVG) {
        out.Flush();  // the icon is appended to the text itself
        AppendMenuIconSVG(html, settings, host, item.m_strIcon, kIconClass, svgCache);
      } else if (fontAwesome) {
        out.Put(u"<i class=\"fa fa-");
        PutAttributeValue(out, item.m_strIcon);
        out.Put(u"\">&nbsp;</i>");
      } else {
        out.Put(u"<i class=\"");
        PutAttributeValue(out, MakeClassName(item.m_strIcon));
        out.Put(u"\">&nbsp;</i>");
      }
    }
    out.Put(u"<span class=\"label\">");
    out.Put(item.m_strText);
    out.Put(u"</span></span></a></div>\r\n"
            u"<div class=\"side left\"></div>\r\n"
            u"<div class=\"side right\"></div>\r\n"
            u"<div class=\"side back\"></div>\r\n"
            u"<div class=\"side top\"></div>\r\n"
            u"<div class=\"side bottom\"></div>\r\n"
            u"</div>\r\n");
  }
  out.Flush();
  return html;
}
