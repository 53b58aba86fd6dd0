// The module's editor part: the property sheet and the toolkit's GUI libraries it needs, in a
// shared object beside the module, loaded only when the sheet is first asked for.
#pragma once

#include <filesystem>
#include <string>

#include "editor/property_sheet_entry.h"

struct CEditorPart {
  // The entry point; null when the part could not be loaded.
  RunPropertySheetEntry runPropertySheet = nullptr;
  // Why it could not be loaded; empty when it was loaded.
  std::string error;
};

// Loads `file` (every symbol bound now, none made global, never unloaded) and looks up the
// entry point in it.
CEditorPart LoadEditorPart(const std::filesystem::path& file);

// The editor part beside the file that holds this code (the module), loaded on the first call;
// later calls answer the same, whether it was loaded or not.
const CEditorPart& ModuleEditorPart();
