/*
 * Lets the user edit one menu item by keeping a set of controls and m_state in step. The
 * constructor builds the controls, opens the state and shows it. After that, a change to the link,
 * its bookmark or its target is handled in one round: the controls are read into the state, the
 * state works out the consequences, and the whole state is written back. The icon stays outside
 * this round and reaches the state through its own event. OK has the state accept the values
 * before the dialog closes, and StoreInto then hands them to the caller.
 */
#include "editor/add_child_item_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <utility>

#include "controls/color_picker.h"
#include "controls/icon_combobox.h"
#include "editor/accessible_name.h"
#include "editor/dialog_buttons.h"
#include "editor/history_combo.h"
#include "editor/icon_list.h"
#include "editor/link_forms.h"
#include "editor/select_page_dlg.h"
#include "editor/wx_text.h"
#include "framework/dpi_scale.h"
#include "model/menu_limits.h"

namespace {

constexpr std::u16string_view kHistoryName = u"URL_History";

// The order is fixed: a row's index is cast to LinkType and back, so a new row needs its
// enumerator at the same position.
const wxString kLinkTypes[] = {"External web address", "Page in this project", "Email address", "File",
                               "Smart link"};
// Rows match the values of TargetChoice by index, in the same way.
const wxString kTargets[] = {"Open in the same browser window", "Open in a new browser window",
                             "Open in another window or frame"};
// Suggestions only: the Value box is an editable combo box, so another frame name can be typed.
const wxString kTargetValues[] = {"_blank", "_self", "_parent", "_top"};

// Widths at 96 pixels per inch: the template's, widened where GTK's controls need more.
constexpr int kWideWidth = 340;
constexpr int kListWidth = 180;
constexpr int kValueWidth = 110;

// Returns no value when the user cancels, which OnBrowse takes as "change nothing".
std::optional<std::u16string> ChooseFileWithSystemDialog(wxWindow* parent) {
  wxFileDialog dialog(parent, "Open", wxString(), wxString(), "All Files (*.*)|*.*", wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return FromWx(dialog.GetPath());
}

}  // namespace

// The order of the steps matters. The controls must exist before the history and icons are loaded
// into them, and m_state.Open() comes before the state is first shown. SetSizeHints follows
// WriteControls because hidden controls take no room in a sizer, so the smallest window size is
// worked out from those that are visible by then.
CAddChildItemDlg::CAddChildItemDlg(wxWindow* parent, const CMenuItemDialogSetup& setup, const CMenuItem& item)
    : wxDialog(parent, wxID_ANY, setup.m_bAddMode ? "Add Menu Item" : "Edit Menu Item"),
      m_chooseFile(ChooseFileWithSystemDialog),
      m_setup(setup),
      m_state(item, setup.m_pSiteStructure) {
  CreateControls();
  m_url->LoadHistory(m_setup.m_pStore, kHistoryName);
  m_state.Open();
  FillIconList();
  WriteControls();
  GetSizer()->SetSizeHints(this);
  m_text->SetFocus();
}

CAddChildItemDlg::~CAddChildItemDlg() = default;

void CAddChildItemDlg::CreateControls() {
  const int dpi = m_setup.m_nDpi;
  // A height of -1 leaves the control its natural height; only the width is scaled.
  const auto width = [dpi](int pixels) { return wxSize(torrelux::Scaled(pixels, dpi), -1); };
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* general = new wxStaticBoxSizer(wxVERTICAL, this, "General");
  wxWindow* box = general->GetStaticBox();
  auto* grid = new wxFlexGridSizer(2, wxSize(torrelux::Scaled(8, dpi), torrelux::Scaled(6, dpi)));
  grid->AddGrowableCol(1);
  // Each control is made just after its label, so that the keyboard reaches them in order.
  std::vector<std::pair<wxStaticText*, wxWindow*>> labelled;
  // Each label is made just before its control, so that the keyboard reaches them in order.
  const auto label = [&](wxWindow* parent, wxFlexGridSizer* sizer, const wxString& text, int id = wxID_ANY) {
    auto* made = new wxStaticText(parent, id, text);
    sizer->Add(made, wxSizerFlags().CenterVertical());
    return made;
  };
  wxStaticText* text = label(box, grid, "Te&xt:");
  m_text = new wxTextCtrl(box, kTextId, wxString(), wxDefaultPosition, width(kWideWidth));
  m_text->SetMaxLength(kMaxMenuText);  // the label that every way into a menu takes
  grid->Add(m_text, wxSizerFlags().Expand());
  labelled.emplace_back(text, m_text);
  text = label(box, grid, "&Icon:");
  m_icon = new CIconComboBox(box, kIconId, wxDefaultPosition, width(kListWidth));
  grid->Add(m_icon);
  labelled.emplace_back(text, m_icon);
  text = label(box, grid, "&Color:");
  m_color = new CColorPicker(box, kColorId, wxDefaultPosition, width(kListWidth));
  grid->Add(m_color);
  labelled.emplace_back(text, m_color);
  general->Add(grid, wxSizerFlags(1).Expand().Border());
  top->Add(general, wxSizerFlags().Expand().Border());

  auto* link = new wxStaticBoxSizer(wxVERTICAL, this, "Link");
  box = link->GetStaticBox();
  grid = new wxFlexGridSizer(2, wxSize(torrelux::Scaled(8, dpi), torrelux::Scaled(6, dpi)));
  grid->AddGrowableCol(1);
  text = label(box, grid, "&Link To:");
  m_linkType = new wxChoice(box, kLinkTypeId, wxDefaultPosition, wxDefaultSize, std::size(kLinkTypes), kLinkTypes);
  grid->Add(m_linkType);
  labelled.emplace_back(text, m_linkType);
  // The URL box, the page box, the file name box and the smart-link list share one place.
  m_urlLabel = label(box, grid, "&URL:", kUrlLabelId);
  auto* place = new wxBoxSizer(wxHORIZONTAL);
  m_url = new CHistoryCombo(box, kUrlId);
  m_url->SetMinSize(width(kWideWidth));
  // Read-only because the page name comes from the page picker; ReadControls still reads it back
  // like the other boxes.
  m_page = new wxTextCtrl(box, kPageId, wxString(), wxDefaultPosition, width(kWideWidth), wxTE_READONLY);
  m_file = new wxTextCtrl(box, kFileId, wxString(), wxDefaultPosition, width(kWideWidth));
  wxArrayString smartLinks;
  for (const SmartLink& smart : SmartLinks()) smartLinks.Add(ToWx(smart.caption));
  m_smartLink = new wxChoice(box, kSmartLinkId, wxDefaultPosition, width(kWideWidth), smartLinks);
  // All four are added with the same proportion, and a hidden window takes no space, so the
  // visible one fills the row. The list's element type is spelled out because the pointers are of
  // different classes.
  for (wxWindow* shared : std::initializer_list<wxWindow*>{m_url, m_page, m_file, m_smartLink})
    place->Add(shared, wxSizerFlags(1).Expand());
  grid->Add(place, wxSizerFlags().Expand());
  text = label(box, grid, "Book&mark:");
  auto* bookmarkRow = new wxBoxSizer(wxHORIZONTAL);
  m_bookmark = new wxChoice(box, kBookmarkId, wxDefaultPosition, width(kListWidth));
  labelled.emplace_back(text, m_bookmark);
  bookmarkRow->Add(m_bookmark);
  bookmarkRow->AddStretchSpacer();
  // "Select..." and "Browse..." share one place.
  m_select = new wxButton(box, kSelectId, "&Select...");
  m_browse = new wxButton(box, kBrowseId, "&Browse...");
  bookmarkRow->Add(m_select);
  bookmarkRow->Add(m_browse);
  grid->Add(bookmarkRow, wxSizerFlags().Expand());
  link->Add(grid, wxSizerFlags(1).Expand().Border());
  top->Add(link, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));

