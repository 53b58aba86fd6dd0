#include "host/commands.h"

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "info", "print the module's description, version and the default menu", RunInfo},
      {"new", "new PROJECT [--force]", "create a project file holding the default menu", RunNew},
      {"publish", "publish [PROJECT] --out DIR", "publish the menu (default: the default menu) as a web site", RunPublish},
  };
  return commands;
}
