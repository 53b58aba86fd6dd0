// torrelux export: writes a menu of a project as readable JSON, to standard output or to a file.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "host/atomic_file.h"
#include "host/commands.h"
#include "host/menu_json.h"
#include "host/menu_record.h"
#include "host/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux export PROJECT [--menu ID] [-o FILE]\n"
    "Writes the settings and items of a menu stored in PROJECT as JSON, which `torrelux import`\n"
    "reads back.\n"
    "  --menu ID   the menu with this id (default: the first menu)\n"
    "  -o FILE     write FILE, replacing it atomically (default: standard output)\n";

}  // namespace

int RunExport(const ExtensionModule& module, const Arguments& args) {
  std::string path, output;
  std::optional<int32_t> id;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg == "--menu") {
      id = MenuOption(OptionValue(args, i));
    } else if (arg == "-o") {
      output = OptionValue(args, i);
      if (output.empty()) throw UsageError("-o needs a file name");
    } else if (!arg.empty() && arg[0] == '-') {
      throw UsageError("unknown option '" + arg + "'");
    } else if (path.empty()) {
      path = arg;
    } else {
      throw UsageError("unexpected '" + arg + "'");
    }
  }
  if (path.empty()) throw UsageError("name the project file to export");
  std::error_code ignored;
  if (!output.empty() && std::filesystem::equivalent(path, output, ignored))
    throw UsageError("-o names the project itself; give another file");
  const ExtensionModule::Object object = module.CreateObject();
  LoadProjectMenu(path, *object, id);
  const std::string json = MenuToJson(ReadRecord(*object));
  if (output.empty()) {
    std::cout << json;
    return 0;
  }
  if (const int error = WriteFileAtomically(output, std::vector<uint8_t>(json.begin(), json.end())))
    throw ProjectError(output + ": " + std::strerror(error));
  std::cout << "wrote " << output << '\n';
  return 0;
}