  auto* targetBox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Target Window or Frame");
  box = targetBox->GetStaticBox();
  auto* targetLabel = new wxStaticText(box, kTargetLabelId, "&Target:");
  targetBox->Add(targetLabel, wxSizerFlags().CenterVertical().Border());
  m_target = new wxChoice(box, kTargetId, wxDefaultPosition, wxDefaultSize, std::size(kTargets), kTargets);
  targetBox->Add(m_target, wxSizerFlags().CenterVertical().Border(wxTOP | wxBOTTOM));
  targetBox->AddStretchSpacer();
  auto* valueLabel = new wxStaticText(box, kValueLabelId, "&Value:");
  targetBox->Add(valueLabel, wxSizerFlags().CenterVertical().Border());
  m_value = new wxComboBox(box, kValueId, wxString(), wxDefaultPosition, width(kValueWidth), std::size(kTargetValues),
                           kTargetValues, wxCB_DROPDOWN);
  targetBox->Add(m_value, wxSizerFlags().CenterVertical().Border());
  top->Add(targetBox, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));

  // Made after the other controls, so that the keyboard reaches the buttons last.
  m_ok = AddOkCancel(this, top);
  SetSizer(top);

  labelled.emplace_back(targetLabel, m_target);
  labelled.emplace_back(valueLabel, m_value);
  // The label of the shared place names whichever control is shown (WriteControls).
  for (const auto& [labelText, control] : labelled) LabelControl(labelText, control);
  // The first columns of the two groups line up.
  std::vector<wxStaticText*> firstColumn{m_urlLabel};
  // The target group is one horizontal row rather than a two-column grid, so its labels are left
  // out. The label of the shared place is not in the list and was put in by hand above.
  for (const auto& [labelText, control] : labelled)
    if (labelText != targetLabel && labelText != valueLabel) firstColumn.push_back(labelText);
  int labelWidth = 0;
  // The widest label sets the width for both grids: best widths of 30, 48 and 61 give each label a
  // minimum of 61.
  for (wxStaticText* labelText : firstColumn) labelWidth = std::max(labelWidth, labelText->GetBestSize().x);
  for (wxStaticText* labelText : firstColumn) labelText->SetMinSize(wxSize(labelWidth, -1));

  m_text->Bind(wxEVT_TEXT, &CAddChildItemDlg::OnTextChanged, this);
  m_linkType->Bind(wxEVT_CHOICE, &CAddChildItemDlg::OnLinkType, this);
  m_select->Bind(wxEVT_BUTTON, &CAddChildItemDlg::OnSelectPage, this);
  m_browse->Bind(wxEVT_BUTTON, &CAddChildItemDlg::OnBrowse, this);
  m_bookmark->Bind(wxEVT_CHOICE, &CAddChildItemDlg::OnBookmark, this);
  m_target->Bind(wxEVT_CHOICE, &CAddChildItemDlg::OnTarget, this);
  m_smartLink->Bind(wxEVT_CHOICE, &CAddChildItemDlg::OnSmartLink, this);
  m_icon->Bind(wxEVT_COMBOBOX, &CAddChildItemDlg::OnIcon, this);
  AcceptOnEnter(this, m_ok);
  // OnOk does not skip the event, so the dialog's standard OK handling does not run after it; OnOk
  // has to close the dialog itself.
  m_ok->Bind(wxEVT_BUTTON, &CAddChildItemDlg::OnOk, this);
}

