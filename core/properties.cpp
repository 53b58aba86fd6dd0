// The Properties slot: the property sheet over a copy of the settings, written back on OK.
#include "core/corvano_extension.h"
#include "core/help_file.h"
#include "editor/property_sheet_data.h"
#include "editor/run_property_sheet.h"

void CCorvanoExtension::Properties(void* parent) {
  const bool accepted =
      EditProperties(*this, m_strFontLibraryFolder, &m_SiteStructure,
                     [parent](CPropertySheetData& data) { return RunPropertySheet(parent, data, OpenHelpFile); });
  if (!accepted) return;
  ItemsChanged();
  StoreBreakpointData();
}
