/*
 * Builds the HTML lists and the colour rules of a menu's sub-menus in one walk over the item tree.
 * MakeSubmenus picks the top-level items that have something to show, and the writer adds a button
 * and a hidden list for each, going deeper through List. Markup and style grow side by side, tied
 * together by the item ids. Item texts and links pass through EscapeChildText on their way into
 * the markup.
 */
#include "hosting/submenu_markup.h"

#include "hosting/format.h"
#include "model/published_links.h"
#include "torrelux/text.h"

namespace {

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Whether `text` at `at` (an "&") begins a character reference: &name; &#digits; &#xhex;.
bool BeginsReference(std::string_view text, size_t at) {
  size_t i = at + 1;
  const auto run = [&](bool (*is)(char)) {
    const size_t start = i;
    while (i < text.size() && is(text[i])) ++i;
    return i > start;
  };
  if (i < text.size() && text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    if (!run(hex ? IsHexDigit : IsAsciiDigit)) return false;
  } else {
    if (i >= text.size() || !IsAsciiAlpha(text[i])) return false;
    // The first letter is already checked, so the result of `run` is not needed; digits may
    // follow, as in "frac12". No list of names is consulted, so an unknown name before the ";"
    // counts too.
    run([](char c) { return IsAsciiAlpha(c) || IsAsciiDigit(c); });
  }
  return i < text.size() && text[i] == ';';
}

// The text of a top-level label without its tags: the name of its block's sub-menu button.
std::u16string WithoutTags(std::u16string_view label) {
  std::u16string text;
  bool inTag = false;
  for (const char16_t c : label) {
    if (c == u'<') inTag = true;
    // Sits between the two tests so that both brackets of a tag are dropped, while a ">" outside a
    // tag is kept. A "<" that is never closed drops the rest: "a < b" gives "a".
    if (!inTag) text += c;
    if (c == u'>') inTag = false;
  }
  return torrelux::Trim(text);
}

// An unlabelled child does not count even if labelled items lie below it, because List skips such
// a child whole.
bool HasLabelledChild(const CMenuItem& item) {
  for (int i = 0; i < item.m_Children.GetSize(); ++i)
    if (IsLabelled(item.m_Children[i])) return true;
  return false;
}

class CSubmenuWriter {
 public:
  CSubmenuWriter(std::vector<std::u16string>& publishFolders, std::string_view id)
      : m_publishFolders(publishFolders), m_prefix("cv_" + std::string(id) + "-") {}

  // The sub-menu of block `block` (from 1), whose top-level item is `item`.
  void Block(int block, const CMenuItem& item) {
    const std::string key = std::to_string(block);
    m_page.markup += "<div class=\"torrelux-submenu\" data-block=\"block-" + key + "\">\n";
    Toggle(key, WithoutTags(item.m_strText));
    List(key, item.m_Children, 1);
    m_page.markup += "</div>\n";
  }

  SubmenuPage Take() { return std::move(m_page); }

 private:
  // The button that opens and closes the list of the item at `key`, named by its label.
  void Toggle(const std::string& key, std::u16string_view name) {
    m_page.markup +=
        "<button type=\"button\" class=\"torrelux-submenu-toggle\" aria-expanded=\"false\" aria-controls=\"" +
        ListId(key) + "\"><span class=\"torrelux-submenu-name\">" + EscapeChildText(name) + "</span></button>\n";
  }

  // The list of `children`, which sit at `level` (1 for the children of a top-level item).
  void List(const std::string& key, const CMenuItemArray& children, int level) {
    m_page.markup += "<ul class=\"torrelux-submenu-list\" id=\"" + ListId(key) + "\" hidden>\n";
    for (int i = 0; i < children.GetSize(); ++i) {
      const CMenuItem& child = children[i];
      if (!IsLabelled(child)) continue;
      // Numbered by position among all siblings, so a skipped child leaves a gap: with id 1, the
      // third child of block 2 is cv_1-item-2-3 even when the second is not shown.
      const std::string childKey = key + "-" + std::to_string(i + 1);
      const std::string itemId = m_prefix + "item-" + childKey;
      m_page.markup += "<li id=\"" + itemId + "\"><a href=\"" +
                       EscapeChildText(PublishedLink(m_publishFolders, child.m_strUrl)) + "\"";
      if (!child.m_strTarget.empty()) m_page.markup += " target=\"" + EscapeChildText(child.m_strTarget) + "\"";
      m_page.markup += ">" + EscapeChildText(child.m_strText) + "</a>\n";
      m_page.style += "nav.torrelux-menu #" + itemId + "\n{\n   background: " + WebColor(child.m_clrBlock) + ";\n}\n";
      // Children of a top-level item are at level 1, where 2 < 3 lets their own lists follow; at
      // level 2 the test is 3 < 3 and the walk stops.
      if (level + 1 < kShownLevels && HasLabelledChild(child)) {
        Toggle(childKey, child.m_strText);
        List(childKey, child.m_Children, level + 1);
      }
      m_page.markup += "</li>\n";
    }
    m_page.markup += "</ul>\n";
  }

  std::string ListId(const std::string& key) const { return m_prefix + "sub-" + key; }

  std::vector<std::u16string>& m_publishFolders;
  std::string m_prefix;  // of every id the sub-menus take, so that no two menus' ids meet
  SubmenuPage m_page;
};

}  // namespace

bool IsLabelled(const CMenuItem& item) { return !torrelux::Trim(item.m_strText).empty(); }

SubmenuPage MakeSubmenus(const CMenuItemArray& items, std::vector<std::u16string>& publishFolders,
                         std::string_view id) {
  CSubmenuWriter writer(publishFolders, id);
  // Blocks are numbered over all top-level items: if only the second has labelled children, its
  // key is 2 and no block 1 is written.
  for (int i = 0; i < items.GetSize(); ++i)
    if (HasLabelledChild(items[i])) writer.Block(i + 1, items[i]);
  SubmenuPage page = writer.Take();
  if (!page.markup.empty())
    page.markup =
        "<div class=\"torrelux-submenus\" data-menu=\"cv_" + std::string(id) + "\">\n" + page.markup + "</div>\n";
  return page;
}

std::string EscapeChildText(std::u16string_view text) {
  const std::string utf8 = torrelux::Utf16ToUtf8(text);
  std::string escaped;
  escaped.reserve(utf8.size());
  // Going byte by byte is enough, since in UTF-8 the bytes of a non-ASCII character are 0x80 or
  // above and never equal one of these signs. An apostrophe passes unchanged, so an attribute that
  // takes the result needs double quotes.
  for (size_t i = 0; i < utf8.size(); ++i) {
    switch (utf8[i]) {
      case '&':
        escaped += BeginsReference(utf8, i) ? "&" : "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += utf8[i];
    }
  }
  return escaped;
}
