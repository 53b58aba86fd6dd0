#include <filesystem>
#include <iostream>

#include "host/commands.h"
#include "host/project.h"

int RunNew(const ExtensionModule& module, const Arguments& args) {
  std::string path;
  bool force = false;
  for (const std::string& arg : args) {
    if (arg == "--force") {
      force = true;
    } else if (!arg.empty() && arg[0] == '-') {
      throw UsageError("unknown option '" + arg + "'");
    } else if (path.empty()) {
      path = arg;
    } else {
      throw UsageError("one project file at a time");
    }
  }
  if (path.empty()) throw UsageError("name the project file to create");
  if (!force && std::filesystem::exists(path)) {
    std::cerr << "torrelux new: " << path << " exists; add --force to replace it\n";
    return 1;
  }
  const ExtensionModule::Object object = module.CreateObject();
  SaveProject(path, NewProject(*object));
  std::cout << "created " << path << " with the default menu\n";
  return 0;
}
