// DecodeEntities: any text decodes; text without an ampersand comes back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "parsers/xml_document.h"
#include "torrelux/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = torrelux::Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::u16string decoded = DecodeEntities(text);
  if (text.find(u'&') == std::u16string::npos && decoded != text) std::abort();
  // Each reference is at least three characters ("&#1;") and gives at most two.
  if (decoded.size() > text.size()) std::abort();
  return 0;
}
