/*
 * Runs the menu page: a tree of menu items with buttons to change it, and the icon font settings
 * below. The menu is held twice, as nodes in m_tree and as rows in m_treeControl, and every
 * command must change both; NodeRef leads from a row to its node and RowOf from a node to its row.
 * Rows must go before the nodes they point to. The edited menu goes back into the settings in
 * TransferDataFromWindow, while the icon font is stored as soon as it is chosen.
 */
#include "editor/general_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "editor/accessible_name.h"
#include "editor/icon_font_list.h"
#include "editor/menu_clipboard.h"
#include "editor/template_size.h"
#include "editor/tree_icons.h"
#include "editor/wx_text.h"
#include "framework/dpi_scale.h"

namespace {

using Node = CMenuTree::Node;

// These are positions in the image list that CreateItemsGroup builds, so its push_back calls must
// keep this order.
constexpr int kRootImage = 0;
constexpr int kItemImage = 1;

// What a row of the tree control shows: a node of the page's CMenuTree.
class NodeRef : public wxClientData {
 public:
  // The node is not owned: it belongs to the CMenuTree and must outlive the row that carries this
  // reference.
  explicit NodeRef(Node* node) : m_node(node) {}
  Node* node() const { return m_node; }

 private:
  Node* m_node;
};

}  // namespace

// `data` is kept by reference and must outlive the page. The rows are built before
// UpdateMoveButtons, which asks the tree control for its selection.
CPropertiesDlg::CPropertiesDlg(wxWindow* parent, CPropertySheetData& data, int dpi, MenuItemEditor editItem)
    : wxPanel(parent), m_data(data), m_editItem(std::move(editItem)), m_tree(data.settings.m_MenuItems) {
  CreateControls(dpi);
  ShowSubtree(m_tree.Root());
  UpdateMoveButtons();
  UpdatePasteButton();
  FillIconFonts();
  m_inlineSvg->SetValue(m_data.settings.m_bInlineSVG != 0);
}

void CPropertiesDlg::CreateControls(int dpi) {
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(CreateItemsGroup(dpi), wxSizerFlags(1).Expand().Border(wxALL));
  page->Add(CreateLibraryGroup(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
  SetSizerAndFit(page);
  BindTreeEvents();
  // Only the font list reports its changes; the check box has no handler and is read along with
  // it, and again in TransferDataFromWindow.
  m_iconFont->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ReadIconFontControls(); });
}

wxSizer* CPropertiesDlg::CreateItemsGroup(int dpi) {
  auto* items = new wxStaticBoxSizer(wxHORIZONTAL, this, "Menu Items");
  wxStaticBox* itemsBox = items->GetStaticBox();
  m_treeControl =
      new wxDataViewTreeCtrl(itemsBox, wxID_ANY, wxDefaultPosition, itemsBox->ConvertDialogToPixels(wxSize(264, 199)),
                             wxDV_NO_HEADER | wxDV_SINGLE);
  SetAccessibleName(m_treeControl, "Menu Items");
  // Labels change only through the item dialog: the tree's own in-place editing, which a click
  // on the selected row would start, is off, so a double click opens the dialog.
  m_treeControl->GetColumn(0)->GetRenderer()->SetMode(wxDATAVIEW_CELL_INERT);
  const int iconSize = torrelux::ListIconSize(dpi);
  wxVector<wxBitmapBundle> icons;
  icons.push_back(MakeTreeIcon(TreeIcon::root, iconSize));
  icons.push_back(MakeTreeIcon(TreeIcon::item, iconSize));
  m_treeControl->SetImages(icons);
  items->Add(m_treeControl, wxSizerFlags(1).Expand().Border(wxALL));

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  // The click handler outlives this function, so it copies `command`; capturing it by reference
  // would leave it dangling. The button is returned for those that are enabled and disabled later.
  auto addButton = [&](const char* label, void (CPropertiesDlg::*command)()) {
    auto* button = new wxButton(itemsBox, wxID_ANY, label);
    button->Bind(wxEVT_BUTTON, [this, command](wxCommandEvent&) { (this->*command)(); });
    buttons->Add(button, wxSizerFlags().Expand().Border(wxBOTTOM));
    return button;
  };
  addButton("&Add...", &CPropertiesDlg::Add);
  addButton("&Edit...", &CPropertiesDlg::Edit);
  addButton("&Delete", &CPropertiesDlg::Delete);
  addButton("&Copy", &CPropertiesDlg::Copy);
  m_paste = addButton("&Paste", &CPropertiesDlg::Paste);
  buttons->AddStretchSpacer();
  m_moveUp = addButton("Move &Up", &CPropertiesDlg::MoveUp);
  m_moveDown = addButton("Move &Down", &CPropertiesDlg::MoveDown);
  items->Add(buttons, wxSizerFlags().Expand().Border(wxTOP | wxRIGHT));
  return items;
}

