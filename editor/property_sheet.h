// CPropertySheet: the modal sheet "Torrelux" with the General and the Style page, and OK,
// Cancel and Help. A page that refuses its fields keeps the sheet open on that page.
#pragma once

#include <wx/propdlg.h>

#include <functional>

#include "editor/general_page.h"
#include "editor/property_sheet_data.h"

class CPropertySheet : public wxPropertySheetDialog {
 public:
  // The sheet over `data` as a child of `parent` (may be null), sized for a screen of `dpi`.
  // `openHelp` answers the Help button, `editItem` opens the item dialog for the General page.
  CPropertySheet(wxWindow* parent, CPropertySheetData& data, int dpi, std::function<void()> openHelp,
                 MenuItemEditor editItem);

 private:
  // Reads every page; on a refusal shows the page that refused. Whether all took their fields.
  bool ReadPages();

  std::function<void()> m_openHelp;
};
