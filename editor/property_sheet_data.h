// What the property sheet edits: a copy of a menu's stored settings, taken before the sheet
// opens, whose edited fields go back only when the user leaves the sheet with OK.
#pragma once

#include <functional>
#include <string>

#include "model/menu_settings.h"

class CXmlDocument;

struct CPropertySheetData {
  // The pages edit the items, the icon font, the inline-SVG switch and the style of this copy.
  CMenuSettings settings;
  // The icon-font library folder; shown, never written back.
  std::u16string m_strFontLibraryFolder;
  // The Font Awesome fonts folder, where the item dialog's icon list finds the glyphs it draws.
  std::u16string m_strFontAwesomeFolder;
  // The object's site structure, for the item dialog's page picker; not owned, may be null.
  CXmlDocument* m_pSiteStructure = nullptr;
};

// Writes the fields the sheet edits from `edited` into `settings`: the items (deep), the icon
// font, the inline-SVG switch and the eleven style settings. Nothing else changes.
void ApplySheetData(const CMenuSettings& edited, CMenuSettings& settings);

// Shows the sheet over `data` and answers whether the user left it with OK.
using PropertySheetRunner = std::function<bool(CPropertySheetData& data)>;

// Runs the sheet over a copy of `settings` and, on OK, writes the edited fields back. Returns
// whether it did.
bool EditProperties(CMenuSettings& settings, const std::u16string& fontLibraryFolder,
                    const std::u16string& fontAwesomeFolder, CXmlDocument* siteStructure,
                    const PropertySheetRunner& run);
