#include "hosting/page_text.h"

#include <algorithm>
#include <array>
#include <span>

#include "torrelux/text.h"

namespace {

// The page goes out in pieces of about this many bytes, so that a large menu's page is never
// held whole, and the object's texts are converted in slices of about this many units.
constexpr size_t kPieceBytes = size_t{1} << 20;
constexpr size_t kSliceUnits = size_t{1} << 18;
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

// Writes the page in pieces through `write`. The object's texts are converted with its id in
// place of $ID$, and its style sheet with "</" escaped as well, in the same pass.
class CPageWriter {
 public:
  CPageWriter(std::string_view id, const PageBytesWriter& write)
      : m_rewrites{{{u"$ID$", id}, {u"</", kStyleEndEscaped}}}, m_write(write) {}

  // Room for a page of at most `bytes`: all of it when it is smaller than a full piece and one
  // slice (three bytes a unit), so that a small page is written once into room of its size.
  void Reserve(size_t bytes) { m_piece.reserve(std::min(bytes, kPieceBytes + 3 * kSliceUnits)); }
  size_t Most(std::u16string_view text) const { return torrelux::MostUtf8Bytes(text, m_rewrites); }

  void Put(std::string_view utf8) {
    m_piece += utf8;
    SendWhenFull();
  }
  void Put(std::u16string_view text) { PutConverted(text, Markup()); }
  void PutStyle(std::string_view css) {
    if (css.find(kStyleEnd) == std::string_view::npos)
      Put(css);
    else
      Put(StyleElementContent(css));
  }
  void PutStyle(std::u16string_view css) { PutConverted(css, m_rewrites); }
  // Sends what is left.
  void Finish() {
    if (!m_piece.empty()) m_write(m_piece);
    m_piece.clear();
  }

 private:
  // The rewrites of the markup: the id alone.
  std::span<const torrelux::Utf8Rewrite> Markup() const { return std::span(m_rewrites).first(1); }

  // A long text goes in slices that end after a line end: no rewrite and no surrogate pair holds
  // one, so every slice converts as it would within the whole.
  void PutConverted(std::u16string_view text, std::span<const torrelux::Utf8Rewrite> rewrites) {
    while (!text.empty()) {
      size_t cut = text.size();
      if (cut > kSliceUnits) {
        const size_t lineEnd = text.rfind(u'\n', kSliceUnits);
        if (lineEnd != std::u16string_view::npos) cut = lineEnd + 1;
      }
      torrelux::AppendUtf8(m_piece, text.substr(0, cut), rewrites);
      text.remove_prefix(cut);
      SendWhenFull();
    }
  }
  void SendWhenFull() {
    if (m_piece.size() >= kPieceBytes) Finish();
  }

  std::array<torrelux::Utf8Rewrite, 2> m_rewrites;
  const PageBytesWriter& m_write;
  std::string m_piece;
};

// The texts of a page that were made beforehand.
class CGivenTexts {
 public:
  explicit CGivenTexts(const PageParts& parts) : m_parts(parts) {}
  const std::u16string& Header() const { return m_parts.header; }
  const std::u16string& Css() const { return m_parts.css; }
  const std::u16string& BodyStart() const { return m_parts.bodyStart; }
  const std::u16string& Markup() const { return m_parts.markup; }
  const std::u16string& Script() const { return m_parts.script; }
  const std::u16string& BodyEnd() const { return m_parts.bodyEnd; }
  // The most the texts take in the page.
  size_t Most(const CPageWriter& page) const {
    return page.Most(m_parts.header) + page.Most(m_parts.css) + page.Most(m_parts.bodyStart) +
           page.Most(m_parts.markup) + page.Most(m_parts.script) + page.Most(m_parts.bodyEnd);
  }

 private:
  const PageParts& m_parts;
};

// The object's texts, each asked for as the page reaches it and let go once it is written.
class CAskedTexts {
 public:
  explicit CAskedTexts(IExtensionObject& object) : m_object(object) {}
  std::u16string Header() const { return m_object.GetHeaderHtml(); }
  std::u16string Css() const { return m_object.GetCSS(); }
  std::u16string BodyStart() const { return m_object.GetBeginOfBodyHTML(); }
  std::u16string Markup() const { return m_object.GetHtml(u""); }
  std::u16string Script() const { return m_object.GetDocumentReadyScript(); }
  std::u16string BodyEnd() const { return m_object.GetEndOfBodyHTML(); }
  // Not known before they are asked for: room for a full piece is taken.
  size_t Most(const CPageWriter&) const { return SIZE_MAX; }

 private:
  IExtensionObject& m_object;
};

template <typename Texts>
void WritePage(const Texts& texts, std::string_view head, std::string_view fontFace, std::string_view id,
               std::string_view wrapperStart, bool wrap, const PageFrame& frame, const PageBytesWriter& write) {
  CPageWriter page(id, write);
  const size_t most = texts.Most(page);
  page.Reserve(most == SIZE_MAX ? most
                                : kFixedBytes + frame.top.size() + frame.styleEnd.size() + frame.headEnd.size() +
                                      frame.areaStart.size() + frame.areaEnd.size() + frame.bodyEnd.size() +
                                      head.size() + fontFace.size() + wrapperStart.size() + most);
  page.Put(frame.top);
  page.Put(head);
  page.Put(texts.Header());
  page.Put("<style>\n");
  // The font's rule ends with a line break, so no "</" spans it and the object's style sheet.
  page.PutStyle(fontFace);
  page.PutStyle(std::u16string_view(texts.Css()));
  page.PutStyle(frame.styleEnd);
  page.Put("</style>\n");
  page.Put(frame.headEnd);
  page.Put("</head>\n<body>\n");
  page.Put(texts.BodyStart());
  page.Put(frame.areaStart);
  if (wrap) {
    page.Put(wrapperStart);
    page.Put("\n");
  }
  page.Put(texts.Markup());
  if (wrap) page.Put("</div>\n");
  page.Put(frame.areaEnd);
  // The object's script runs once the document is ready; on the host's page, once the deferred
  // scripts it needs have run too, which they have when the document's content is loaded.
  page.Put(!frame.deferred ? "<script>\n$(document).ready(function()\n{\n"
                           : "<script>\ndocument.addEventListener(\"DOMContentLoaded\", function()\n{\n"
                             "$(document).ready(function()\n{\n");
  page.Put(texts.Script());
  page.Put(!frame.deferred ? "});\n</script>\n" : "});\n});\n</script>\n");
  page.Put(frame.bodyEnd);
  page.Put(texts.BodyEnd());
  page.Put("</body>\n</html>\n");
  page.Finish();
}

}  // namespace

void WritePageText(const PageParts& parts, std::string_view id, std::string_view wrapperStart, bool wrap,
                   const PageFrame& frame, const PageBytesWriter& write) {
  WritePage(CGivenTexts(parts), parts.head, parts.fontFace, id, wrapperStart, wrap, frame, write);
}

void WriteObjectPage(IExtensionObject& object, std::string_view head, std::string_view fontFace, std::string_view id,
                     std::string_view wrapperStart, bool wrap, const PageFrame& frame, const PageBytesWriter& write) {
  WritePage(CAskedTexts(object), head, fontFace, id, wrapperStart, wrap, frame, write);
}

std::string PageText(const PageParts& parts, std::string_view id, std::string_view wrapperStart, bool wrap,
                     const PageFrame& frame) {
  std::string page;
  WritePageText(parts, id, wrapperStart, wrap, frame, [&page](std::string_view piece) { page += piece; });
  return page;
}
