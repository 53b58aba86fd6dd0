/*
 * Scans a page once from front to back, going from "<" to "<", and records byte offsets rather
 * than building a tree. Each "<" is classed as a comment, a declaration, an end tag, a start tag
 * or plain text, and the index moves past it. Comments feed a region reader, whose open state
 * keeps the tags of an earlier insertion out of the outline. The offsets fit only the bytes that
 * were scanned, so they no longer hold for a page whose regions have been cut out.
 */
#include "hosting/page_outline.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kPlaceholderAttribute = "data-torrelux";

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHtmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return lower;
}

// Elements whose content the tokenizer takes as text up to their own end tag.
bool HoldsText(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kTextElements = {"script", "style",   "title",    "textarea", "xmp",
                                                                    "iframe", "noembed", "noframes", "noscript"};
  return std::find(kTextElements.begin(), kTextElements.end(), name) != kTextElements.end();
}

// The offset of the "</name" that ends a text element's content, or the page's end.
size_t TextEnd(std::string_view page, size_t from, std::string_view name) {
  for (size_t at = page.find("</", from); at != std::string_view::npos; at = page.find("</", at + 2)) {
    const size_t after = at + 2 + name.size();
    if (after > page.size() || Lower(page.substr(at + 2, name.size())) != name) continue;
    // The name must stop here: for "script", "</scripts>" is still content while "</SCRIPT >" ends
    // it. The size test above keeps page[after] in range.
    if (after == page.size() || IsHtmlSpace(page[after]) || page[after] == '>' || page[after] == '/') return at;
  }
  return page.size();
}

struct StartTag {
  std::string name;
  // No value means the attribute is absent; a bare or empty attribute gives an empty string, which
  // still makes a placeholder.
  std::optional<std::string> placeholder;  // the data-torrelux value
  std::optional<std::string> id;
  size_t end = 0;  // just after its ">", or the page's end
};

// The start tag whose name begins at `at` (just after "<").
StartTag ReadStartTag(std::string_view page, size_t at) {
  StartTag tag;
  size_t i = at;
  while (i < page.size() && !IsHtmlSpace(page[i]) && page[i] != '/' && page[i] != '>') ++i;
  tag.name = Lower(page.substr(at, i - at));
  while (i < page.size() && page[i] != '>') {
    if (IsHtmlSpace(page[i]) || page[i] == '/') {
      ++i;
      continue;
    }
    const size_t nameStart = i;
    ++i;  // an attribute name may begin with "="
    while (i < page.size() && !IsHtmlSpace(page[i]) && page[i] != '/' && page[i] != '>' && page[i] != '=') ++i;
    const std::string attribute = Lower(page.substr(nameStart, i - nameStart));
    // j looks past spaces for an "=", and i follows only if there is one. Otherwise the attribute
    // keeps an empty value and the outer loop skips those spaces itself.
    size_t j = i;
    while (j < page.size() && IsHtmlSpace(page[j])) ++j;
    std::string value;
    if (j < page.size() && page[j] == '=') {
      ++j;
      while (j < page.size() && IsHtmlSpace(page[j])) ++j;
      if (j < page.size() && (page[j] == '"' || page[j] == '\'')) {
        const size_t close = page.find(page[j], j + 1);
        const size_t valueEnd = close == std::string_view::npos ? page.size() : close;
        value = page.substr(j + 1, valueEnd - j - 1);
        // An unclosed quote takes the rest of the page as the value, and then there is no quote to
        // step over.
        j = valueEnd == page.size() ? valueEnd : valueEnd + 1;
      } else {
        // A "/" belongs to an unquoted value, so id=a/> gives "a/".
        const size_t valueStart = j;
        while (j < page.size() && !IsHtmlSpace(page[j]) && page[j] != '>') ++j;
        value = page.substr(valueStart, j - valueStart);
      }
      i = j;
    }
    // The first of an attribute's repeats counts, as in a browser.
    if (attribute == kPlaceholderAttribute && !tag.placeholder)
      tag.placeholder = std::move(value);
    else if (attribute == "id" && !tag.id)
      tag.id = std::move(value);
  }
  tag.end = i < page.size() ? i + 1 : page.size();
  return tag;
}

// Reads the marks of the inserted regions: a begin mark opens one, the next end mark closes it.
class CRegionReader {
 public:
  explicit CRegionReader(PageOutline& outline) : m_outline(outline) {}

