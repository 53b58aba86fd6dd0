// torrelux import: replaces a menu's settings with those of a JSON file (as `torrelux export`
// writes it, or edited by hand), through the object's own record, and saves the project.
#include <iostream>
#include <optional>

#include "framework/safe_files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/menu_json.h"
#include "host/menu_record.h"
#include "host/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux import PROJECT FILE [--menu ID]\n"
    "Applies the JSON settings in FILE to a menu stored in PROJECT, and its \"page\" to the\n"
    "project's page, and saves the project.\n"
    "Settings that FILE leaves out keep their values; \"items\" replaces the whole item tree (an\n"
    "item's \"textCopy\", when left out, is its \"text\"); each entry of \"breakpoints\" replaces\n"
    "the entry with its key. A fault in FILE is reported with its line and changes nothing.\n"
    "  --menu ID   the menu with this id (default: the first menu)\n";

std::string ReadJsonFile(const std::string& file) {
  std::string text;
  if (const torrelux::FileStatus status = torrelux::ReadRegularFile(file, torrelux::kMaxMenuJsonBytes, text); !status)
    throw ProjectError(file + ": " + torrelux::Describe(status));
  return text;
}

}  // namespace

int RunImport(const ExtensionModule& module, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--menu", kMenuValue}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  std::optional<int32_t> id;
  for (const auto& [option, value] : line.options) id = MenuOption(value);
  const std::vector<std::string>& files = line.words;
  if (files.size() > 2) throw UsageError("unexpected '" + files[2] + "'");
  if (files.size() < 2) throw UsageError("name the project file and the JSON file to import");
  const std::string& path = files[0];
  const std::string& file = files[1];
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(id, path);
  const ExtensionModule::Object object = module.CreateObject();
  LoadMenu(menu, *object, path);
  CMenuSettings settings = ReadRecord(*object);
  try {
    ApplyMenuJson(ReadJsonFile(file), settings, project.page);
  } catch (const JsonError& e) {
    throw ProjectError(file + ":" + std::to_string(e.Line()) + ": " + e.what());
  }
  WriteRecord(*object, settings);
  StoreMenu(*object, menu);
  SaveProject(path, project);
  std::cout << "saved " << path << " (" << settings.m_MenuItems.GetSize() << " items)\n";
  return 0;
}
