/*
 * Creates one object from the module, reads its minimum size, version and settings record, and
 * prints them as labelled lines followed by a numbered list of the record's menu items. The
 * arguments are checked before the object is created, and neither a project nor a file is touched.
 */
#include <iomanip>
#include <iostream>

#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/format.h"
#include "hosting/menu_record.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux info\n"
    "Prints the module's description, toolbar text and version, and the default menu.\n";

}  // namespace

int RunInfo(const ExtensionModule& module, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  if (!line.words.empty()) throw UsageError("info takes no arguments");
  const ExtensionModule::Object object = module.CreateObject();
  int width = 0, height = 0;
  object->GetMinimumSize(width, height);
  const CMenuSettings record = ReadRecord(*object);

  std::cout << "Description:  " << U8(module.Description()) << '\n'
            << "Toolbar text: " << U8(module.ToolbarText()) << '\n'
            << "Version:      " << object->GetVersion() << '\n'
            << "Minimum size: " << width << " x " << height << '\n'
            << "Icon font:    " << U8(record.m_strIconFont) << '\n'
            << "Menu items:   " << record.m_MenuItems.GetSize() << '\n';
  int number = 0;
  // std::setw holds for the next output alone, but std::left stays in force, so each row ends with
  // std::right; without it the numbers from the second row on would lose their right alignment.
  for (const CMenuItem& item : record.m_MenuItems) {
    std::cout << std::setw(4) << ++number << ". " << std::left << std::setw(16) << U8(item.m_strText) << " icon "
              << std::setw(12) << U8(item.m_strIcon) << " colour " << WebColor(item.m_clrBlock) << std::right << '\n';
  }
  return 0;
}