// Loads the icon list for the menu's font and selects the item's icon. m_iconEntries is kept
// because OnIcon turns a selected row back into an icon through it, so it must stay in the order
// in which the rows were appended.
void CAddChildItemDlg::FillIconList() {
  m_iconEntries = IconListEntries(m_setup.m_strIconFont, m_setup.m_strFontLibraryFolder);
  CHostContext host;
  host.m_strFontLibraryFolder = m_setup.m_strFontLibraryFolder;
  host.m_strFontAwesomeFolder = m_setup.m_strFontAwesomeFolder;
  m_icon->SetIconFont(m_setup.m_strIconFont, host);
  // Freezing holds back repainting while the entries are added.
  m_icon->Freeze();
  m_icon->AppendIcons(m_iconEntries);
  m_icon->Thaw();
  // An icon missing from the list shows "(none)" and stays the item's icon.
  m_icon->SetSelection(IconEntryFor(m_iconEntries, m_state.m_strIcon));
}

// Copies the controls into the state, hidden ones included, since each box of the shared place has
// its own field. The icon is left out on purpose: the list may show "(none)" for an icon it lacks,
// and reading that row back would lose the item's icon.
void CAddChildItemDlg::ReadControls() {
  m_state.m_strText = FromWx(m_text->GetValue());
  m_state.m_strUrl = FromWx(m_url->GetValue());
  m_state.m_strPageName = FromWx(m_page->GetValue());
  m_state.m_strFileName = FromWx(m_file->GetValue());
  m_state.m_strTarget = FromWx(m_value->GetValue());
  m_state.m_clrBlock = m_color->GetColor();
  m_state.m_nLinkType = static_cast<LinkType>(m_linkType->GetSelection());
  // With nothing selected, GetSelection returns wxNOT_FOUND (-1), which becomes choice 0 here; the
  // bookmark and smart-link indexes below keep the -1.
  m_state.m_nTargetChoice = static_cast<TargetChoice>(std::max(0, m_target->GetSelection()));
  m_state.m_nBookmark = m_bookmark->GetSelection();
  m_state.m_nSmartLink = m_smartLink->GetSelection();
}

