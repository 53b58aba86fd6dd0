/*
 * Keeps the menu item dialog's link, page name, bookmark, target and enabled controls in step.
 * Open recognises the stored link and picks a row of the state table. Each later step then edits
 * m_strUrl, the working link that the steps share, and ChangeLinkType and PagePicked also switch
 * the row. A chosen file is the exception: its path stays in m_strFileName until Accept joins it
 * to the link, so Accept has to run before StoreInto copies the fields out.
 */
#include "editor/menu_item_state.h"

#include "editor/link_forms.h"
#include "editor/site_search.h"
#include "torrelux/text.h"

namespace {

// The rows below are filled by position, so the order of these fields matters: the label, six
// flags for what is shown, then two for what is enabled.
struct StateRow {
  std::u16string_view label;
  bool urlBox, pageBox, fileBox, select, browse, smartLinks;
  bool targetEnabled, bookmarksEnabled;
};

// The rows of the state table, by link type.
constexpr StateRow kExternalRow{u"&URL:", true, false, false, false, false, false, true, false};
constexpr StateRow kPageRow{u"&Page:", false, true, false, true, false, false, true, true};
// The only row that disables the target list, which is why choosing this type also resets the
// target.
constexpr StateRow kEmailRow{u"T&o:", true, false, false, false, false, false, false, false};
constexpr StateRow kFileRow{u"Filename:", false, false, true, false, true, false, true, false};
constexpr StateRow kSmartLinkRow{u"Type:", false, false, false, false, false, true, true, false};

// LinkType::none shares the external row, so the result always refers to one of the constants
// above and never dangles.
const StateRow& RowOf(LinkType type) {
  switch (type) {
    case LinkType::page:
      return kPageRow;
    case LinkType::email:
      return kEmailRow;
    case LinkType::file:
      return kFileRow;
    case LinkType::smartLink:
      return kSmartLinkRow;
    case LinkType::none:
    case LinkType::external:
      break;
  }
  return kExternalRow;
}

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }

// The page name a page link stands for: the text after its last '/', cut before its last '.'.
std::u16string PageNameOfLink(std::u16string_view link) {
  // Without a '/', find_last_of gives npos and adding 1 wraps to 0, so the whole link is taken.
  // For "./docs/a.html#top" the name is "a.html#top", and the cut at the last '.' leaves "a".
  std::u16string_view name = link.substr(link.find_last_of(u'/') + 1);
  if (const size_t dot = name.find_last_of(u'.'); dot != std::u16string_view::npos) name = name.substr(0, dot);
  return std::u16string(name);
}

}  // namespace

CMenuItemDialogState::CMenuItemDialogState(const CMenuItem& item, const CXmlElement* siteRoot)
    : m_strText(item.m_strText),
      m_strUrl(item.m_strUrl),
      m_strTarget(item.m_strTarget),
      m_strIcon(item.m_strIcon),
      m_clrBlock(item.m_clrBlock),
      m_pSiteRoot(siteRoot) {}

void CMenuItemDialogState::Open() {
  m_nLinkType = LinkType::external;
  // The current page's bookmarks must be in place before RecognizeLink runs, because a bare "#top"
  // is looked up among them.
  m_pCurrentPage = m_pSiteRoot ? FindCurrentPage(*m_pSiteRoot) : nullptr;
  if (m_pCurrentPage) m_bookmarks = BookmarkEntries(*m_pCurrentPage);
  if (m_strTarget.empty() || torrelux::EqualsNoCase(m_strTarget, u"_self"))
    m_nTargetChoice = TargetChoice::same;
  else if (torrelux::EqualsNoCase(m_strTarget, u"_blank"))
    m_nTargetChoice = TargetChoice::blank;
  else
    m_nTargetChoice = TargetChoice::other;
  m_bFileBoxShown = false;
  m_bBrowseShown = false;
  RecognizeLink();
  // RecognizeLink has just put an empty link in the external state; this moves it on to the page
  // state with the prompt as its page name.
  if (m_strUrl.empty()) ChangeLinkType(LinkType::page);
  EnableValue();
  m_bOkEnabled = !m_strText.empty();
}

