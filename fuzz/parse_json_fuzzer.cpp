// ParseJson: any text gives one of the three results, an empty tree on failure, and a tree
// whose every element can be walked and read.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "parsers/json_tokenizer.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = torrelux::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  CXmlDocument doc;
  const int result = doc.ParseJson(text);
  if (result != kJsonOk && result != kJsonInvalid && result != kJsonPartial) std::abort();
  if (result != kJsonOk && (!doc.m_root.m_strName.empty() || !doc.m_root.m_children.empty())) std::abort();

  std::vector<CXmlElement*> pending{&doc.m_root};
  while (!pending.empty()) {
    CXmlElement* element = pending.back();
    pending.pop_back();
    (void)element->GetText();
    for (CXmlElement* child = doc.GetFirstChild(element); child; child = doc.GetNextChild(element)) {
      if (child->m_pParent != element) std::abort();
      pending.push_back(child);
    }
  }
  return 0;
}
