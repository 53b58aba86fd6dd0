#include "host/commands.h"

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "info", "print the module's description, version and the default menu", RunInfo},
      {"new", "new PROJECT [--force]", "create a project file holding the default menu", RunNew},
      {"show", "show [PROJECT] [--site FILE]", "print the menu tree; with --site, hand the object a site and list it",
       RunShow},
  };
  return commands;
}