// Without a ':' the site structure decides: "./a.html" is a page link only if a page named "a" is
// found, and is otherwise treated as an external address. With a ':' the scheme alone decides.
void CMenuItemDialogState::RecognizeLink() {
  if (!Contains(m_strUrl, u":")) {
    bool pageState = false;
    const CXmlElement* page = nullptr;
    std::u16string pageName;
    if (Contains(m_strUrl, u"./")) {
      pageName = PageNameOfLink(m_strUrl);
      page = m_pSiteRoot ? FindPageByName(*m_pSiteRoot, pageName) : nullptr;
      if (page) {
        ApplyState(LinkType::page);
        m_strPageName = pageName;
        m_bookmarks = BookmarkEntries(*page);
        pageState = true;
      }
    }
    // The list searched is that of the page found above or, failing that, the one Open loaded. For
    // "./a.html#top" with page "a" found, "top" is sought among the bookmarks of "a".
    if (const size_t hash = m_strUrl.find(u'#'); hash != std::u16string::npos) {
      const int entry = FindEntryNoCase(m_bookmarks, std::u16string_view(m_strUrl).substr(hash + 1));
      // An unlisted bookmark makes the whole link external, even when its page was found, so the
      // URL box shows the link unchanged.
      if (entry < 0) {
        ApplyState(LinkType::external);
        return;
      }
      m_nBookmark = entry;
      ApplyState(LinkType::page);
      m_strPageName = page ? pageName : std::u16string(kChoosePagePrompt);
      pageState = true;
    }
    if (!pageState) ApplyState(LinkType::external);
    return;
  }
  // The "::" is needed because the member function of the same name hides the free one.
  const LinkParts parts = ::RecognizeLink(m_strUrl);
  switch (parts.kind) {
    case LinkKind::email:
      ApplyState(LinkType::email);
      break;
    case LinkKind::file:
      ApplyState(LinkType::file);
      if (Contains(m_strUrl, u"file://")) m_strFileName = parts.address;
      break;
    case LinkKind::smartLink:
      ApplyState(LinkType::smartLink);
      // A smart link that is not in the list gives -1, which leaves no entry selected while
      // m_strUrl keeps its text.
      m_nSmartLink = SmartLinkIndex(m_strUrl);
      break;
    default:
      ApplyState(LinkType::external);
      break;
  }
}

void CMenuItemDialogState::ApplyState(LinkType type) {
  const StateRow& row = RowOf(type);
  m_nLinkType = type;
  m_strUrlLabel = row.label;
  m_bUrlBoxShown = row.urlBox;
  m_bPageBoxShown = row.pageBox;
  m_bFileBoxShown = row.fileBox;
  m_bSelectShown = row.select;
  m_bBrowseShown = row.browse;
  m_bSmartLinksShown = row.smartLinks;
  m_bTargetEnabled = row.targetEnabled;
  m_bBookmarksEnabled = row.bookmarksEnabled;
}

void CMenuItemDialogState::ShowBookmarksOf(const CXmlElement* page) {
  // Without a page the list holds one empty entry, which ChangeBookmark takes as no bookmark.
  m_bookmarks = page ? BookmarkEntries(*page) : std::vector<std::u16string>{std::u16string()};
}

void CMenuItemDialogState::ChangeText(std::u16string text) {
  m_strText = std::move(text);
  m_bOkEnabled = !m_strText.empty();
}

LinkFocus CMenuItemDialogState::ChangeLinkType(LinkType type) {
  // No entry chosen changes nothing, not even the row.
  if (type == LinkType::none) return LinkFocus::urlBox;
  ApplyState(type);
  LinkFocus focus = LinkFocus::urlBox;
  switch (type) {
    case LinkType::external:
      if (!Contains(m_strUrl, u"./")) m_strUrl = u"http://";
      break;
    case LinkType::page:
      m_strUrl.clear();
      m_strPageName = kChoosePagePrompt;
      // With the link emptied, a bookmark chosen now belongs to the page that holds the menu,
      // whatever page the list showed before.
      ShowBookmarksOf(m_pCurrentPage);
      focus = LinkFocus::selectButton;
      break;
    case LinkType::email:
      m_strUrl = u"mailto:";
      m_strTarget.clear();
      m_nTargetChoice = TargetChoice::same;
      break;
    case LinkType::file:
      m_strUrl = u"file://";
      m_strTarget.clear();
      m_nTargetChoice = TargetChoice::same;
      focus = LinkFocus::fileBox;
      break;
    case LinkType::smartLink:
      // A link that already names a listed smart link is kept; otherwise the first one is taken,
      // so the index found next matches the link.
      if (SmartLinkIndex(m_strUrl) < 0) m_strUrl = SmartLinks()[0].link;
      m_nSmartLink = SmartLinkIndex(m_strUrl);
      focus = LinkFocus::smartLinkList;
      break;
    case LinkType::none:
      break;
  }
  // The cases above may have replaced the bookmarks or the target choice, so the selection and the
  // value box are brought up to date last.
  m_nBookmark = m_bookmarks.empty() ? -1 : 0;
  EnableValue();
  return focus;
}

