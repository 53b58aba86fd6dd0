// CMenuSettings: the settings a menu object stores, and the one definition of their stored record.
// The module's object and the host program both read and write the record through this class.
#pragma once

#include <map>
#include <string>

#include "model/menu_item.h"
#include "torrelux/archive.h"
#include "torrelux/types.h"

class CMenuSettings {
 public:
  // Written as the record's first field; on loading it is read and not examined.
  static constexpr int32_t kRecordVersion = 100;

  // Stores the record, or loads it: every item is removed first, each field is then read in
  // order straight into its member (so a record cut short leaves the fields before the break
  // loaded and the later ones as they were), and each breakpoint pair replaces the entry with
  // its key while other entries stay.
  void SerializeSettings(CArchive& ar);

  int m_nID = 0;
  CMenuItemArray m_MenuItems;
  std::u16string m_strFont;
  int m_nFontSize = 0;
  int m_nFontStyle = 0;
  int m_nAlignment = 0;
  int m_nBlockHeight = 0;
  std::u16string m_strPerspective;
  COLORREF m_clrText = 0;
  COLORREF m_clrTextHover = 0;
  int m_nDuration = 0;
  int m_nEasing = 0;
  int m_nIconOffset = 0;
  int m_nAngleIncrement = 0;
  // Font size per responsive breakpoint: key the breakpoint's number, value "size[|...]".
  std::map<std::u16string, std::u16string> m_BreakpointData;
  std::u16string m_strIconFont;
  int m_bInlineSVG = 0;
};
