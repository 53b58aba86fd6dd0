/*
 * Shows the picker state's node tree in a wxDataViewTreeCtrl and translates between the two:
 * m_items leads from a node index to its row, and the data attached to each row leads back. The
 * constructor fills the rows, then shows the opening state, then binds the handlers. From there,
 * tree events are turned into node indexes and passed to the state, which decides whether OK is
 * enabled and whether the dialog may close.
 */
#include "editor/select_page_dlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "editor/accessible_name.h"
#include "editor/dialog_buttons.h"
#include "editor/wx_text.h"
#include "framework/dpi_scale.h"

namespace {

constexpr ResizeMapEntry kResizeMap[] = {
    {CSelectPageDlg::kTreeId, RESIZE_SIZE_X | RESIZE_SIZE_Y},
    {wxID_OK, RESIZE_MOVE_X | RESIZE_MOVE_Y},
    {wxID_CANCEL, RESIZE_MOVE_X | RESIZE_MOVE_Y},
    kResizeMapEnd,
};

// The tree's room at 96 pixels per inch: the template's 285 x 221 dialog units.
constexpr int kTreeWidth = 428;
constexpr int kTreeHeight = 359;

// Each value is a position in the image list that FillTree builds, so the order of the push_back
// calls there must match.
enum Image { kRootImage = 0, kPageImage = 1, kFolderImage = 2 };

// The tree's own store sorts folders before pages and by name; the picker keeps the site's order.
class CSiteOrderStore : public wxDataViewTreeStore {
 public:
  bool HasDefaultCompare() const override { return false; }
};

// Ties a row to its index in the site tree for NodeOf. The tree's store owns the object and
// deletes it with the row.
class CNodeData : public wxClientData {
 public:
  explicit CNodeData(int node) : m_nNode(node) {}
  int m_nNode;
};

}  // namespace

CSelectPageDlg::CSelectPageDlg(wxWindow* parent, const CXmlElement& siteRoot, std::u16string_view pageName,
                               torrelux::CSettingsStore* store, int dpi)
    : CDialogResize(parent, wxID_ANY, "Select Page", wxDefaultPosition, wxDefaultSize,
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      m_state(siteRoot, pageName, store) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  m_tree = new wxDataViewTreeCtrl(this, kTreeId, wxDefaultPosition,
                                  wxSize(torrelux::Scaled(kTreeWidth, dpi), torrelux::Scaled(kTreeHeight, dpi)),
                                  wxDV_NO_HEADER | wxDV_SINGLE);
  auto* siteOrder = new CSiteOrderStore();
  m_tree->AssociateModel(siteOrder);
  // AssociateModel takes its own reference, so the one held since `new` is given up here;
  // otherwise the store would outlive the control.
  siteOrder->DecRef();
  SetAccessibleName(m_tree, "Pages");
  sizer->Add(m_tree, wxSizerFlags(1).Expand().Border());
  m_ok = AddOkCancel(this, sizer);
  SetSizerAndFit(sizer);

  FillTree(dpi);
  // Needs the rows from FillTree, since it looks nodes up in m_items.
  ShowOpeningState();
  InitResizing(true, true, wxRESIZE_BORDER | wxCLIP_CHILDREN);

  m_tree->Bind(wxEVT_DATAVIEW_ITEM_EXPANDED, &CSelectPageDlg::OnExpanded, this);
  m_tree->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &CSelectPageDlg::OnSelectionChanged, this);
  m_tree->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, &CSelectPageDlg::OnActivated, this);
  // The labels are the site's names, not the user's to edit.
  m_tree->Bind(wxEVT_DATAVIEW_ITEM_START_EDITING, [](wxDataViewEvent& event) { event.Veto(); });
  AcceptOnEnter(this, m_ok);
  m_ok->Bind(wxEVT_BUTTON, &CSelectPageDlg::OnOk, this);
}

const ResizeMapEntry* CSelectPageDlg::GetResizeMap() const { return kResizeMap; }

