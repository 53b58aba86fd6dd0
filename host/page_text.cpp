#include "host/page_text.h"

#include "torrelux/text.h"

namespace {

constexpr std::u16string_view kPlaceholder = u"$ID$";
// Room for the page's own text around the object's.
constexpr size_t kFixedBytes = 512;

// The style sheet as the content of a style element: "</" would let a stored name end the
// element, and "<\/" means the same to CSS. A text without "</" is taken as it is.
template <typename Char>
std::basic_string<Char> StyleElementContent(std::basic_string_view<Char> css) {
  static constexpr Char kEnd[] = {'<', '/'};
  static constexpr Char kEscaped[] = {'<', '\\', '/'};
  std::basic_string<Char> content;
  for (size_t start = 0;;) {
    const size_t end = css.find(std::basic_string_view<Char>(kEnd, 2), start);
    content.append(css.substr(start, end - start));
    if (end == std::basic_string_view<Char>::npos) return content;
    content.append(kEscaped, 3);
    start = end + 2;
  }
}

class CPageWriter {
 public:
  explicit CPageWriter(std::string_view id) : m_id(id) {}

  size_t Most(std::u16string_view text) const { return torrelux::MostUtf8Bytes(text, kPlaceholder, m_id); }
  void Reserve(size_t bytes) { m_page.reserve(bytes); }
  void Put(std::string_view utf8) { m_page += utf8; }
  void Put(std::u16string_view text) { torrelux::AppendUtf8(m_page, text, kPlaceholder, m_id); }
  // Style sheet text, UTF-8 or the object's.
  template <typename Char>
  void PutStyle(std::basic_string_view<Char> css) {
    static constexpr Char kEnd[] = {'<', '/'};
    if (css.find(std::basic_string_view<Char>(kEnd, 2)) == std::basic_string_view<Char>::npos)
      Put(css);
    else
      Put(std::basic_string_view<Char>(StyleElementContent(css)));
  }
  std::string Take() { return std::move(m_page); }

 private:
  std::string_view m_id;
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
