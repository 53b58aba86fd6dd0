// Writes a project whose menu shows the given icons of one icon font: one item per icon, its
// label and icon the icon's name, in the colours of the default menu.
#pragma once

#include <string>
#include <vector>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"

inline void SaveIconProject(const ExtensionModule& module, const std::string& path, const std::u16string& iconFont,
                            const std::vector<std::u16string>& icons) {
  ExtensionModule::Object object = module.CreateObject();
  CMenuSettings record = ReadRecord(*object);
  const CMenuItemArray defaults = record.m_MenuItems;
  record.m_strIconFont = iconFont;
  record.m_MenuItems.RemoveAll();
  for (size_t i = 0; i < icons.size(); ++i) {
    CMenuItem item = defaults[static_cast<int>(i % defaults.GetSize())];
    item.m_strText = item.m_strIcon = icons[i];
    record.m_MenuItems.Add(item);
  }
  WriteRecord(*object, record);
  SaveProject(path, NewProject(*object));
}