wxSizer* CPropertiesDlg::CreateLibraryGroup() {
  auto* library = new wxStaticBoxSizer(wxHORIZONTAL, this, "Icon Font Library");
  wxStaticBox* libraryBox = library->GetStaticBox();
  // The label comes just before its list and names it for assistive technology.
  auto* iconFontLabel = new wxStaticText(libraryBox, wxID_ANY, "Icon Font:");
  library->Add(iconFontLabel, wxSizerFlags().CenterVertical().Border(wxALL));
  m_iconFont = new wxChoice(libraryBox, wxID_ANY);
  LabelControl(iconFontLabel, m_iconFont);
  SetTemplateSize(m_iconFont, 100);
  library->Add(m_iconFont, wxSizerFlags().CenterVertical().Border(wxALL));
  library->AddStretchSpacer();
  m_inlineSvg = new wxCheckBox(libraryBox, wxID_ANY, "Publish icons as inline SVG");
  library->Add(m_inlineSvg, wxSizerFlags().CenterVertical().Border(wxALL));
  return library;
}

void CPropertiesDlg::BindTreeEvents() {
  m_treeControl->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, [this](wxDataViewEvent&) { UpdateMoveButtons(); });
  m_treeControl->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) { Edit(); });
  m_treeControl->Bind(wxEVT_DATAVIEW_ITEM_COLLAPSING, [this](wxDataViewEvent& event) {
    // The root row cannot be collapsed, so the top-level items stay in view.
    const auto* ref = static_cast<NodeRef*>(m_treeControl->GetItemData(event.GetItem()));
    if (ref && m_tree.IsRoot(ref->node())) event.Veto();
  });
  m_treeControl->Bind(wxEVT_DATAVIEW_ITEM_EXPANDED, [this](wxDataViewEvent& event) { OnExpansion(event, true); });
  m_treeControl->Bind(wxEVT_DATAVIEW_ITEM_COLLAPSED, [this](wxDataViewEvent& event) { OnExpansion(event, false); });
}

void CPropertiesDlg::OnExpansion(wxDataViewEvent& event, bool expanded) {
  // The node remembers whether it is open, so that ShowSubtree can restore this when the rows are
  // built anew, for instance after a move.
  if (const auto* ref = static_cast<NodeRef*>(m_treeControl->GetItemData(event.GetItem())))
    ref->node()->expanded = expanded;
  event.Skip();  // the control switches the row's icon
}

void CPropertiesDlg::FillIconFonts() {
  const std::u16string& library = m_data.m_strFontLibraryFolder;
  // m_iconFonts keeps the names in the order of the list, so that a selected position leads back
  // to the name.
  m_iconFonts = IconFontChoices(library);
  for (const std::u16string& name : m_iconFonts) m_iconFont->Append(ToWx(name));
  m_iconFont->Enable(!library.empty());
  const int selection = IconFontSelection(m_iconFonts, m_data.settings.m_strIconFont, !library.empty());
  // A negative position means that no entry fits the stored font; the list then stays without a
  // selection.
  if (selection >= 0) m_iconFont->SetSelection(selection);
}

