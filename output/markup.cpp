// The published markup: one block per top-level item, each with the six faces of a box; the
// front face carries the link, the icon and the label.
#include "core/corvano_extension.h"
#include "core/helpers.h"

namespace {

// Attribute values are written as stored, except that a double quote, which would end the
// value and turn the rest of the text into markup, is written as its character reference.
void AppendAttribute(std::u16string& out, std::u16string_view name, std::u16string_view value) {
  out += name;
  out += u"=\"";
  for (size_t start = 0;;) {
    const size_t quote = value.find(u'"', start);
    out += value.substr(start, quote - start);
    if (quote == std::u16string_view::npos) break;
    out += u"&quot;";
    start = quote + 1;
  }
  out += u'"';
}

constexpr std::u16string_view kOtherFaces =
    u"<div class=\"side left\"></div>\r\n"
    u"<div class=\"side right\"></div>\r\n"
    u"<div class=\"side back\"></div>\r\n"
    u"<div class=\"side top\"></div>\r\n"
    u"<div class=\"side bottom\"></div>\r\n"
    u"</div>\r\n";

}  // namespace

std::u16string CCorvanoExtension::GetHtml(const char16_t*) {
  std::u16string html;
  size_t hint = 0;
  for (const CMenuItem& item : m_MenuItems)
    hint += 320 + 2 * item.m_strText.size() + item.m_strUrl.size() + item.m_strTarget.size() + item.m_strIcon.size();
  html.reserve(hint);

  int number = 0;
  for (const CMenuItem& item : m_MenuItems) {
    html += u"<div class=\"block\" id=\"block-";
    AppendInt(html, ++number);
    html += u"\">\r\n<div class=\"side front\"><a ";
    // Only file links change when published; the others are written without a copy.
    std::u16string published;
    std::u16string_view link = item.m_strUrl;
    if (item.m_strUrl.find(u"file://") != std::u16string::npos) link = published = GetRealURL(item.m_strUrl);
    AppendAttribute(html, u"href", link);
    if (!item.m_strTarget.empty()) AppendAttribute(html += u' ', u"target", item.m_strTarget);
    if (!item.m_strText.empty()) AppendAttribute(html += u' ', u"title", item.m_strText);
    html += u"><span>";
    if (!item.m_strIcon.empty()) {
      if (m_bInlineSVG) {
        // The icon as inline SVG goes here.
      } else if (IsFontAwesome(m_strIconFont)) {
        (html += u"<i class=\"fa fa-") += item.m_strIcon;
        html += u"\">&nbsp;</i>";
      } else {
        (html += u"<i class=\"") += MakeClassName(item.m_strIcon);
        html += u"\">&nbsp;</i>";
      }
    }
    (html += u"<span class=\"label\">") += item.m_strText;
    html += u"</span></span></a></div>\r\n";
    html += kOtherFaces;
  }
  return html;
}