void CMenuItemDialogState::PagePicked(const CXmlElement* page) {
  // With no page chosen, the link, page name and bookmark list stay, but the page row is applied
  // and the first bookmark selected.
  if (page) {
    m_strPageName = page->GetAttribute(u"name");
    m_strUrl = page->GetAttribute(u"url");
    m_bookmarks = BookmarkEntries(*page);
  }
  ApplyState(LinkType::page);
  m_nBookmark = m_bookmarks.empty() ? -1 : 0;
}

void CMenuItemDialogState::FileChosen(std::u16string path) { m_strFileName = std::move(path); }

void CMenuItemDialogState::ChangeBookmark(int index) {
  if (index < 0 || index >= static_cast<int>(m_bookmarks.size())) return;
  m_nBookmark = index;
  const std::u16string& bookmark = m_bookmarks[index];
  const size_t hash = m_strUrl.find(u'#');
  if (bookmark.empty()) {
    if (hash != std::u16string::npos) m_strUrl.erase(hash);
  } else if (m_nLinkType == LinkType::page) {
    // Any old bookmark is replaced: "./a.html#top" with "end" chosen becomes "./a.html#end". With
    // no '#', hash is npos and substr keeps the whole link; an emptied link becomes just "#end".
    m_strUrl = m_strUrl.substr(0, hash) + u"#" + bookmark;
  }
}

void CMenuItemDialogState::ChangeTarget(TargetChoice choice) {
  m_nTargetChoice = choice;
  switch (choice) {
    case TargetChoice::same:
      m_strTarget = u"_self";
      break;
    case TargetChoice::blank:
      m_strTarget = u"_blank";
      break;
    case TargetChoice::other:
      m_strTarget.clear();
      break;
  }
  EnableValue();
}

void CMenuItemDialogState::ChangeSmartLink(int index) {
  if (index < 0 || index >= static_cast<int>(SmartLinks().size())) return;
  m_nSmartLink = index;
  m_strUrl = SmartLinks()[index].link;
}

std::u16string CMenuItemDialogState::Accept() {
  // An address typed over the box's "mailto:" still is an e-mail link.
  if (m_nLinkType == LinkType::email && !m_strUrl.empty() && ::RecognizeLink(m_strUrl).kind != LinkKind::email)
    m_strUrl = ComposeLink(LinkParts{LinkKind::email, m_strUrl});
  // Only an address typed or picked in the URL box belongs in its history; in the other
  // states the hidden box holds "file://", a page link or a smart link.
  std::u16string historyText =
      m_nLinkType == LinkType::external || m_nLinkType == LinkType::email ? m_strUrl : std::u16string();
  // The link is rebuilt from the file name, not appended to, so a second call gives the same
  // result.
  if (m_nLinkType == LinkType::file) m_strUrl = u"file://" + m_strFileName;
  return historyText;
}

// Only these five fields are written; whatever else the item holds stays as it was.
void CMenuItemDialogState::StoreInto(CMenuItem& item) const {
  item.m_strText = m_strText;
  item.m_strUrl = m_strUrl;
  item.m_strTarget = m_strTarget;
  item.m_strIcon = m_strIcon;
  item.m_clrBlock = m_clrBlock;
}

int IconEntryFor(const std::vector<std::u16string>& entries, std::u16string_view icon) {
  if (icon.empty()) return 0;
  // Starts past "(none)", and the first prefix match wins over a later exact one: with "(none)",
  // "user-plus", "user", the icon "user" selects entry 1.
  for (size_t i = 1; i < entries.size(); ++i) {
    const std::u16string_view entry = entries[i];
    if (entry.size() >= icon.size() && torrelux::EqualsNoCase(entry.substr(0, icon.size()), icon))
      return static_cast<int>(i);
  }
  return 0;
}

std::u16string IconOfEntry(const std::vector<std::u16string>& entries, int index) {
  if (index <= 0 || index >= static_cast<int>(entries.size())) return {};
  return entries[index];
}
