// A tree as one text (names, raw attributes, texts, nesting) for comparing two trees.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Walks depth first on an explicit stack, so nesting costs no recursion; a root `a` holding an
// empty `b` gives `<a||<b||>>`.
template <typename Element>
std::u16string TreeText(const Element& root) {
  std::u16string out;
  std::vector<std::pair<const Element*, size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    auto& [element, next] = stack.back();
    if (next == 0) {
      out += u'<';
      out += element->m_strName;
      out += u'|';
      out += element->m_strAttributes;
      out += u'|';
      out += element->m_strText;
    }
    if (next < element->m_children.size()) {
      // Advance `next` before the push: growing the vector can leave both references dangling.
      const Element* child = &*element->m_children[next++];
      stack.push_back({child, 0});
      continue;
    }
    out += u">";
    stack.pop_back();
  }
  return out;
}
