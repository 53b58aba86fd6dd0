/*
 * Answers lookups in the site structure by comparing attributes without regard to case. Both page
 * searches run the same depth-first walk with a different test, and neither tests the start
 * element itself. Bookmarks are taken from direct children only.
 */
#include "editor/site_search.h"

#include <algorithm>
#include <utility>

#include "torrelux/text.h"

namespace {

// The first element below `start` in pre-order that `match` accepts, without recursion.
template <typename Match>
const CXmlElement* FindInSubtree(const CXmlElement& start, const Match& match) {
  // Pairs an element with the index of its next child. For a start with children A and B, where A
  // holds A1, the order tested is A, A1, B.
  std::vector<std::pair<const CXmlElement*, size_t>> stack{{&start, 0}};
  while (!stack.empty()) {
    auto& [element, next] = stack.back();
    if (next == element->m_children.size()) {
      stack.pop_back();
      continue;
    }
    const CXmlElement* child = element->m_children[next++];
    if (match(*child)) return child;
    // May reallocate the stack and invalidate `element` and `next`, so `next` is advanced before
    // this and neither is used afterwards.
    stack.emplace_back(child, 0);
  }
  return nullptr;
}

}  // namespace

const CXmlElement* FindCurrentPage(const CXmlElement& start) {
  return FindInSubtree(start, [](const CXmlElement& e) {
    return torrelux::EqualsNoCase(e.GetAttribute(u"current_page"), u"true");
  });
}

const CXmlElement* FindPageByName(const CXmlElement& start, std::u16string_view name) {
  return FindInSubtree(start, [name](const CXmlElement& e) { return torrelux::EqualsNoCase(e.GetAttribute(u"name"), name); });
}

std::vector<std::u16string> BookmarkEntries(const CXmlElement& page) {
  std::vector<std::u16string> entries{std::u16string()};
  for (const CXmlElement* child : page.m_children)
    if (torrelux::EqualsNoCase(child->m_strName, u"bookmark")) entries.push_back(child->GetAttribute(u"name"));
  // Stability keeps names that differ only in case in document order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const std::u16string& a, const std::u16string& b) { return torrelux::CompareNoCase(a, b) < 0; });
  return entries;
}

int FindEntryNoCase(const std::vector<std::u16string>& entries, std::u16string_view text) {
  for (size_t i = 0; i < entries.size(); ++i)
    if (torrelux::EqualsNoCase(entries[i], text)) return static_cast<int>(i);
  return -1;
}
