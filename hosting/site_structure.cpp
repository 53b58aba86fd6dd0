/*
 * Turns a folder of pages into the XML that describes them. SiteStructureXml sorts the flat page
 * list into a tree of Folder nodes, and CStructureWriter walks that tree, reading and outlining
 * one page at a time as it appends to a single string. Paths and page names are percent-encoded by
 * LinkText, while folder names, titles and bookmarks go through EscapeHtml, so text from the site
 * reaches an attribute only through one of the two.
 */
#include "hosting/site_structure.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <vector>

#include "framework/safe_files.h"
#include "hosting/page_outline.h"
#include "hosting/site_page.h"
#include "hosting/site_pages.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// 64 × 2^20 = 67,108,864 bytes, the limit given for reading one page, whose text is held in memory
// whole.
constexpr uint64_t kMaxPageBytes = uint64_t{64} << 20;

// A path, a file name or an id as a link takes it: the characters that would end an XML
// attribute or a link's path ("%", "&", "<", ">", '"', "#", "?") percent-encoded.
std::string LinkText(std::string_view text) {
  // "a&b 50%.html" becomes "a%26b 50%25.html": blanks and non-ASCII bytes stay as they are. "%"
  // has to be encoded too, or a file really named "a%20b" would be read as "a b". The result holds
  // no markup characters, so it needs no EscapeHtml.
  std::string out;
  for (const char c : text) {
    if (std::string_view("%&<>\"#?").find(c) != std::string_view::npos) {
      constexpr char kHex[] = "0123456789ABCDEF";
      out += '%';
      out += kHex[static_cast<unsigned char>(c) >> 4];
      out += kHex[static_cast<unsigned char>(c) & 15];
    } else {
      out += c;
    }
  }
  return out;
}

