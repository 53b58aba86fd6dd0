// Menu settings for storage tests: every field away from its default.
#pragma once

#include "model/menu_settings.h"

inline CMenuItem MenuItemOf(std::u16string text, COLORREF colour) {
  CMenuItem item;
  item.m_strText = std::move(text);
  item.m_clrBlock = colour;
  return item;
}

// Every field away from its default, with values outside the usual ranges and texts that need
// escapes, non-ASCII characters and unpaired surrogates.
inline CMenuSettings ChangedMenu() {
  CMenuSettings s;
  s.m_nID = -7;
  CMenuItem top = MenuItemOf(u"Caf\u00e9 \"Zur Br\u00fccke\"\\\t\n", 0x00563412);
  top.m_strUrl = u"file:///home/\u00e5sa/Price List.pdf";
  top.m_strTarget = u"_blank";
  top.m_strIcon = u"coffee";
  top.m_strTextCopy = u"\U0001F600 \xD800 lone \xDC00\x01";
  CMenuItem child = MenuItemOf(u"\u65e5\u672c", 0xFF000000);
  child.m_Children.Add(MenuItemOf(u"grandchild", 0xFFFFFFFF));
  top.m_Children.Add(child);
  s.m_MenuItems.Add(top);
  s.m_MenuItems.Add(MenuItemOf(u"", 0));
  s.m_strFont = u"Liberation Sans";
  s.m_nFontSize = INT32_MIN;
  s.m_nFontStyle = 3;
  s.m_nAlignment = 2;
  s.m_nBlockHeight = INT32_MAX;
  s.m_strPerspective = u"12em";
  s.m_clrText = 0x00102030;
  s.m_clrTextHover = 0x01000000;
  s.m_nDuration = 0;
  s.m_nEasing = -1;
  s.m_nIconOffset = 99;
  s.m_nAngleIncrement = 360;
  s.m_BreakpointData = {{u"-1", u"14"}, {u"768", u"10|x"}, {u"", u""}};
  s.m_strIconFont = u"Material Icons";
  s.m_bInlineSVG = 7;
  return s;
}

// ChangedMenu with the values that edit and import take: every setting within its range.
inline CMenuSettings ImportableMenu() {
  CMenuSettings s = ChangedMenu();
  s.m_nFontSize = 96;
  s.m_nBlockHeight = 999;
  s.m_strPerspective = u"12";
  s.m_nEasing = 12;
  s.m_MenuItems[0].m_strIcon = u"local cafe";
  return s;
}
