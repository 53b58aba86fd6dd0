/*
 * Turns the argument list into one command run and an exit status. RunHost reads global options up
 * to the first word that is not an option, looks that word up in the table from Commands(), and
 * passes the words after it to the command's run function together with the module. Help, the
 * version and an unknown option or command are answered before any command runs. Commands report
 * trouble by throwing, and the handlers at the end of RunHost turn the exception into a message on
 * `err` and a status.
 */
#include "host/cli.h"

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <string>

#include "framework/file_settings_store.h"
#include "framework/files.h"
#include "host/commands.h"
#include "hosting/data_folder.h"
#include "hosting/nearest_names.h"
#include "hosting/project.h"
#include "hosting/user_settings.h"
#include "torrelux/exceptions.h"

#ifndef TORRELUX_VERSION
// Stands in only when the build does not define the version itself.
#define TORRELUX_VERSION "0.0.0"
#endif

namespace {

void PrintHelp(std::ostream& out) {
  out << "Usage: torrelux [--module PATH] COMMAND [ARGS...]\n"
         "Create, preview and publish Torrelux 3D menus.\n\n"
         "Commands:\n";
  size_t column = 0;
  // The longest synopsis plus two spaces sets the column: if it has 20 characters, each synopsis
  // is padded to 22, so the summaries line up.
  for (const Command& command : Commands()) column = std::max(column, std::strlen(command.synopsis) + 2);
  for (const Command& command : Commands())
    out << "  " << std::left << std::setw(static_cast<int>(column)) << command.synopsis << command.summary << '\n';
  out << "\nOptions:\n"
         "  --module PATH   the extension module (default: $TORRELUX_MODULE, else torrelux.cvx64\n"
         "                  beside this program, else in its installed module folder)\n"
         "  --help          show this help and exit\n"
         "  --version       show the version, the module's version and the data folder, and exit\n"
         "\n'torrelux COMMAND --help' shows a command's options.\n";
}

// The program's version, then the module's and the data folder in use; a module that cannot be
// loaded is named on `err`, and the status says so.
int PrintVersion(const std::string& modulePath, std::ostream& out, std::ostream& err) {
  out << "torrelux " << TORRELUX_VERSION << '\n';
  const std::filesystem::path data = DataFolder();
  int status = kExitOk;
  try {
    const ExtensionModule module(FindModule(modulePath));
    // The version is read before the line is begun, so a ModuleError thrown here leaves no
    // half-written line on `out`.
    const int moduleVersion = module.CreateObject()->GetVersion();
    out << "module: " << module.Path() << ", version " << moduleVersion << '\n';
  } catch (const ModuleError& e) {
    err << "torrelux: " << e.what() << '\n';
    status = kExitModule;
  }
  // Printed even after a module failure; a missing folder is only noted and does not change the
  // status.
  out << "data folder: " << data.string() << (torrelux::PathExists(data) ? "" : " (missing)") << '\n';
  return status;
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : Commands())
    if (name == command.name) return &command;
  return nullptr;
}

}  // namespace

int RunHost(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string modulePath;
  bool version = false;
  int i = 1;
  // Leaves i at the command's index, or at argc when there is none. For `torrelux --module m check
  // p`, i is 1 at --module, moves to 2 for its value, and the loop stops at 3 on `check`.
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp(out);
      return kExitOk;
    }
    if (arg == "--version") {
      version = true;
    } else if (arg == "--module" || arg.rfind("--module=", 0) == 0) {
      // "--module=" has 9 characters, so the value starts at 9. A missing value and an empty one
      // both end up empty and are refused below.
      modulePath = arg == "--module" ? (i + 1 < argc ? argv[++i] : "") : arg.substr(9);
      if (modulePath.empty()) {
        err << "torrelux: --module needs the module's file; try 'torrelux --help'\n";
        return kExitUsage;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      // Only the part before '=' is compared, so `--modul=x` is matched as `--modul`. Without a
      // '=', find gives npos and the whole argument is used.
      err << "torrelux: unknown option '" << arg << "'"
          << DidYouMean(arg.substr(0, arg.find('=')), {"--module", "--help", "--version"})
          << "; try 'torrelux --help'\n";
      return kExitUsage;
    } else {
      break;
    }
  }
  // --version answers after the options, so that a --module given after it counts.
  if (version) return PrintVersion(modulePath, out, err);
  if (i >= argc) {
    err << "torrelux: no command given; try 'torrelux --help'\n";
    return kExitUsage;
  }
  const Command* command = FindCommand(argv[i]);
  if (!command) {
    std::vector<std::string> names;
    for (const Command& known : Commands()) names.push_back(known.name);
    err << "torrelux: unknown command '" << argv[i] << "'" << DidYouMean(argv[i], names) << "; try 'torrelux --help'\n";
    return kExitUsage;
  }
  const Arguments args(argv + i + 1, argv + argc);
  // The per-user settings that the module's dialogs keep (the URL history, the folder
  // expanded last), read from the user's configuration folder.
  torrelux::CFileSettingsStore settings(torrelux::DefaultSettingsFile(), kSettingsRegistryKey, kSettingsProfileName);
  const torrelux::CScopedSettingsStore installed(&settings);
  try {
    // The module is loaded when the command first needs it: help texts and refused command
    // lines do without one.
    const ExtensionModule module(FindModule(modulePath));
    // The handlers are tried in order, so std::exception has to stay last or it would take the
    // more specific types derived from it.
    return command->run(module, args);
  } catch (const ModuleError& e) {
    // A ModuleError thrown by the command itself lands here too, not only one from loading the
    // module.
    err << "torrelux: " << e.what() << '\n';
    return kExitModule;
  } catch (const UsageError& e) {
    err << "torrelux " << command->name << ": " << e.what() << "; try 'torrelux " << command->name << " --help'\n";
    return kExitUsage;
  } catch (const ProjectError& e) {
    err << "torrelux " << command->name << ": " << e.what() << '\n';
    return kExitFailure;
  } catch (const std::exception& e) {
    err << "torrelux " << command->name << ": " << e.what() << '\n';
    return kExitFailure;
  }
}
