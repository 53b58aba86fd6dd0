// Test helper for the browser test: writes a project whose menu shows the given icons of one
// icon font.
//   make_icon_project PROJECT "ICON FONT" ICON...
#include <iostream>

#include "tests/support/icon_project.h"
#include "torrelux/text.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: make_icon_project PROJECT \"ICON FONT\" ICON...\n";
    return 2;
  }
  try {
    std::vector<std::u16string> icons;
    for (int i = 3; i < argc; ++i) icons.push_back(torrelux::Utf8ToUtf16(argv[i]));
    SaveIconProject(ExtensionModule(TORRELUX_MODULE_PATH), argv[1], torrelux::Utf8ToUtf16(argv[2]), icons);
  } catch (const std::exception& e) {
    std::cerr << "make_icon_project: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
