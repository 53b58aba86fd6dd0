/*
 * Runs the property sheet over a data object built from the menu's settings and, once the sheet is
 * accepted, carries the edited fields back to the caller.
 */
#include "editor/property_sheet_data.h"

void ApplySheetData(const CMenuSettings& edited, CMenuSettings& settings) {
  // Takes a pointer to member, so one lambda serves fields of different types. A field not listed
  // below keeps its value in the target, so a new sheet field needs its own line here.
  auto copy = [&](auto member) { settings.*member = edited.*member; };
  copy(&CMenuSettings::m_MenuItems);
  copy(&CMenuSettings::m_strIconFont);
  copy(&CMenuSettings::m_bInlineSVG);
  copy(&CMenuSettings::m_strFont);
  copy(&CMenuSettings::m_nFontSize);
  copy(&CMenuSettings::m_nFontStyle);
  copy(&CMenuSettings::m_nAlignment);
  copy(&CMenuSettings::m_nBlockHeight);
  copy(&CMenuSettings::m_nIconOffset);
  copy(&CMenuSettings::m_nAngleIncrement);
  copy(&CMenuSettings::m_clrText);
  copy(&CMenuSettings::m_clrTextHover);
  copy(&CMenuSettings::m_nDuration);
  copy(&CMenuSettings::m_nEasing);
  copy(&CMenuSettings::m_strPerspective);
}

bool EditProperties(CMenuSettings& settings, const std::u16string& fontLibraryFolder,
                    const std::u16string& fontAwesomeFolder, CXmlDocument* siteStructure,
                    const PropertySheetRunner& run) {
  CPropertySheetData data{settings, fontLibraryFolder, fontAwesomeFolder, siteStructure};
  // Returns before ApplySheetData, so a cancelled sheet copies nothing back.
  if (!run(data)) return false;
  ApplySheetData(data.settings, settings);
  return true;
}
