// The property sheet as the menu object opens it, without the toolkit's types.
#pragma once

#include <functional>

#include "editor/property_sheet_data.h"

// Shows the property sheet over `data`, modal, as a child of `parent` (the host's wxWindow*, or
// null), and answers whether the user left it with OK. Without the GUI application object
// nothing is shown and the answer is false. `openHelp` answers the Help button.
bool RunPropertySheet(void* parent, CPropertySheetData& data, const std::function<void()>& openHelp);
