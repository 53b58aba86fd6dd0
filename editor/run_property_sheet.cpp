#include "editor/run_property_sheet.h"

#include <gtk/gtk.h>
#include <wx/app.h>

#include <cmath>

#include "editor/property_sheet.h"

namespace {

// TODO(sheet): the controls library's WindowDpi.
int WindowDpi(const wxWindow*) {
  GdkScreen* screen = gdk_screen_get_default();
  const double resolution = screen ? gdk_screen_get_resolution(screen) : -1.0;
  return resolution > 0 ? static_cast<int>(std::lround(resolution)) : 96;
}

}  // namespace

bool RunPropertySheet(void* parent, CPropertySheetData& data, const std::function<void()>& openHelp) {
  if (!wxTheApp || !wxTheApp->IsGUI()) return false;
  auto* parentWindow = static_cast<wxWindow*>(parent);
  // TODO(sheet): open the menu item dialog once it is there.
  MenuItemEditor editItem = [](wxWindow*, CMenuItem&, bool, const CPropertySheetData&) { return false; };
  CPropertySheet sheet(parentWindow, data, WindowDpi(parentWindow), openHelp, editItem);
  return sheet.ShowModal() == wxID_OK;
}
