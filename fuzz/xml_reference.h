// The XML reading rules applied one character at a time, as plainly as they can be written:
// the oracle that the fast reader is checked against.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "torrelux/text.h"

// Builds a tree in one pass: characters collect as content or as a tag, and each `>` hands the tag
// to the classifier, whose answer opens, closes or skips an element. Parents own their children,
// while the parent pointer only leads back up.
struct CReferenceElement {
  std::u16string m_strName;
  std::u16string m_strAttributes;
  std::u16string m_strText;
  std::vector<std::unique_ptr<CReferenceElement>> m_children;
  CReferenceElement* m_pParent = nullptr;
};

enum class ReferenceTagKind { ignored, start, end, emptyElement };

inline ReferenceTagKind ReferenceClassifyTag(const std::u16string& buffer, std::u16string& text) {
  text.clear();
  if (buffer.empty()) return ReferenceTagKind::ignored;
  ReferenceTagKind kind = ReferenceTagKind::start;
  char16_t previous = 0;
  bool previousCopied = false;
  for (char16_t c : buffer) {
    bool copied = false;
    // Tested at each `<` in the buffer, so `<a<!b>` is ignored whole.
    if (previous == u'<' && (c == u'!' || c == u'?')) return ReferenceTagKind::ignored;
    if (previous == u'<' && c == u'/') {
      kind = ReferenceTagKind::end;
    } else if (previous == u'/' && c == u'>') {
      kind = ReferenceTagKind::emptyElement;
      // In `</>` the slash was never copied, so popping would hit an empty string.
      if (previousCopied) text.pop_back();
    } else if (c != u'<' && c != u'>') {
      text.push_back(c);
      copied = true;
    }
    previous = c;
    previousCopied = copied;
  }
  return kind;
}

inline void ReferenceParse(const std::u16string& xml, CReferenceElement& root) {
  CReferenceElement* current = &root;
  std::u16string tag, content, text;
  bool inTag = false;
  for (char16_t c : xml) {
    if (c == u'<') {
      tag.push_back(c);
      // Each `<` overwrites the text, so the last run wins: `<a>x<b/>y</a>` leaves `y`.
      current->m_strText = torrelux::Trim(content);
      content.clear();
      inTag = true;
    } else if (c == u'>') {
      tag.push_back(c);
      const ReferenceTagKind kind = ReferenceClassifyTag(tag, text);
      tag.clear();
      inTag = false;
      if (kind == ReferenceTagKind::ignored) continue;
      if (kind == ReferenceTagKind::start || kind == ReferenceTagKind::emptyElement) {
        const size_t space = text.find(u' ');
        CReferenceElement* target = &root;
        // The first named tag fills the root itself; later ones become children of the current
        // element, even after the root has closed.
        if (!root.m_strName.empty()) {
          current->m_children.push_back(std::make_unique<CReferenceElement>());
          current->m_children.back()->m_pParent = current;
          target = current = current->m_children.back().get();
        }
        target->m_strName = text.substr(0, space);
        target->m_strAttributes = space == std::u16string::npos ? u"" : torrelux::Trim(text.substr(space + 1));
        if (kind == ReferenceTagKind::start) continue;
      }
      // An end tag's name is not compared: it closes whatever is current, and at the root it
      // changes nothing.
      if (current->m_pParent) current = current->m_pParent;
    } else {
      (inTag ? tag : content).push_back(c);
    }
  }
}
