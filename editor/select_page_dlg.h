// CSelectPageDlg: the "Select Page" dialog, in which the user picks a page of the site from a
// tree of its folders and pages. It works on the site-structure document, which must stay
// unchanged while the dialog is open.
#pragma once

#include <vector>

#include <wx/dataview.h>

#include "controls/dialog_resize.h"
#include "editor/page_picker_state.h"

class CSelectPageDlg : public CDialogResize {
 public:
  static constexpr int kTreeId = 1006;

  // `siteRoot` is the site-structure document's root element; `pageName` the page to
  // preselect; `store` keeps the folder expanded last (null: nothing is kept); `dpi` sizes
  // the dialog and its icons.
  CSelectPageDlg(wxWindow* parent, const CXmlElement& siteRoot, std::u16string_view pageName,
                 torrelux::CSettingsStore* store, int dpi);

  // After OK: the chosen page.
  const CXmlElement* SelectedPage() const { return m_state.SelectedPage(); }
  const ResizeMapEntry* GetResizeMap() const override;

  wxDataViewTreeCtrl* Tree() const { return m_tree; }
  // The tree's row of a node of the site tree, which tests select by label.
  wxDataViewItem ItemOfNode(int node) const { return m_items[node]; }
  const CPagePickerState& State() const { return m_state; }

 private:
  void FillTree(int dpi);
  void ShowOpeningState();
  int NodeOf(const wxDataViewItem& item) const;
  void OnExpanded(wxDataViewEvent& event);
  void OnSelectionChanged(wxDataViewEvent& event);
  void OnActivated(wxDataViewEvent& event);
  void OnOk(wxCommandEvent& event);
  void Accept();

  CPagePickerState m_state;
  wxDataViewTreeCtrl* m_tree = nullptr;
  wxButton* m_ok = nullptr;
  // The tree's rows, by node of the site tree.
  std::vector<wxDataViewItem> m_items;
  // Expansions the dialog makes itself are not the user's, and are not remembered.
  bool m_bExpandingItself = false;
};
