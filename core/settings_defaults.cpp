/*
 * Fills a new object with its starting state: default settings plus a sample menu built from a
 * fixed table. The items are in place before ItemsChanged and StoreBreakpointData run, so both
 * work on the finished menu.
 */
#include "core/corvano_extension.h"
#include "model/setting_table.h"

namespace {

struct DefaultItem {
  const char16_t* text;
  const char16_t* icon;
  // COLORREF keeps red in the low byte: 0x9CBC1A is red 1A, green BC, blue 9C.
  COLORREF block;
};

constexpr DefaultItem kDefaultItems[] = {
    {u"Home", u"home", 0x9CBC1A},           {u"About", u"user", 0x71CC2E},
    {u"Services", u"gears", 0xDB9834},      {u"Products", u"picture-o", 0xB6599B},
    {u"Portfolio", u"briefcase", 0x0FC4F1}, {u"Contact", u"envelope", 0x227EE6},
    {u"Privacy Policy", u"lock", 0x3C4CE7},
};

}  // namespace

void CCorvanoExtension::SetDefaults() {
  m_nID = 0;
  SetDefaultSettings(*this);
  m_strFontLibraryFolder.clear();
  for (const DefaultItem& entry : kDefaultItems) {
    CMenuItem item;
    item.m_strText = entry.text;
    item.m_strIcon = entry.icon;
    item.m_clrBlock = entry.block;
    m_MenuItems.Add(item);
  }
  ItemsChanged();
  StoreBreakpointData();
}
