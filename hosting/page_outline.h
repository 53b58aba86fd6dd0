// A light reading of an HTML page's bytes: where its head ends, where its body begins, the
// placeholder elements that ask for a menu, the regions that an earlier publish inserted, and
// the page's title and element ids.
// The page is never rebuilt from what is read: callers insert text at the offsets found.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The comments that enclose what the host inserts into a page, so that the next publish finds
// and replaces it. The head's region ends right before the head's end tag; a menu's region
// sits right after its placeholder's start tag, or after the body's.
inline constexpr std::string_view kHeadMarkBegin = "<!-- torrelux: head -->";
inline constexpr std::string_view kHeadMarkEnd = "<!-- /torrelux: head -->";
std::string MenuMarkBegin(std::string_view menu);
std::string MenuMarkEnd(std::string_view menu);

// An element whose start tag carries a data-torrelux attribute.
struct PagePlaceholder {
  std::string menu;         // the attribute's value as written (entities are not decoded)
  std::string element;      // the element's name, in lower case
  size_t start = 0;         // the offset of its start tag's "<"
  size_t contentStart = 0;  // the offset just after its start tag
};

// A region between a begin mark and its end mark, both included.
struct InsertedRegion {
  size_t begin = 0;
  size_t end = 0;
};

struct PageOutline {
  std::optional<size_t> headEnd;              // the offset of the first "</head" end tag
  std::optional<size_t> bodyStart;            // the offset of the first body start tag's "<"
  std::optional<size_t> bodyContent;          // the offset just after that start tag
  std::vector<PagePlaceholder> placeholders;  // in page order
  std::vector<InsertedRegion> inserted;       // in page order
  std::optional<std::string> title;           // the first title element's text, as written
  std::vector<std::string> ids;               // the id attributes' values, as written, in page order
  std::string problem;                        // why the inserted regions cannot be told apart (an end mark missing)
};

// Reads `page` as a browser's tokenizer would, as far as finding these places needs: comments,
// doctypes and processing instructions are skipped, attribute values may be quoted either way or
// not at all, and the contents of script, style, title, textarea and the like are text.
PageOutline OutlinePage(std::string_view page);

// `page` without the regions an earlier publish inserted (`outline.inserted`).
std::string WithoutInserted(std::string_view page, const PageOutline& outline);
