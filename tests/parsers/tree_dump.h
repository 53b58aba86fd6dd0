// A one-line picture of an element tree, so that a test states the whole tree it expects:
// name, "=" and the raw text when there is any, then the children in parentheses. An empty
// name shows as "_".
#pragma once

#include <string>
#include <vector>

#include "parsers/xml_document.h"
#include "torrelux/text.h"

inline std::string DumpTree(const CXmlElement& root) {
  std::string out;
  // Iterative, so that the deep-nesting tests can dump too.
  std::vector<std::pair<const CXmlElement*, size_t>> stack{{&root, 0}};
  while (!stack.empty()) {
    auto& [element, next] = stack.back();
    if (next == 0) {
      out += element->m_strName.empty() ? "_" : torrelux::Utf16ToUtf8(element->m_strName);
      if (!element->m_strText.empty()) out += "=" + torrelux::Utf16ToUtf8(element->m_strText);
      if (!element->m_children.empty()) out += "(";
    }
    if (next < element->m_children.size()) {
      if (next > 0) out += ",";
      const CXmlElement* child = element->m_children[next++];
      stack.push_back({child, 0});
      continue;
    }
    if (!element->m_children.empty()) out += ")";
    stack.pop_back();
  }
  return out;
}
