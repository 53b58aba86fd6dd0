/*
 * Keeps the picker's decisions apart from its window, passing nodes as indexes into a tree built
 * once in the constructor. The constructor settles on one opening node, to select or to expand;
 * each later call checks its index before it touches the store, the OK flag or the accepted
 * element.
 */
#include "editor/page_picker_state.h"

#include "editor/menu_item_state.h"

CPagePickerState::CPagePickerState(const CXmlElement& siteRoot, std::u16string_view pageName,
                                   torrelux::CSettingsStore* store)
    : m_tree(BuildSiteTree(siteRoot)), m_pStore(store) {
  if (!pageName.empty() && pageName != kChoosePagePrompt) {
    m_nSelect = m_tree.FindByLabel(pageName);
  } else {
    m_nExpand = m_tree.FindByLabel(torrelux::GetProfileString(m_pStore, kSettingsSection, kLastExpandedEntry));
  }
}

void CPagePickerState::Expanded(int node) {
  // kRoot is 0, so this test turns away both -1 and the root.
  if (node <= SiteTree::kRoot || node >= static_cast<int>(m_tree.nodes.size())) return;
  torrelux::WriteProfileString(m_pStore, kSettingsSection, kLastExpandedEntry, m_tree.nodes[node].label);
}

void CPagePickerState::Selected(int node) {
  if (node <= SiteTree::kRoot || node >= static_cast<int>(m_tree.nodes.size())) return;
  m_bOkEnabled = IsPickable(m_tree.nodes[node]);
}

const CXmlElement* CPagePickerState::Accept(int node) {
  if (node <= SiteTree::kRoot || node >= static_cast<int>(m_tree.nodes.size())) return nullptr;
  m_pSelectedPage = m_tree.nodes[node].element;
  return IsPickable(m_tree.nodes[node]) ? m_pSelectedPage : nullptr;
}
