#include "host/commands.h"

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "info", "print the module's description, version and the default menu", RunInfo},
      {"new", "new PROJECT [--force]", "create a project file holding the default menu", RunNew},
      {"preview", "preview [PROJECT] -o FILE.png [--width PX] [--dpi N]",
       "draw the design-time picture of the menu (default: a new one) into a PNG", RunPreview},
  };
  return commands;
}
