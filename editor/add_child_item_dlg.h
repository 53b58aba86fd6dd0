// CAddChildItemDlg: the "Add Menu Item" / "Edit Menu Item" dialog, in which the user edits one
// menu item: its text, icon, block colour, link and target. Its logic is CMenuItemDialogState;
// this class binds the controls to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "editor/menu_item_state.h"
#include "framework/settings_store.h"

class CColorPicker;
class CHistoryCombo;
class CIconComboBox;
class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

// What the dialog is given besides the item.
struct CMenuItemDialogSetup {
  // Add mode ("Add Menu Item") or edit mode ("Edit Menu Item").
  bool m_bAddMode = true;
  // The site-structure document's root element, source of pages and bookmarks; null when
  // the host gave none. Not owned; unchanged while the dialog is open.
  const CXmlElement* m_pSiteStructure = nullptr;
  // The menu's icon font and the icon-font library folder, which decide the icon list.
  std::u16string m_strIconFont;
  std::u16string m_strFontLibraryFolder;
  // The Font Awesome folder, where the list finds that font to draw its glyphs.
  std::u16string m_strFontAwesomeFolder;
  // Where the URL history and the page picker's folder are kept; null: nothing is kept.
  torrelux::CSettingsStore* m_pStore = nullptr;
  // The screen's pixels per inch, which sizes the controls.
  int m_nDpi = 96;
};

class CAddChildItemDlg : public wxDialog {
 public:
  // Control ids, as the dialog's template numbers them.
  enum ControlId {
    kTextId = 142,
    kIconId = 5065,
    kColorId = 5074,
    kLinkTypeId = 148,
    kUrlLabelId = 5051,
    kUrlId = 5040,
    kPageId = 434,
    kFileId = 127,
    kSelectId = 192,
    kBrowseId = 128,
    kBookmarkId = 265,
    kTargetLabelId = 427,
    kTargetId = 689,
    kValueLabelId = 688,
    kValueId = 5018,
    kSmartLinkId = 5041,
  };

  CAddChildItemDlg(wxWindow* parent, const CMenuItemDialogSetup& setup, const CMenuItem& item);
  ~CAddChildItemDlg() override;

  // After OK: the item's text, link, target, icon and colour.
  void StoreInto(CMenuItem& item) const { m_state.StoreInto(item); }
  const CMenuItemDialogState& State() const { return m_state; }
  const std::vector<std::u16string>& IconEntries() const { return m_iconEntries; }

  // Asks for a file to link to; the system's file-open dialog unless a test puts its own.
  std::function<std::optional<std::u16string>(wxWindow* parent)> m_chooseFile;

 private:
  void CreateControls();
  void FillIconList();
  void ReadControls();
  void WriteControls();
  void ShowBookmarks();
  void Focus(LinkFocus focus);

  void OnTextChanged(wxCommandEvent& event);
  void OnLinkType(wxCommandEvent& event);
  void OnSelectPage(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnBookmark(wxCommandEvent& event);
  void OnTarget(wxCommandEvent& event);
  void OnSmartLink(wxCommandEvent& event);
  void OnIcon(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);

  CMenuItemDialogSetup m_setup;
  CMenuItemDialogState m_state;
  std::vector<std::u16string> m_iconEntries;
  // The bookmarks the Bookmark list shows, to refill it only when they change.
  std::vector<std::u16string> m_listedBookmarks;

  wxTextCtrl* m_text = nullptr;
  CIconComboBox* m_icon = nullptr;
  CColorPicker* m_color = nullptr;
  wxChoice* m_linkType = nullptr;
  wxStaticText* m_urlLabel = nullptr;
  CHistoryCombo* m_url = nullptr;
  wxTextCtrl* m_page = nullptr;
  wxTextCtrl* m_file = nullptr;
  wxChoice* m_smartLink = nullptr;
  wxButton* m_select = nullptr;
  wxButton* m_browse = nullptr;
  wxChoice* m_bookmark = nullptr;
  wxChoice* m_target = nullptr;
  wxComboBox* m_value = nullptr;
  wxButton* m_ok = nullptr;
};
