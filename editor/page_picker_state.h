// The page picker without its window: the tree it shows, what it selects or expands when it
// opens, when OK is enabled, what OK closes with, and the folder it remembers in the host's
// profile (entry "LastExpanded" of section "Settings").
#pragma once

#include <string>

#include "editor/site_tree.h"
#include "framework/settings_store.h"

class CPagePickerState {
 public:
  // `pageName` is the page to preselect: a page's label, empty, or the menu item dialog's
  // prompt, which preselects nothing. `store` may be null: nothing is then remembered.
  CPagePickerState(const CXmlElement& siteRoot, std::u16string_view pageName, torrelux::CSettingsStore* store);

  const SiteTree& Tree() const { return m_tree; }
  // The node to select when the picker opens (its folders expanded to show it), or -1.
  int SelectOnOpen() const { return m_nSelect; }
  // The node to expand and scroll into view when nothing is selected, or -1.
  int ExpandOnOpen() const { return m_nExpand; }

  // The user expanded `node`: a node other than the root is remembered.
  void Expanded(int node);
  // The selection moved to `node`: a folder disables OK, a page enables it, the root leaves
  // it as it was.
  void Selected(int node);
  bool OkEnabled() const { return m_bOkEnabled; }
  // OK or a double click on `node` (-1 for none): the page to close with, or null to stay
  // open (no node, the root, or a folder).
  const CXmlElement* Accept(int node);
  // The element OK was last given, which may be a folder; null before.
  const CXmlElement* SelectedPage() const { return m_pSelectedPage; }

 private:
  SiteTree m_tree;
  torrelux::CSettingsStore* m_pStore;
  int m_nSelect = -1;
  int m_nExpand = -1;
  bool m_bOkEnabled = true;
  const CXmlElement* m_pSelectedPage = nullptr;
};

inline constexpr std::u16string_view kSettingsSection = u"Settings";
inline constexpr std::u16string_view kLastExpandedEntry = u"LastExpanded";