// Shows the whole state: values first, then which controls are visible and enabled. A handler must
// call ReadControls before changing the state and coming here, or edits not yet read are
// overwritten.
void CAddChildItemDlg::WriteControls() {
  // ChangeValue, unlike SetValue, sends no text event, so this does not lead back into
  // OnTextChanged.
  m_text->ChangeValue(ToWx(m_state.m_strText));
  m_url->ChangeValue(ToWx(m_state.m_strUrl));
  m_page->ChangeValue(ToWx(m_state.m_strPageName));
  m_file->ChangeValue(ToWx(m_state.m_strFileName));
  m_value->ChangeValue(ToWx(m_state.m_strTarget));
  m_color->SetColor(m_state.m_clrBlock);
  m_linkType->SetSelection(static_cast<int>(m_state.m_nLinkType));
  m_target->SetSelection(static_cast<int>(m_state.m_nTargetChoice));
  ShowBookmarks();
  m_smartLink->SetSelection(m_state.m_nSmartLink);

  m_urlLabel->SetLabel(ToWx(m_state.m_strUrlLabel));
  m_url->Show(m_state.m_bUrlBoxShown);
  m_page->Show(m_state.m_bPageBoxShown);
  m_file->Show(m_state.m_bFileBoxShown);
  m_smartLink->Show(m_state.m_bSmartLinksShown);
  m_select->Show(m_state.m_bSelectShown);
  m_browse->Show(m_state.m_bBrowseShown);
  // The label names whichever control stands in the shared place.
  for (wxWindow* shared : std::initializer_list<wxWindow*>{m_url, m_page, m_file, m_smartLink})
    if (shared->IsShown()) LabelControl(m_urlLabel, shared);
  m_target->Enable(m_state.m_bTargetEnabled);
  m_bookmark->Enable(m_state.m_bBookmarksEnabled);
  m_value->Enable(m_state.m_bValueEnabled);
  m_ok->Enable(m_state.m_bOkEnabled);
  // Showing, hiding and relabelling do not move the neighbouring controls by themselves, so the
  // sizers are run again.
  Layout();
}

// Refills the list only when the names differ from those it holds. The selection is set in either
// case, because Set drops it and the state may have chosen another row of an unchanged list.
void CAddChildItemDlg::ShowBookmarks() {
  if (m_listedBookmarks != m_state.m_bookmarks) {
    m_listedBookmarks = m_state.m_bookmarks;
    wxArrayString names;
    for (const std::u16string& bookmark : m_listedBookmarks) names.Add(ToWx(bookmark));
    m_bookmark->Set(names);
  }
  m_bookmark->SetSelection(m_state.m_nBookmark);
}

