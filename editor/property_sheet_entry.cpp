#include "editor/property_sheet_entry.h"

#include <type_traits>

#include "editor/run_property_sheet.h"
#include "torrelux/export.h"

TORRELUX_MODULE_API int TorreluxRunPropertySheet(void* parent, CPropertySheetData* data, void (*openHelp)()) {
  try {
    const auto help = [openHelp] {
      if (openHelp) openHelp();
    };
    return data && RunPropertySheet(parent, *data, help) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// The pointer type the module calls through is this function's type.
static_assert(std::is_same_v<RunPropertySheetEntry, decltype(&TorreluxRunPropertySheet)>);