void CPropertiesDlg::ReadIconFontControls() {
  // With no entry selected (a stored font from a library that is no longer set) the stored
  // name stays, so that OK without changes keeps it.
  const int selection = m_iconFont->GetSelection();
  if (selection != wxNOT_FOUND) m_data.settings.m_strIconFont = m_iconFonts[static_cast<size_t>(selection)];
  m_data.settings.m_bInlineSVG = m_inlineSvg->GetValue() ? 1 : 0;
}

bool CPropertiesDlg::TransferDataFromWindow() {
  // Reads the controls once more, because ticking the check box alone has not stored anything yet.
  ReadIconFontControls();
  m_data.settings.m_MenuItems = m_tree.ToItems();
  return true;
}

// Gives null when no row is selected or the row has no NodeRef; callers must test for it.
CMenuTree::Node* CPropertiesDlg::SelectedNode() const {
  const wxDataViewItem row = m_treeControl->GetSelection();
  const auto* ref = row.IsOk() ? static_cast<NodeRef*>(m_treeControl->GetItemData(row)) : nullptr;
  return ref ? ref->node() : nullptr;
}

// A null node, or one without a row, clears the selection. The move buttons are updated here
// directly, so they do not depend on the control reporting a selection made by the program.
void CPropertiesDlg::SelectNode(const CMenuTree::Node* node) {
  const wxDataViewItem row = node ? RowOf(node) : wxDataViewItem();
  if (row.IsOk()) {
    m_treeControl->Select(row);
    m_treeControl->EnsureVisible(row);
  } else {
    m_treeControl->UnselectAll();
  }
  UpdateMoveButtons();
}

// Searches the rows depth first, from the invisible top that an invalid item stands for, and
// returns an invalid item if no row shows the node. Children are pushed last to first, so they are
// visited in display order: with A holding A1 and A2, followed by B, the order is A, A1, A2, B.
// Each call may walk the whole tree.
wxDataViewItem CPropertiesDlg::RowOf(const CMenuTree::Node* node) const {
  std::vector<wxDataViewItem> pending{wxDataViewItem()};
  while (!pending.empty()) {
    const wxDataViewItem row = pending.back();
    pending.pop_back();
    const auto* ref = row.IsOk() ? static_cast<NodeRef*>(m_treeControl->GetItemData(row)) : nullptr;
    if (ref && ref->node() == node) return row;
    for (int i = m_treeControl->GetChildCount(row) - 1; i >= 0; --i)
      pending.push_back(m_treeControl->GetNthChild(row, static_cast<unsigned>(i)));
  }
  return {};
}

// Adds the row of `node` and then those of its descendants; the parent's row must already be
// shown. For B among A, B and C, the index is 1 and 2 < 3, so C is the next sibling. After a move
// C has a row and B goes before it; in the first fill C has none yet, and B is appended.
wxDataViewItem CPropertiesDlg::ShowSubtree(CMenuTree::Node& node) {
  const bool isRoot = m_tree.IsRoot(&node);
  const wxDataViewItem parent = isRoot ? wxDataViewItem() : RowOf(node.parent);
  const size_t index = node.Index();
  const bool hasNext = !isRoot && index + 1 < node.parent->children.size();
  const wxDataViewItem next = hasNext ? RowOf(node.parent->children[index + 1].get()) : wxDataViewItem();
  const wxString label = isRoot ? wxString("Menu") : ToWx(node.item.m_strText);
  const int image = isRoot ? kRootImage : kItemImage;
  auto* ref = new NodeRef(&node);
  // wxWidgets 3.2 puts a row inserted with a "previous" row in that row's place, before it: a
  // node goes before its next sibling's row when that is shown already, else at the end.
  const wxDataViewItem row = next.IsOk() ? m_treeControl->InsertContainer(parent, next, label, image, image, ref)
                                         : m_treeControl->AppendContainer(parent, label, image, image, ref);
  for (auto& child : node.children) ShowSubtree(*child);
  // Expanding waits until the children's rows exist, since a row without children cannot be
  // opened.
  if (node.expanded) m_treeControl->Expand(row);
  return row;
}

