// The one entry point of the module's editor part (torrelux-editor.so, beside the module): the
// property sheet, called by the module through a pointer it looks up by name. Module and editor
// part come from the same build, so the sheet's data crosses as the C++ type it is.
#pragma once

#include "editor/property_sheet_data.h"

// The editor part's file name, in the module's folder.
constexpr char kEditorPartFile[] = "torrelux-editor.so";
// The entry point's name.
constexpr char kEditorPartEntry[] = "TorreluxRunPropertySheet";

// Shows the property sheet over `data`, modal, as a child of `parent` (the host's wxWindow*, or
// null); `openHelp` answers the Help button. Returns 1 when the user left it with OK, else 0:
// also without the GUI application object, and when anything in the sheet threw, since no
// exception leaves the editor part.
using RunPropertySheetEntry = int (*)(void* parent, CPropertySheetData* data, void (*openHelp)());
