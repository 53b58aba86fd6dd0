#include "parsers/xml_document.h"

#include <utility>

#include "parsers/scan.h"
#include "framework/safe_files.h"
#include "parsers/text_file.h"
#include "torrelux/text.h"

namespace {

using parsers_detail::npos;
using Kind = CXmlDocument::TagKind;

// The next '<' or '>' at or after `from`, or npos.
size_t FindAngle(std::u16string_view text, size_t from) { return parsers_detail::FindEither(text, from, u'<', u'>'); }

// A tag with no '<' or '>' between its own two: the rules of ClassifyTag reduce to looking at
// both ends of the body.
Kind ClassifyPlainTag(std::u16string_view body, std::u16string_view& text) {
  if (!body.empty() && (body.front() == u'!' || body.front() == u'?')) return Kind::ignored;
  Kind kind = Kind::start;
  size_t begin = 0;
  size_t end = body.size();
  if (!body.empty() && body.front() == u'/') kind = Kind::end, begin = 1;
  if (!body.empty() && body.back() == u'/') {
    kind = Kind::emptyElement;
    if (end > begin) --end;
  }
  text = body.substr(begin, end - begin);
  return kind;
}

}  // namespace

bool CXmlDocument::Load(const std::u16string& path) {
  std::string bytes;
  if (!torrelux::ReadRegularFile(torrelux::Utf16ToUtf8(path), torrelux::kMaxXmlFileBytes, bytes)) return false;
  return Parse(DecodeTextBytes(bytes, true));
}

void CXmlDocument::Reset() {
  CXmlElementStore::Forget(m_root.m_children);
  m_elements.Clear();
  m_root.m_strName = {};
  m_root.m_strAttributes = {};
  m_root.m_strText = {};
  m_root.m_attributes = {};
  m_root.m_pParent = nullptr;
  m_root.m_posChild = CXmlElement::npos;
  m_pCurrent = &m_root;
}

bool CXmlDocument::Parse(std::u16string text) {
  Reset();
  m_strXml = std::move(text);
  const std::u16string_view xml = m_strXml;

  // The text between tags is the content; a '>' outside a tag is a tag of its own (an element
  // with an empty name) and is left out of the content around it.
  size_t contentStart = 0;
  bool contentHasStrayAngle = false;
  bool inTag = false;
  bool tagIsPlain = true;
  size_t tagStart = 0;
  for (size_t pos = FindAngle(xml, 0); pos != npos; pos = FindAngle(xml, pos + 1)) {
    if (xml[pos] == u'<') {
      if (inTag) {
        // A second '<' before the '>': the tag still runs to the '>' (classifying drops every
        // '<'), and the current element's text becomes the content gathered since the first
        // '<', which is none.
        m_pCurrent->m_strText = {};
        tagIsPlain = false;
        continue;
      }
      SetCurrentText(xml.substr(contentStart, pos - contentStart), contentHasStrayAngle);
      inTag = true;
      tagIsPlain = true;
      tagStart = pos;
    } else if (inTag) {
      std::u16string_view tagText;
      if (tagIsPlain) {
        OnTag(ClassifyPlainTag(xml.substr(tagStart + 1, pos - tagStart - 1), tagText), tagText);
      } else {
        // The tag's text lost characters on the way: it is kept where the tree can view it.
        const TagKind kind = ClassifyTag(xml.substr(tagStart, pos - tagStart + 1), tagText, m_tagScratch);
        OnTag(kind, kind == TagKind::ignored ? tagText : m_elements.KeepText(tagText));
      }
      inTag = false;
      contentStart = pos + 1;
      contentHasStrayAngle = false;
    } else {
      OnTag(TagKind::start, {});
      contentHasStrayAngle = true;
    }
  }
  return true;
}

void CXmlDocument::SetCurrentText(std::u16string_view content, bool hasStrayAngles) {
  if (!hasStrayAngles) {
    m_pCurrent->m_strText = parsers_detail::TrimView(content);
    return;
  }
  char16_t* const kept = m_elements.NewChars(content.size());
  char16_t* end = kept;
  for (char16_t c : content)
    if (c != u'>') *end++ = c;
  m_pCurrent->m_strText = parsers_detail::TrimView(std::u16string_view(kept, static_cast<size_t>(end - kept)));
}

