#include "editor/run_property_sheet.h"

#include <wx/app.h>

#include "controls/window_dpi.h"
#include "editor/property_sheet.h"

bool RunPropertySheet(void* parent, CPropertySheetData& data, const std::function<void()>& openHelp) {
  if (!wxTheApp || !wxTheApp->IsGUI()) return false;
  auto* parentWindow = static_cast<wxWindow*>(parent);
  // TODO(sheet): open the menu item dialog once it is there.
  MenuItemEditor editItem = [](wxWindow*, CMenuItem&, bool, const CPropertySheetData&) { return false; };
  CPropertySheet sheet(parentWindow, data, WindowDpi(parentWindow), openHelp, editItem);
  return sheet.ShowModal() == wxID_OK;
}
