#include "model/menu_settings.h"

void CMenuSettings::SerializeSettings(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_nID;
    m_MenuItems.Serialize(ar);
    ar << m_strFont << m_nFontSize << m_nFontStyle << m_nAlignment << m_nBlockHeight << m_strPerspective
       << m_clrText << m_clrTextHover << m_nDuration << m_nEasing << m_nIconOffset << m_nAngleIncrement;
    ar.WriteCount(m_BreakpointData.size());
    for (const auto& [key, value] : m_BreakpointData) ar << key << value;
    ar << m_strIconFont << m_bInlineSVG;
    return;
  }
  m_MenuItems.RemoveAll();
  ar.ReadInt32();  // the version is not examined
  ar >> m_nID;
  m_MenuItems.Serialize(ar);
  ar >> m_strFont >> m_nFontSize >> m_nFontStyle >> m_nAlignment >> m_nBlockHeight >> m_strPerspective >>
      m_clrText >> m_clrTextHover >> m_nDuration >> m_nEasing >> m_nIconOffset >> m_nAngleIncrement;
  // Each pair is read whole before it is entered, so a pair cut short changes nothing.
  for (uint64_t pairs = ar.ReadCount(); pairs > 0; --pairs) {
    std::u16string key = ar.ReadString();
    m_BreakpointData[std::move(key)] = ar.ReadString();
  }
  ar >> m_strIconFont >> m_bInlineSVG;
}