void CXmlDocument::OnTag(TagKind kind, std::u16string_view text) {
  if (kind == TagKind::ignored) return;
  if (kind == TagKind::start || kind == TagKind::emptyElement) {
    const size_t space = parsers_detail::Find(text, 0, u' ');
    CXmlElement* target = &m_root;
    if (!m_root.m_strName.empty()) target = m_pCurrent = AddChild(*m_pCurrent);
    target->m_strName = text.substr(0, space);
    if (space == npos) {
      target->m_strAttributes = {};
    } else {
      target->m_strAttributes = parsers_detail::TrimView(text.substr(space + 1));
      SetAttributes(*target, target->m_strAttributes);
    }
    if (kind == TagKind::start) return;
  }
  if (m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
}

void CXmlDocument::SetAttributes(CXmlElement& element, std::u16string_view raw) {
  using parsers_detail::Find;
  m_attributeScratch.clear();
  size_t scan = 0;
  for (;;) {
    const size_t equals = Find(raw, scan, u'=');
    if (equals == npos) break;
    const std::u16string_view name = parsers_detail::TrimView(raw.substr(scan, equals - scan));
    const size_t open = Find(raw, equals + 1, u'"');
    if (open == npos) {
      m_attributeScratch.push_back({name, {}});
      break;
    }
    const size_t close = Find(raw, open + 1, u'"');
    m_attributeScratch.push_back({name, raw.substr(open + 1, close == npos ? npos : close - open - 1)});
    if (close == npos) break;
    scan = close + 1;
  }
  element.m_attributes = m_elements.Keep(m_attributeScratch);
}

CXmlDocument::TagKind CXmlDocument::ClassifyTag(std::u16string_view buffer, std::u16string_view& text,
                                                 std::u16string& scratch) {
  text = {};
  if (buffer.empty()) return TagKind::ignored;
  if (buffer.size() >= 2 && buffer.front() == u'<' && buffer.back() == u'>' &&
      FindAngle(buffer.substr(1, buffer.size() - 2), 0) == npos)
    return ClassifyPlainTag(buffer.substr(1, buffer.size() - 2), text);
  // Any buffer: every '<' and '>' is left out; a '/' right after a '<' makes an end tag and a
  // '/' right before a '>' an empty-element tag, neither kept.
  scratch.clear();
  TagKind kind = TagKind::start;
  char16_t previous = 0;
  bool previousCopied = false;
  for (char16_t c : buffer) {
    bool copied = false;
    if (previous == u'<' && (c == u'!' || c == u'?')) return TagKind::ignored;
    if (previous == u'<' && c == u'/') {
      kind = TagKind::end;
    } else if (previous == u'/' && c == u'>') {
      kind = TagKind::emptyElement;
      if (previousCopied) scratch.pop_back();
    } else if (c != u'<' && c != u'>') {
      scratch.push_back(c);
      copied = true;
    }
    previous = c;
    previousCopied = copied;
  }
  text = scratch;
  return kind;
}

CXmlElement* CXmlDocument::AddChild(CXmlElement& parent) {
  CXmlElement* child = m_elements.New();
  child->m_pParent = &parent;
  m_elements.Append(parent.m_children, child);
  return child;
}

CXmlElement* CXmlDocument::GetFirstChild(CXmlElement* parent) {
  if (!parent) return nullptr;
  parent->m_posChild = CXmlElement::npos;
  if (parent->m_children.empty()) return nullptr;
  if (parent->m_children.size() > 1) parent->m_posChild = 1;
  return parent->m_children.front();
}

CXmlElement* CXmlDocument::GetNextChild(CXmlElement* parent) {
  if (!parent || parent->m_posChild == CXmlElement::npos) return nullptr;
  if (parent->m_posChild >= parent->m_children.size()) {
    parent->m_posChild = CXmlElement::npos;
    return nullptr;
  }
  CXmlElement* child = parent->m_children[parent->m_posChild];
  parent->m_posChild = parent->m_posChild + 1 < parent->m_children.size() ? parent->m_posChild + 1 : CXmlElement::npos;
  return child;
}
