#include "host/page_text.h"

#include <array>
#include <span>

#include "torrelux/text.h"

namespace {

// Room for the page's own text around the object's.
constexpr size_t kFixedBytes = 512;

// The style sheet as the content of a style element: "</" would let a stored name end the
// element, and "<\/" means the same to CSS.
constexpr std::string_view kStyleEnd = "</";
constexpr std::string_view kStyleEndEscaped = "<\\/";

std::string StyleElementContent(std::string_view css) {
  std::string content;
  for (size_t start = 0;;) {
    const size_t end = css.find(kStyleEnd, start);
    content.append(css.substr(start, end - start));
    if (end == std::string_view::npos) return content;
    content.append(kStyleEndEscaped);
    start = end + kStyleEnd.size();
  }
}

// Writes the page into one string. The object's texts are converted into it with its id in
// place of $ID$, and its style sheet with "</" escaped as well, in the same pass.
class CPageWriter {
 public:
  explicit CPageWriter(std::string_view id)
      : m_rewrites{{{u"$ID$", id}, {u"</", kStyleEndEscaped}}} {}

  size_t Most(std::u16string_view text) const { return torrelux::MostUtf8Bytes(text, m_rewrites); }
  void Reserve(size_t bytes) { m_page.reserve(bytes); }
  void Put(std::string_view utf8) { m_page += utf8; }
  void Put(std::u16string_view text) { torrelux::AppendUtf8(m_page, text, Markup()); }
  void PutStyle(std::string_view css) {
    if (css.find(kStyleEnd) == std::string_view::npos)
      Put(css);
    else
      Put(StyleElementContent(css));
  }
  void PutStyle(std::u16string_view css) { torrelux::AppendUtf8(m_page, css, m_rewrites); }
  std::string Take() { return std::move(m_page); }

 private:
  // The rewrites of the markup: the id alone.
  std::span<const torrelux::Utf8Rewrite> Markup() const { return std::span(m_rewrites).first(1); }

  std::array<torrelux::Utf8Rewrite, 2> m_rewrites;
  std::string m_page;
};

}  // namespace

PageParts ObjectTexts(IExtensionObject& object) {
  PageParts parts;
  parts.css = object.GetCSS();
  parts.markup = object.GetHtml(u"");
  parts.script = object.GetDocumentReadyScript();
  parts.bodyStart = object.GetBeginOfBodyHTML();
  parts.bodyEnd = object.GetEndOfBodyHTML();
  parts.header = object.GetHeaderHtml();
  return parts;
}

std::string PageText(const PageParts& parts, std::string_view id, std::string_view wrapperStart, bool wrap,
                     const PageFrame& frame) {
  CPageWriter page(id);
  page.Reserve(kFixedBytes + frame.top.size() + frame.headEnd.size() + frame.areaStart.size() + frame.areaEnd.size() +
               frame.bodyEnd.size() + parts.head.size() + parts.fontFace.size() + wrapperStart.size() + page.Most(parts.header) +
               page.Most(parts.css) + page.Most(parts.bodyStart) + page.Most(parts.markup) + page.Most(parts.script) +
               page.Most(parts.bodyEnd));
  page.Put(frame.top);
  page.Put(parts.head);
  page.Put(parts.header);
  page.Put("<style>\n");
  // The font's rule ends with a line break, so no "</" spans it and the object's style sheet.
  page.PutStyle(std::string_view(parts.fontFace));
  page.PutStyle(std::u16string_view(parts.css));
  page.Put("</style>\n");
  page.Put(frame.headEnd);
  page.Put("</head>\n<body>\n");
  page.Put(parts.bodyStart);
  page.Put(frame.areaStart);
  if (wrap) {
    page.Put(wrapperStart);
    page.Put("\n");
  }
  page.Put(parts.markup);
  if (wrap) page.Put("</div>\n");
  page.Put(frame.areaEnd);
  // The object's script runs once the document is ready.
  page.Put("<script>\n$(document).ready(function()\n{\n");
  page.Put(parts.script);
  page.Put("});\n</script>\n");
  page.Put(frame.bodyEnd);
  page.Put(parts.bodyEnd);
  page.Put("</body>\n</html>\n");
  return page.Take();
}