// Call this after WriteControls: the control to focus may have been hidden until then, and a
// hidden control cannot take the focus.
void CAddChildItemDlg::Focus(LinkFocus focus) {
  switch (focus) {
    case LinkFocus::selectButton:
      m_select->SetFocus();
      break;
    case LinkFocus::urlBox:
      m_url->SetFocus();
      break;
    case LinkFocus::fileBox:
      m_file->SetFocus();
      break;
    case LinkFocus::smartLinkList:
      m_smartLink->SetFocus();
      break;
  }
}

// Runs on each keystroke, so it passes on just the text and updates the OK button; a full
// WriteControls would rewrite the box while the user is typing in it.
void CAddChildItemDlg::OnTextChanged(wxCommandEvent&) {
  m_state.ChangeText(FromWx(m_text->GetValue()));
  m_ok->Enable(m_state.m_bOkEnabled);
}

void CAddChildItemDlg::OnLinkType(wxCommandEvent&) {
  ReadControls();
  // ReadControls has already put the new type into m_nLinkType, so ChangeLinkType cannot learn the
  // previous type from that field.
  const LinkFocus focus = m_state.ChangeLinkType(m_state.m_nLinkType);
  WriteControls();
  Focus(focus);
}

void CAddChildItemDlg::OnSelectPage(wxCommandEvent&) {
  // Read before the picker opens, because the current page name is passed to it. A cancelled
  // picker leaves the controls as they were.
  ReadControls();
  // Without a site structure the picker shows its root only.
  static const CXmlElement kNoSite;
  CSelectPageDlg picker(this, m_setup.m_pSiteStructure ? *m_setup.m_pSiteStructure : kNoSite, m_state.m_strPageName,
                        m_setup.m_pStore, m_setup.m_nDpi);
  if (picker.ShowModal() != wxID_OK) return;
  m_state.PagePicked(picker.SelectedPage());
  WriteControls();
}

void CAddChildItemDlg::OnBrowse(wxCommandEvent&) {
  // The file is asked for first, so cancelling touches neither the state nor the controls.
  const std::optional<std::u16string> path = m_chooseFile(this);
  if (!path) return;
  ReadControls();
  m_state.FileChosen(*path);
  WriteControls();
}

void CAddChildItemDlg::OnBookmark(wxCommandEvent&) {
  const int index = m_bookmark->GetSelection();
  // Without a selected row there is no bookmark to apply, and the state must not be given -1 as an
  // index.
  if (index == wxNOT_FOUND) return;
  ReadControls();
  m_state.ChangeBookmark(index);
  WriteControls();
}

void CAddChildItemDlg::OnTarget(wxCommandEvent&) {
  ReadControls();
  // As with the link type, the new choice is already in the state when ChangeTarget is called.
  m_state.ChangeTarget(m_state.m_nTargetChoice);
  WriteControls();
}

void CAddChildItemDlg::OnSmartLink(wxCommandEvent&) {
  ReadControls();
  m_state.ChangeSmartLink(m_smartLink->GetSelection());
  WriteControls();
}

void CAddChildItemDlg::OnIcon(wxCommandEvent&) {
  // The only place here that changes the item's icon: if the user picks none, the icon stays what
  // it was, even when the list does not offer it.
  m_state.m_strIcon = IconOfEntry(m_iconEntries, m_icon->GetSelection());
}

void CAddChildItemDlg::OnOk(wxCommandEvent&) {
  ReadControls();
  // ReadControls does not touch this flag; it holds the state's last verdict, and a refused OK
  // leaves the dialog open.
  if (!m_state.m_bOkEnabled) return;
  // Accept runs before WriteControls, so the controls show the state as Accept leaves it, and its
  // result goes into the URL history.
  m_url->AddToHistory(m_state.Accept());
  WriteControls();
  EndModal(wxID_OK);
}
