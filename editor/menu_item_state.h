// The menu item dialog without its window: the values its controls hold, which controls are
// shown and enabled, and how the link, the bookmark and the target change as the user works.
// The window copies the controls into this state before each step and back after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/menu_item.h"
#include "parsers/xml_document.h"

// The entries of the Link To list, by index; -1 is no entry.
enum class LinkType : int { none = -1, external = 0, page = 1, email = 2, file = 3, smartLink = 4 };
// The entries of the Target list.
enum class TargetChoice : int { same = 0, blank = 1, other = 2 };

inline constexpr std::u16string_view kChoosePagePrompt = u"Click 'Select' to choose a page";
// The icon list's first entry, which stands for no icon.
inline constexpr std::u16string_view kNoIconEntry = u"(none)";

// Where the keyboard focus goes after the user picks a link type.
enum class LinkFocus { selectButton, urlBox, fileBox, smartLinkList };

class CMenuItemDialogState {
 public:
  // The item's fields and the site structure's root element (null when there is none).
  CMenuItemDialogState(const CMenuItem& item, const CXmlElement* siteRoot);

  // Puts the controls in the state that the item's link calls for: the bookmarks of the page
  // that holds the menu, the target choice, the link recognised (a new, empty link becomes a
  // page link) and OK enabled exactly when there is text.
  void Open();

  // The user's steps, each after the controls were read into the state.
  void ChangeText(std::u16string text);
  LinkFocus ChangeLinkType(LinkType type);
  // The page picker closed with OK, with the chosen page or none.
  void PagePicked(const CXmlElement* page);
  void FileChosen(std::u16string path);
  void ChangeBookmark(int index);
  void ChangeTarget(TargetChoice choice);
  void ChangeSmartLink(int index);

  // Accepting: the text the URL history takes (empty when the link was not typed in the URL
  // box), and the link completed for a file.
  std::u16string Accept();
  // The item's fields as the dialog leaves them.
  void StoreInto(CMenuItem& item) const;

  // Members exchanged with the controls.
  std::u16string m_strText;
  std::u16string m_strUrl;  // the URL box, which holds the link in every state
  std::u16string m_strTarget;
  std::u16string m_strIcon;
  std::u16string m_strPageName;
  std::u16string m_strFileName;
  COLORREF m_clrBlock = 0;
  LinkType m_nLinkType = LinkType::external;
  TargetChoice m_nTargetChoice = TargetChoice::same;
  std::vector<std::u16string> m_bookmarks;
  int m_nBookmark = -1;
  int m_nSmartLink = -1;

  // What the controls show.
  std::u16string m_strUrlLabel = u"&URL:";
  bool m_bUrlBoxShown = true;
  bool m_bPageBoxShown = false;
  bool m_bFileBoxShown = false;
  bool m_bSelectShown = false;
  bool m_bBrowseShown = false;
  bool m_bSmartLinksShown = false;
  bool m_bTargetEnabled = true;
  bool m_bBookmarksEnabled = true;
  bool m_bValueEnabled = false;
  bool m_bOkEnabled = false;

 private:
  // The row of the state table: label, shown controls and enabled lists, with the Link To
  // entry selected. The link and the target are the caller's.
  void ApplyState(LinkType type);
  void RecognizeLink();
  void ShowBookmarksOf(const CXmlElement* page);
  void EnableValue() { m_bValueEnabled = m_nTargetChoice == TargetChoice::other; }

  const CXmlElement* m_pSiteRoot;
  const CXmlElement* m_pCurrentPage = nullptr;
};

// The icon list's entry to select for `icon`: the first after "(none)" (entry 0) that begins
// with it in any case; 0 when none does or `icon` is empty.
int IconEntryFor(const std::vector<std::u16string>& entries, std::u16string_view icon);
// The icon that choosing `index` gives: empty for "(none)" or no selection.
std::u16string IconOfEntry(const std::vector<std::u16string>& entries, int index);
