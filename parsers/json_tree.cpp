#include <utility>

#include "parsers/json_tokenizer.h"
#include "framework/safe_files.h"
#include "parsers/text_file.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

namespace {

// Walks the tokens in order with a cursor; each open object or array is a frame, so nesting
// costs heap, not stack. A null element means the tokens are consumed without building.
class CJsonTreeBuilder {
 public:
  CJsonTreeBuilder(std::u16string_view text, const std::vector<CJsonToken>& tokens, CXmlDocument& doc)
      : m_text(text), m_tokens(tokens), m_doc(doc) {}

  void Build() {
    Visit(&m_doc.m_root);
    while (!m_frames.empty()) {
      Frame& frame = m_frames.back();
      if (frame.type == kJsonArray) {
        if (frame.remaining == 0) {
          m_frames.pop_back();
          continue;
        }
        --frame.remaining;
        Visit(frame.element ? Append(*frame.element, frame.itemName) : nullptr);
      } else if (frame.valuePending) {
        frame.valuePending = false;
        Visit(frame.target);
      } else if (frame.remaining == 0) {
        m_frames.pop_back();
      } else {
        --frame.remaining;
        StartMember(frame);
      }
    }
  }

 private:
  struct Frame {
    int32_t type;
    CXmlElement* element;
    int32_t remaining;
    std::u16string_view itemName;  // arrays: the name of each item's element
    bool valuePending;             // objects: a key was read, its value comes next
    CXmlElement* target;           // objects: where that value goes
  };

  // The member's key is at the cursor. A key names a new child that receives the value,
  // unless the value is an array: then its items go to the object's own element.
  void StartMember(Frame& frame) {
    const size_t key = m_next;
    CXmlElement* keyElement = nullptr;
    CXmlElement* target = nullptr;
    const bool hasValue = key + 1 < m_tokens.size();
    const bool valueIsArray = hasValue && m_tokens[key + 1].m_nType == kJsonArray;
    const bool keyIsContainer =
        hasValue && (m_tokens[key].m_nType == kJsonObject || m_tokens[key].m_nType == kJsonArray);
    if (!hasValue || (valueIsArray && keyIsContainer)) {
      // No value token follows, or the key is itself an object or array with an array next:
      // the member has nowhere to go, so it is consumed and skipped.
    } else if (valueIsArray) {
      target = frame.element;
    } else if (frame.element) {
      keyElement = target = Append(*frame.element, {});
    }
    frame.valuePending = true;
    frame.target = target;
    Visit(keyElement);
  }

  void Visit(CXmlElement* element) {
    if (m_next >= m_tokens.size()) return;
    const CJsonToken& token = m_tokens[m_next];
    switch (token.m_nType) {
      case kJsonPrimitive:
        if (token.m_nSize == 0 && element) element->m_strText = Text(token);
        ++m_next;
        break;
      case kJsonString:
        if (element) (token.m_nSize == 0 ? element->m_strText : element->m_strName) = Text(token);
        ++m_next;
        break;
      case kJsonObject:
        ++m_next;
        m_frames.push_back({kJsonObject, element, token.m_nSize, {}, false, nullptr});
        break;
      case kJsonArray:
        ++m_next;
        m_frames.push_back({kJsonArray, element, token.m_nSize, ItemName(token), false, nullptr});
        break;
      default:
        break;
    }
  }

  std::u16string_view ItemName(const CJsonToken& array) const {
    if (array.m_nParent != -1 && m_tokens[array.m_nParent].m_nType == kJsonString) return Text(m_tokens[array.m_nParent]);
    return u"unknown";
  }

  std::u16string_view Text(const CJsonToken& token) const {
    return m_text.substr(token.m_nStart, token.m_nEnd - token.m_nStart);
  }

  CXmlElement* Append(CXmlElement& parent, std::u16string_view name) {
    CXmlElement* child = m_doc.AddChild(parent);
    child->m_strName = name;
    return child;
  }

  std::u16string_view m_text;
  const std::vector<CJsonToken>& m_tokens;
  CXmlDocument& m_doc;
  size_t m_next = 0;
  std::vector<Frame> m_frames;
};

}  // namespace

void BuildJsonTree(std::u16string_view text, const std::vector<CJsonToken>& tokens, CXmlDocument& doc) {
  CJsonTreeBuilder(text, tokens, doc).Build();
}

int CXmlDocument::ParseJson(std::u16string text) {
  Reset();
  m_strXml = std::move(text);
  std::vector<CJsonToken> tokens;
  const int result = TokenizeJson(m_strXml, tokens);
  if (result != kJsonOk) return result;
  m_root.m_strName = u"JSON";
  BuildJsonTree(m_strXml, tokens, *this);
  return kJsonOk;
}

int CXmlDocument::LoadJson(const std::u16string& path) {
  std::string bytes;
  if (!torrelux::ReadRegularFile(torrelux::Utf16ToUtf8(path), torrelux::kMaxJsonFileBytes, bytes)) return kJsonInvalid;
  return ParseJson(DecodeTextBytes(bytes, false));
}