// The old row is deleted first, so that the node is never shown twice and RowOf cannot find the
// outdated row. ShowSubtree then rebuilds the node with all its descendants, and the selection
// follows it.
void CPropertiesDlg::ShowMovedNode(const wxDataViewItem& oldRow, CMenuTree::Node* moved) {
  m_treeControl->DeleteItem(oldRow);
  ShowSubtree(*moved);
  SelectNode(moved);
}

void CPropertiesDlg::UpdateMoveButtons() {
  const Node* selected = SelectedNode();
  // `selected` is null when no row is selected, so both queries must accept null.
  m_moveUp->Enable(m_tree.CanMoveUp(selected));
  m_moveDown->Enable(m_tree.CanMoveDown(selected));
}

void CPropertiesDlg::UpdatePasteButton() { m_paste->Enable(ClipboardOffersMenu()); }

void CPropertiesDlg::Add() {
  CMenuItem item;
  item.m_strText = m_tree.NextItemName();
  // The editor works on a local item with a proposed name, so cancelling leaves the tree
  // untouched.
  if (!m_editItem(this, item, true, m_data)) return;
  item.m_strTextCopy = item.m_strText;
  ShowSubtree(m_tree.AddTopLevel(item));
  // With the first item the root gets its first child; it is opened here so that the new row can
  // be seen.
  m_treeControl->Expand(RowOf(&m_tree.Root()));
  UpdateMoveButtons();
}

void CPropertiesDlg::Edit() {
  Node* node = SelectedNode();
  // The root stands for the menu itself and has no item to edit, so a double click on it does
  // nothing.
  if (!node || m_tree.IsRoot(node)) return;
  CMenuItem item = node->item;
  if (!m_editItem(this, item, false, m_data)) return;
  item.m_strTextCopy = item.m_strText;
  // Submenu items live in the node's own children, which stay as they are; the item stored in the
  // node carries no second list of them.
  item.m_Children.RemoveAll();
  node->item = item;
  m_treeControl->SetItemText(RowOf(node), ToWx(item.m_strText));
}

void CPropertiesDlg::Delete() {
  Node* node = SelectedNode();
  if (!node || m_tree.IsRoot(node)) return;
  // The rows go first: while they are removed the control may report a new selection, and
  // every row it reports must still have its node.
  m_treeControl->DeleteItem(RowOf(node));
  m_tree.Delete(*node);
  UpdateMoveButtons();
}

void CPropertiesDlg::MoveUp() {
  Node* node = SelectedNode();
  if (!node) return;
  // The row is looked up before the tree changes, while it still matches the node. If MoveUp
  // returns null, nothing has moved and the rows stay.
  const wxDataViewItem oldRow = RowOf(node);
  if (Node* moved = m_tree.MoveUp(*node)) ShowMovedNode(oldRow, moved);
}

void CPropertiesDlg::MoveDown() {
  Node* node = SelectedNode();
  if (!node) return;
  const wxDataViewItem oldRow = RowOf(node);
  if (Node* moved = m_tree.MoveDown(*node)) ShowMovedNode(oldRow, moved);
}

void CPropertiesDlg::Copy() {
  // Copies the whole menu, whatever row is selected, and Paste likewise replaces the whole menu.
  CopyMenuToClipboard(m_tree.ToItems());
  UpdatePasteButton();
}

void CPropertiesDlg::Paste() {
  const auto items = MenuFromClipboard();
  // An unreadable or empty clipboard leaves the present menu in place.
  if (!items || items->IsEmpty()) return;
  // The rows go before the nodes they show.
  m_treeControl->DeleteAllItems();
  m_tree.Replace(*items);
  m_data.settings.m_MenuItems.RemoveAll();
  // The rows are rebuilt from the new root. The settings' own list stays empty until
  // TransferDataFromWindow fills it from m_tree.
  ShowSubtree(m_tree.Root());
  UpdateMoveButtons();
}
