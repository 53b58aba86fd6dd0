/*
 * Replaces the running process with the separate window program, passing it the module's path and,
 * if one was given, the project file. When the start succeeds, nothing after it runs in this
 * program, so control returns to RunHost only for help or by an exception.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "host/command_line.h"
#include "host/commands.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux editor [PROJECT]\n"
    "Opens the editor window on the project, or on a new project holding the default menu: the\n"
    "page with its menus, their property sheets, undo, saving, publishing and a preview in the\n"
    "browser. Needs a desktop (a display).\n";

// The window is its own program beside this one, so that the commands that need no display
// never load the toolkit's window code.
std::filesystem::path WindowProgram() {
  // An empty variable counts as unset.
  if (const char* env = std::getenv("TORRELUX_WINDOW"); env && *env) return env;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("torrelux-window") : self.parent_path() / "torrelux-window";
}

}  // namespace

int RunEditor(const ExtensionModule& module, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  const std::string program = WindowProgram().string();
  std::vector<std::string> words = {program, "--module", module.Path()};
  // The "--" marks the end of the options, so a project whose name starts with a dash is still
  // taken as a file.
  if (!line.words.empty()) words.insert(words.end(), {"--", line.words[0]});
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // execv discards this process's buffers unwritten.
  std::cout.flush();
  execv(program.c_str(), argv.data());
  throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}