// The reference at `text` (just after its "&"), appended to `out`; how many bytes it took, or 0.
size_t ReadReference(std::string_view text, std::string& out) {
  // The names include their semicolon, so "&amp" without one is not taken as a reference.
  static const std::map<std::string_view, std::string_view> kNamed = {
      {"amp;", "&"},        {"lt;", "<"},         {"gt;", ">"},         {"quot;", "\""},       {"apos;", "'"},
      {"nbsp;", " "},       {"ndash;", "\u2013"}, {"mdash;", "\u2014"}, {"hellip;", "\u2026"}, {"copy;", "\u00A9"},
      {"reg;", "\u00AE"},   {"trade;", "\u2122"}, {"laquo;", "\u00AB"}, {"raquo;", "\u00BB"},  {"lsquo;", "\u2018"},
      {"rsquo;", "\u2019"}, {"ldquo;", "\u201C"}, {"rdquo;", "\u201D"}};
  for (const auto& [name, character] : kNamed)
    if (text.starts_with(name)) {
      out += character;
      return name.size();
    }
  if (!text.starts_with('#')) return 0;
  const bool hex = text.size() > 1 && (text[1] == 'x' || text[1] == 'X');
  // The "x" is skipped by hand because from_chars accepts no prefix.
  const char* start = text.data() + (hex ? 2 : 1);
  uint32_t code = 0;
  const auto [end, error] = std::from_chars(start, text.data() + text.size(), code, hex ? 16 : 10);
  // The end of the text is tested before the byte at `end` is read. A number too large for 32 bits
  // arrives here as an error. Nothing has been appended yet, so returning 0 lets the caller keep
  // the "&" as plain text.
  if (error != std::errc() || end == text.data() + text.size() || *end != ';' || code == 0 || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  std::u16string unit;
  // Code points above U+FFFF need a surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
  if (code >= 0x10000) {
    unit += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    unit += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
  } else {
    unit += static_cast<char16_t>(code);
  }
  out += torrelux::Utf16ToUtf8(unit);
  // Counts the semicolon as well: "#x41;" takes 5 bytes.
  return static_cast<size_t>(end - text.data()) + 1;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// One level of the site's tree; the map keeps its sub-folders in name order.
struct Folder {
  std::map<std::string, Folder> folders;
  std::vector<std::string> pages;  // paths below the site
};

class CStructureWriter {
 public:
  explicit CStructureWriter(const fs::path& site) : m_site(site) {}

  // Appends the folder's contents without an element for the folder itself, so the top level can
  // be written straight into the site element. Each depth indents by two blanks.
  void Write(const Folder& folder, int depth, std::string& xml) const {
    const std::string indent(2 * depth, ' ');
    for (const auto& [name, inner] : folder.folders) {
      xml += indent + "<folder name=\"" + EscapeHtml(name) + "\">\n";
      Write(inner, depth + 1, xml);
      xml += indent + "</folder>\n";
    }
    for (const std::string& page : folder.pages) Page(page, indent, xml);
  }

 private:
  void Page(const std::string& page, const std::string& indent, std::string& xml) const {
    // Without a slash, rfind gives npos and npos + 1 is 0, so a page at the top keeps its whole
    // name. "docs/intro.html" gives the name "intro" and the url "./docs/intro.html".
    const std::string file = page.substr(page.rfind('/') + 1);
    xml += indent + "<page name=\"" + LinkText(file.substr(0, file.rfind('.'))) + "\" url=\"./" + LinkText(page) + "\"";
    std::string text;
    PageOutline outline;
    if (torrelux::ReadRegularFile((m_site / page).string(), kMaxPageBytes, text)) {
      outline = OutlinePage(text);
      // The second outline is made from the text without the inserted parts, so their ids do not
      // become bookmarks.
      if (!outline.inserted.empty()) outline = OutlinePage(WithoutInserted(text, outline));
    }
    if (outline.title) xml += " title=\"" + TitleAttribute(*outline.title) + "\"";
    std::vector<std::string> bookmarks;
    for (const std::string& id : outline.ids) {
      // An id that a link's fragment can name as written.
      const bool plain = !id.empty() && id.find_first_of("&<>\"#%? \t\r\n\f") == std::string::npos;
      // A repeated id is listed once, at its first place in the page.
      if (plain && std::find(bookmarks.begin(), bookmarks.end(), id) == bookmarks.end()) bookmarks.push_back(id);
    }
    if (bookmarks.empty()) {
      xml += "/>\n";
      return;
    }
    xml += ">\n";
    for (const std::string& id : bookmarks) xml += indent + "  <bookmark name=\"" + EscapeHtml(id) + "\"/>\n";
    xml += indent + "</page>\n";
  }

  // Only a reference, so the path must outlive the writer.
  const fs::path& m_site;
};

}  // namespace

std::string TitleAttribute(std::string_view written) {
  std::string text;
  for (size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '&')
      if (const size_t taken = ReadReference(written.substr(i + 1), text)) {
        // Skips the reference, and the loop's own step skips the "&": for "Q&amp;A" taken is 4 and
        // the next character read is "A".
        i += taken;
        continue;
      }
    if (IsBlank(written[i])) {
      if (!text.empty() && text.back() != ' ') text += ' ';
    } else {
      text += written[i];
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  // Escaping comes last, on decoded text; otherwise "&amp;" would turn into "&amp;amp;".
  return EscapeHtml(text);
}

std::string SiteStructureXml(const fs::path& site) {
  Folder top;
  for (const std::string& page : ListSitePages(site).pages) {
    Folder* folder = &top;
    // For "docs/api/x.html" this steps into "docs" and then "api", creating each folder on first
    // use. The pointer stays valid because a map does not move its elements when others are added.
    for (size_t from = 0, slash; (slash = page.find('/', from)) != std::string::npos; from = slash + 1)
      folder = &folder->folders[page.substr(from, slash - from)];
    folder->pages.push_back(page);
  }
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<site>\n";
  CStructureWriter(site).Write(top, 1, xml);
  xml += "</site>\n";
  return xml;
}
