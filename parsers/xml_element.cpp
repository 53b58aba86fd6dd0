#include <utility>

#include "parsers/scan.h"
#include "parsers/xml_document.h"

std::u16string CXmlElement::GetAttribute(std::u16string_view name) const {
  const auto found = m_attributes.find(name);
  return found == m_attributes.end() ? std::u16string() : found->second;
}

std::u16string CXmlElement::GetText() const { return DecodeEntities(m_strText); }

void CXmlElement::ParseAttributes(std::u16string_view raw) {
  using parsers_detail::Find;
  using parsers_detail::npos;
  size_t scan = 0;
  for (;;) {
    const size_t equals = Find(raw, scan, u'=');
    if (equals == npos) return;
    std::u16string name(parsers_detail::TrimView(raw.substr(scan, equals - scan)));
    const size_t open = Find(raw, equals + 1, u'"');
    if (open == npos) {
      m_attributes.insert_or_assign(std::move(name), std::u16string());
      return;
    }
    const size_t close = Find(raw, open + 1, u'"');
    if (close == npos) {
      m_attributes.insert_or_assign(std::move(name), std::u16string(raw.substr(open + 1)));
      return;
    }
    m_attributes.insert_or_assign(std::move(name), std::u16string(raw.substr(open + 1, close - open - 1)));
    scan = close + 1;
  }
}
