#include <utility>

#include "parsers/xml_document.h"
#include "torrelux/text.h"

CXmlElement::~CXmlElement() {
  // Each element taken from the list hands its children to the list before it goes, so no
  // destructor ever runs with children left.
  std::vector<std::unique_ptr<CXmlElement>> pending = std::move(m_children);
  m_children.clear();
  while (!pending.empty()) {
    std::unique_ptr<CXmlElement> element = std::move(pending.back());
    pending.pop_back();
    for (std::unique_ptr<CXmlElement>& child : element->m_children) pending.push_back(std::move(child));
    element->m_children.clear();
  }
}

std::u16string CXmlElement::GetAttribute(std::u16string_view name) const {
  const auto found = m_attributes.find(name);
  return found == m_attributes.end() ? std::u16string() : found->second;
}

std::u16string CXmlElement::GetText() const { return DecodeEntities(m_strText); }

void CXmlElement::ParseAttributes(std::u16string_view raw) {
  constexpr auto notFound = std::u16string_view::npos;
  size_t scan = 0;
  for (;;) {
    const size_t equals = raw.find(u'=', scan);
    if (equals == notFound) return;
    std::u16string name = torrelux::Trim(raw.substr(scan, equals - scan));
    const size_t open = raw.find(u'"', equals + 1);
    if (open == notFound) {
      m_attributes.insert_or_assign(std::move(name), std::u16string());
      return;
    }
    const size_t close = raw.find(u'"', open + 1);
    if (close == notFound) {
      m_attributes.insert_or_assign(std::move(name), std::u16string(raw.substr(open + 1)));
      return;
    }
    m_attributes.insert_or_assign(std::move(name), std::u16string(raw.substr(open + 1, close - open - 1)));
    scan = close + 1;
  }
}
