// Parse: any text gives a tree, the same one the character-by-character rules give, and every
// element can be walked and read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/tree_text.h"
#include "fuzz/xml_reference.h"
#include "parsers/text_file.h"
#include "parsers/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = torrelux::Utf8ToUtf16(bytes);
  // The file decoder splits its work at ASCII bytes; it must agree with the whole-text one.
  const std::u16string whole = torrelux::Utf8ToUtf16(bytes.substr(0, bytes.find('\0')));
  if (DecodeTextBytes(bytes, false) != whole) std::abort();
  std::u16string withoutBreaks = whole;
  std::erase_if(withoutBreaks, [](char16_t c) { return c == u'\n' || c == u'\r' || c == u'\t'; });
  if (DecodeTextBytes(bytes, true) != withoutBreaks) std::abort();

  CXmlDocument doc;
  doc.Parse(text);
  CReferenceElement reference;
  ReferenceParse(text, reference);
  if (TreeText(doc.m_root) != TreeText(reference)) std::abort();

  std::vector<CXmlElement*> pending{&doc.m_root};
  while (!pending.empty()) {
    CXmlElement* element = pending.back();
    pending.pop_back();
    (void)element->GetText();
    (void)element->GetAttribute(element->m_strName);
    for (CXmlElement* child = doc.GetFirstChild(element); child; child = doc.GetNextChild(element)) {
      if (child->m_pParent != element) std::abort();
      pending.push_back(child);
    }
  }
  return 0;
}
