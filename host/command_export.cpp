// torrelux export: writes a menu of a project as readable JSON, to standard output or to a file.
#include <filesystem>
#include <iostream>
#include <optional>

#include "framework/atomic_file.h"
#include "framework/safe_files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/menu_json.h"
#include "hosting/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux export PROJECT [--menu ID] [-o FILE]\n"
    "Writes the settings and items of a menu stored in PROJECT, with the language and title of\n"
    "its page, as JSON, which `torrelux import` reads back.\n"
    "  --menu ID   the menu with this id (default: the first menu)\n"
    "  -o FILE     write FILE, replacing it atomically; - or no -o: standard output\n";

}  // namespace

int RunExport(const ExtensionModule&, const Arguments& args) {
  // The word "-" is a valid value of -o and means standard output.
  const CCommandLine line = SplitCommandLine(args, {{"--menu", kMenuValue}, {"-o", "a value"}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  std::string output;
  std::optional<int32_t> id;
  for (const auto& [option, value] : line.options) {
    if (option == "--menu") {
      id = MenuOption(value);
    } else {
      if (value.empty()) throw UsageError("-o needs a file name");
      // A repeated -o replaces the earlier one.
      output = value;
    }
  }
  if (line.words.size() > 1) throw UsageError("unexpected '" + line.words[1] + "'");
  // An empty word counts as no project at all, so both are refused with the same message.
  const std::string path = line.words.empty() ? std::string() : line.words[0];
  if (path.empty()) throw UsageError("name the project file to export");
  torrelux::FileId read, written;
  // From here on an empty `output` means standard output. This has to come before the comparison
  // below, or "-" would be looked up as a file.
  if (output == "-") output.clear();
  // Compares the files' identities and not their names, so `-o ./menu` is caught when the project
  // was given as `menu`. If either file cannot be identified, for instance because the output does
  // not exist yet, the comparison is skipped.
  if (!output.empty() && torrelux::IdentifyFile(path, read) && torrelux::IdentifyFile(output, written) &&
      read == written)
    throw UsageError("-o names the project itself; give another file");
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(id, path);
  const CMenuSettings settings = DecodeMenu(menu, path);
  // The record is let go once it is decoded: a large menu is held once.
  menu.record = std::vector<uint8_t>();
  const std::string json = MenuToJson(settings, project.page);
  // A file that import would refuse is never written.
  if (json.size() > torrelux::kMaxMenuJsonBytes)
    throw ProjectError(path + ": the menu would be " + std::to_string(json.size()) + " bytes of JSON, " +
                       torrelux::Describe({torrelux::FileStatus::kTooLarge, 0, torrelux::kMaxMenuJsonBytes}) +
                       "; nothing was written");
  // Standard output gets the JSON alone, without the "wrote" line, so that it can be piped into
  // another program. The size limit above has already been applied to it as well.
  if (output.empty()) {
    std::cout << json;
    return 0;
  }
  // A status that tests false is a failure; it is thrown as a ProjectError, which RunHost reports
  // with status 1.
  if (const torrelux::FileStatus status = torrelux::SaveFile(output, json); !status)
    throw ProjectError(output + ": " + torrelux::Describe(status));
  std::cout << "wrote " << output << '\n';
  return 0;
}
