// Menus of any size for the host's benchmarks, shaped as large sites' menus are: each top-level
// item (a block of the page) holds nine children, and the links take every stored form.
#pragma once

#include <string>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "model/menu_settings.h"

namespace bench_detail {

inline std::u16string Number(int i) {
  const std::string digits = std::to_string(i);
  return std::u16string(digits.begin(), digits.end());
}

inline CMenuItem BigMenuItem(int i) {
  static const char16_t* const kIcons[] = {u"home", u"user", u"gears", u"picture-o", u"briefcase", u"envelope"};
  CMenuItem item;
  item.m_strText = u"Item " + Number(i) + u" caf\u00E9";
  item.m_strTextCopy = item.m_strText;
  item.m_strIcon = kIcons[i % 6];
  item.m_clrBlock = static_cast<COLORREF>(i * 2654435761u) & 0xFFFFFF;
  switch (i % 6) {
    case 0: item.m_strUrl = u"https://example.com/p" + Number(i); break;
    case 1: item.m_strUrl = u"./page" + Number(i) + u".html#top"; break;
    case 2: item.m_strUrl = u"mailto:a" + Number(i) + u"@example.org"; break;
    case 3: item.m_strUrl = u"file://C:\\docs\\file " + Number(i) + u".pdf"; break;
    case 4: item.m_strUrl = u"smartlink://next"; break;
    default: break;
  }
  return item;
}

// `count` items at two levels, numbered in link order.
inline void FillBigMenu(CMenuSettings& settings, int count) {
  settings.m_MenuItems.RemoveAll();
  for (int i = 0; i < count;) {
    CMenuItem top = BigMenuItem(i++);
    for (int child = 0; child < 9 && i < count; ++child) top.m_Children.Add(BigMenuItem(i++));
    settings.m_MenuItems.Add(top);
  }
}

// The built module, loaded once.
inline const ExtensionModule& BenchModule() {
  static const ExtensionModule module(TORRELUX_MODULE_PATH);
  return module;
}

// An object of the built module holding a menu of `count` items, placed as the host places it.
inline ExtensionModule::Object BigMenuObject(int count) {
  ExtensionModule::Object object = BenchModule().CreateObject();
  CMenuSettings settings = ReadRecord(*object);
  FillBigMenu(settings, count);
  WriteRecord(*object, settings);
  object->SetID(7);
  const RECT rect{0, 0, 200, 0};
  object->Move(&rect);
  return object;
}

}  // namespace bench_detail
