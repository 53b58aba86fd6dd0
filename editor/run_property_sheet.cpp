#include "editor/run_property_sheet.h"

#include <wx/app.h>

#include "controls/window_dpi.h"
#include "editor/add_child_item_dlg.h"
#include "editor/property_sheet.h"
#include "framework/settings_store.h"
#include "parsers/xml_document.h"

namespace {

// The menu item dialog over `item`, with the site, the icon font chosen so far and the font
// library; `item` takes the dialog's values on OK.
bool EditMenuItem(wxWindow* parent, CMenuItem& item, bool adding, const CPropertySheetData& data) {
  CMenuItemDialogSetup setup;
  setup.m_bAddMode = adding;
  setup.m_pSiteStructure = data.m_pSiteStructure ? &data.m_pSiteStructure->m_root : nullptr;
  setup.m_strIconFont = data.settings.m_strIconFont;
  setup.m_strFontLibraryFolder = data.m_strFontLibraryFolder;
  setup.m_strFontAwesomeFolder = data.m_strFontAwesomeFolder;
  setup.m_pStore = torrelux::InstalledSettingsStore();
  setup.m_nDpi = WindowDpi(parent);
  CAddChildItemDlg dialog(parent, setup, item);
  if (dialog.ShowModal() != wxID_OK) return false;
  dialog.StoreInto(item);
  return true;
}

}  // namespace

bool RunPropertySheet(void* parent, CPropertySheetData& data, const std::function<void()>& openHelp) {
  if (!wxTheApp || !wxTheApp->IsGUI()) return false;
  auto* parentWindow = static_cast<wxWindow*>(parent);
  CPropertySheet sheet(parentWindow, data, WindowDpi(parentWindow), openHelp, EditMenuItem);
  return sheet.ShowModal() == wxID_OK;
}
