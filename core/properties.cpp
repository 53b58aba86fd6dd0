// The Properties slot: the property sheet over a copy of the settings, written back on OK.
#include "core/corvano_extension.h"
#include "core/editor_part.h"
#include "core/help_file.h"
#include "editor/menu_clipboard_codec.h"
#include "editor/property_sheet_data.h"
#include "framework/clipboard_formats.h"

namespace {

// The menu clipboard's format is registered while the module loads, so that it is known before
// any sheet opens. On GTK a private format is its name: registering records the name, and the
// editor part makes the toolkit's format (an atom) from it when it is loaded.
[[maybe_unused]] const torrelux::ClipboardFormat s_menuClipboardFormat =
    torrelux::RegisterClipboardFormat(kMenuClipboardFormat);

}  // namespace

// Without the editor part (missing, or not loadable) the slot does nothing, and tells the host
// nothing; why it could not be loaded stays in ModuleEditorPart().error.
void CCorvanoExtension::Properties(void* parent) {
  const CEditorPart& editor = ModuleEditorPart();
  if (!editor.runPropertySheet) return;
  const bool accepted = EditProperties(*this, m_strFontLibraryFolder, m_strFontAwesomeFolder, &m_SiteStructure,
                                       [&](CPropertySheetData& data) {
                                         return editor.runPropertySheet(parent, &data, OpenHelpFile) == 1;
                                       });
  if (!accepted) return;
  ItemsChanged();
  StoreBreakpointData();
}
