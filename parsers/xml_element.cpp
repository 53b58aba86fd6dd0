/*
 * Attribute lookups run from the last entry back, so a repeated name gives its later value; values
 * come back undecoded, while GetText decodes the content on each call.
 */
#include "parsers/xml_document.h"

const CXmlAttribute* CXmlAttributes::Find(std::u16string_view name) const {
  for (std::size_t i = m_size; i-- > 0;)
    if (m_data[i].m_strName == name) return &m_data[i];
  return nullptr;
}

std::u16string CXmlElement::GetAttribute(std::u16string_view name) const {
  const CXmlAttribute* found = m_attributes.Find(name);
  return found ? std::u16string(found->m_strValue) : std::u16string();
}

std::u16string CXmlElement::GetText() const { return DecodeEntities(m_strText); }
