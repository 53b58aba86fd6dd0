// CPropertiesDlg: the property sheet's General page. It shows the menu as a tree under the root
// "Menu" and edits it through CMenuTree (add, edit, delete, move, copy and paste the whole
// menu), and chooses the icon font and the inline-SVG switch.
#pragma once

#include <wx/panel.h>

#include <functional>

#include "editor/menu_tree.h"
#include "editor/property_sheet_data.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxDataViewEvent;
class wxDataViewItem;
class wxDataViewTreeCtrl;
class wxSizer;

// Opens the menu item dialog over `item` (for a new item when `adding`) with what the sheet
// knows: the site structure, the icon font chosen so far and the font library. Whether the
// user left it with OK, `item` then holding the dialog's values.
using MenuItemEditor =
    std::function<bool(wxWindow* parent, CMenuItem& item, bool adding, const CPropertySheetData& data)>;

class CPropertiesDlg : public wxPanel {
 public:
  // The page over `data`, whose settings it reads now and writes in TransferDataFromWindow.
  // `dpi` sizes the tree's icons.
  CPropertiesDlg(wxWindow* parent, CPropertySheetData& data, int dpi, MenuItemEditor editItem);

  // Reads the icon font and the switch, and the items from the tree with every child.
  bool TransferDataFromWindow() override;

  // The commands of the page's buttons.
  void Add();
  void Edit();
  void Delete();
  void MoveUp();
  void MoveDown();
  void Copy();
  void Paste();

 private:
  // The selected node, or null.
  CMenuTree::Node* SelectedNode() const;
  // Selects `node` (null clears the selection) and updates the Move buttons.
  void SelectNode(const CMenuTree::Node* node);
  void CreateControls(int dpi);
  wxSizer* CreateItemsGroup(int dpi);
  wxSizer* CreateLibraryGroup();
  void BindTreeEvents();
  void FillIconFonts();
  void ReadIconFontControls();
  // The tree control's row of `node`, found by walking the rows.
  wxDataViewItem RowOf(const CMenuTree::Node* node) const;
  // Shows `node` and its subtree as the rows the model places them at.
  wxDataViewItem ShowSubtree(CMenuTree::Node& node);
  void ShowMovedNode(const wxDataViewItem& oldRow, CMenuTree::Node* moved);
  void UpdateMoveButtons();
  void UpdatePasteButton();
  void OnExpansion(wxDataViewEvent& event, bool expanded);

  CPropertySheetData& m_data;
  MenuItemEditor m_editItem;
  CMenuTree m_tree;
  std::vector<std::u16string> m_iconFonts;

  wxDataViewTreeCtrl* m_treeControl = nullptr;
  wxButton* m_paste = nullptr;
  wxButton* m_moveUp = nullptr;
  wxButton* m_moveDown = nullptr;
  wxChoice* m_iconFont = nullptr;
  wxCheckBox* m_inlineSvg = nullptr;
};
