#include "host/commands.h"

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "info", "print the module's description, version and the default menu", RunInfo},
      {"new", "new PROJECT [--force]", "create a project file holding the default menu", RunNew},
  };
  return commands;
}