  void Comment(std::string_view text, size_t begin, size_t end) {
    if (!m_open && IsBeginMark(text)) {
      m_open = true;
      m_begin = begin;
      // Dropping the five characters of "<!-- " turns "<!-- torrelux: menu main -->" into "<!--
      // /torrelux: menu main -->". Only that exact text closes the region, so another menu's end
      // mark is passed over.
      m_endMark = text == kHeadMarkBegin ? std::string(kHeadMarkEnd) : "<!-- /" + std::string(text.substr(5));
    } else if (m_open && text == m_endMark) {
      m_outline.inserted.push_back({m_begin, end});
      m_open = false;
    }
  }
  void Finish() {
    // A region left open is not in `inserted`, and the tags after its begin mark went unrecorded,
    // so the outline is incomplete whenever `problem` is set.
    if (m_open) m_outline.problem = "the end mark of the menu inserted earlier is missing";
  }
  // Whether the tokens read now lie in an inserted region.
  bool Inside() const { return m_open; }

 private:
  static bool IsBeginMark(std::string_view text) {
    constexpr std::string_view kMenuMark = "<!-- torrelux: menu ";
    return text == kHeadMarkBegin || (text.starts_with(kMenuMark) && text.ends_with(" -->"));
  }

  PageOutline& m_outline;
  bool m_open = false;
  size_t m_begin = 0;
  std::string m_endMark;
};

}  // namespace

// The wording must agree with IsBeginMark, and the pair may differ only in the slash, because the
// reader derives the end mark from the begin mark.
std::string MenuMarkBegin(std::string_view menu) { return "<!-- torrelux: menu " + std::string(menu) + " -->"; }
std::string MenuMarkEnd(std::string_view menu) { return "<!-- /torrelux: menu " + std::string(menu) + " -->"; }

PageOutline OutlinePage(std::string_view page) {
  PageOutline outline;
  CRegionReader regions(outline);
  size_t i = 0;
  while ((i = page.find('<', i)) != std::string_view::npos) {
    const size_t open = i;
    if (page.substr(i, 4) == "<!--") {
      const size_t close = page.find("-->", i + 4);
      const size_t end = close == std::string_view::npos ? page.size() : close + 3;
      regions.Comment(page.substr(open, end - open), open, end);
      i = end;
    } else if (i + 1 < page.size() && (page[i + 1] == '!' || page[i + 1] == '?')) {
      const size_t close = page.find('>', i);
      i = close == std::string_view::npos ? page.size() : close + 1;
    } else if (i + 2 < page.size() && page[i + 1] == '/' && IsAsciiLetter(page[i + 2])) {
      size_t nameEnd = i + 2;
      while (nameEnd < page.size() && !IsHtmlSpace(page[nameEnd]) && page[nameEnd] != '/' && page[nameEnd] != '>')
        ++nameEnd;
      // The whole name is compared, so "</header>" does not pass for the head's end.
      if (!regions.Inside() && !outline.headEnd && Lower(page.substr(i + 2, nameEnd - i - 2)) == "head")
        outline.headEnd = open;
      const size_t close = page.find('>', nameEnd);
      i = close == std::string_view::npos ? page.size() : close + 1;
    } else if (i + 1 < page.size() && IsAsciiLetter(page[i + 1])) {
      StartTag tag = ReadStartTag(page, i + 1);
      i = tag.end;
      if (!regions.Inside()) {
        if (tag.name == "body" && !outline.bodyStart) {
          outline.bodyStart = open;
          outline.bodyContent = tag.end;
        }
        // The name is copied, not moved, since the text element test below still reads it.
        if (tag.placeholder) outline.placeholders.push_back({std::move(*tag.placeholder), tag.name, open, tag.end});
        if (tag.id) outline.ids.push_back(std::move(*tag.id));
      }
      // This applies inside regions too: a "<" or a mark within an inserted script must not be
      // read as a token. The index stops on the end tag itself, which the next round reads.
      if (HoldsText(tag.name)) {
        i = TextEnd(page, i, tag.name);
        if (tag.name == "title" && !outline.title && !regions.Inside())
          outline.title = page.substr(tag.end, i - tag.end);
      }
    } else {
      // A "<" that starts no token, as in "a < b", is text.
      ++i;
    }
  }
  regions.Finish();
  return outline;
}

std::string WithoutInserted(std::string_view page, const PageOutline& outline) {
  std::string original;
  original.reserve(page.size());
  size_t from = 0;
  // Needs regions in page order without overlap, as the reader yields them. With one region from
  // 20 to 50 in a page of 100 bytes, bytes 0 to 19 and 50 to 99 are kept.
  for (const InsertedRegion& region : outline.inserted) {
    original.append(page.substr(from, region.begin - from));
    from = region.end;
  }
  original.append(page.substr(from));
  return original;
}