void CSelectPageDlg::FillTree(int dpi) {
  const wxSize iconSize(torrelux::ListIconSize(dpi), torrelux::ListIconSize(dpi));
  wxVector<wxBitmapBundle> images;
  images.push_back(wxArtProvider::GetBitmapBundle(wxART_GO_HOME, wxART_OTHER, iconSize));
  images.push_back(wxArtProvider::GetBitmapBundle(wxART_NORMAL_FILE, wxART_OTHER, iconSize));
  images.push_back(wxArtProvider::GetBitmapBundle(wxART_FOLDER, wxART_OTHER, iconSize));
  m_tree->SetImages(images);

  // The nodes come parent first, so every parent's row exists when its children are added.
  const SiteTree& tree = m_state.Tree();
  // Sized before the loop so that row i belongs to node i and a parent's row can be read by index.
  m_items.assign(tree.nodes.size(), wxDataViewItem());
  for (size_t i = 0; i < tree.nodes.size(); ++i) {
    const SiteNode& node = tree.nodes[i];
    // The root's parent is -1; an invalid item as parent makes its row a top-level one.
    const wxDataViewItem parent = node.parent < 0 ? wxDataViewItem() : m_items[node.parent];
    const int image = node.kind == SiteNode::Kind::root ? kRootImage
                      : node.kind == SiteNode::Kind::folder ? kFolderImage
                                                            : kPageImage;
    auto* data = new CNodeData(static_cast<int>(i));
    // Only rows that can hold others are containers; a folder is one even when empty.
    if (node.kind != SiteNode::Kind::page || !node.children.empty())
      m_items[i] = m_tree->AppendContainer(parent, ToWx(node.label), image, image, data);
    else
      m_items[i] = m_tree->AppendItem(parent, ToWx(node.label), image, data);
  }
}

void CSelectPageDlg::ShowOpeningState() {
  m_bExpandingItself = true;
  m_tree->Expand(m_items[SiteTree::kRoot]);
  // A node to select takes precedence over one to expand. If the path is 0, 2, 5, nodes 0 and 2
  // are expanded and 5 is only selected.
  if (const int select = m_state.SelectOnOpen(); select >= 0) {
    for (int node : m_state.Tree().PathTo(select))
      if (node != select) m_tree->Expand(m_items[node]);
    m_tree->Select(m_items[select]);
    m_tree->EnsureVisible(m_items[select]);
    // The selection handler is not bound yet, so the state is told directly. Without this, a name
    // that matches a folder would open the picker with OK still enabled.
    m_state.Selected(select);
  } else if (const int expand = m_state.ExpandOnOpen(); expand >= 0) {
    // Unlike the branch above, the last node of the path is expanded too, and nothing is selected.
    for (int node : m_state.Tree().PathTo(expand)) m_tree->Expand(m_items[node]);
    m_tree->EnsureVisible(m_items[expand]);
  }
  m_ok->Enable(m_state.OkEnabled());
  m_bExpandingItself = false;
}

int CSelectPageDlg::NodeOf(const wxDataViewItem& item) const {
  // An invalid item, as when nothing is selected, becomes -1, which each of the state's calls
  // turns away.
  if (!item.IsOk()) return -1;
  const auto* data = dynamic_cast<const CNodeData*>(m_tree->GetItemData(item));
  return data ? data->m_nNode : -1;
}

void CSelectPageDlg::OnExpanded(wxDataViewEvent& event) {
  if (!m_bExpandingItself) m_state.Expanded(NodeOf(event.GetItem()));
  event.Skip();  // the tree swaps the folder's icon
}

void CSelectPageDlg::OnSelectionChanged(wxDataViewEvent& event) {
  // Asks the tree rather than the event for the row. When the selection is empty the state gets -1
  // and OK stays as it was.
  m_state.Selected(NodeOf(m_tree->GetSelection()));
  m_ok->Enable(m_state.OkEnabled());
  event.Skip();
}

void CSelectPageDlg::OnActivated(wxDataViewEvent&) { Accept(); }

void CSelectPageDlg::OnOk(wxCommandEvent&) { Accept(); }

void CSelectPageDlg::Accept() {
  // OK and a double click share this check, so activating a folder or the root leaves the dialog
  // open even though the OK button was not involved.
  if (m_state.Accept(NodeOf(m_tree->GetSelection()))) EndModal(wxID_OK);
}
