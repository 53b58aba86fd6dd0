// Writes a project holding one menu of COUNT items as bench/big_menu.h makes it, for timing the
// publish command on large menus (`torrelux import` takes files of a few MiB only).
//   big_menu_project COUNT PROJECT
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/big_menu.h"
#include "hosting/project.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: big_menu_project COUNT PROJECT\n";
    return 2;
  }
  try {
    const ExtensionModule::Object object = bench_detail::BigMenuObject(std::atoi(argv[1]));
    SaveProject(argv[2], NewProject(*object));
  } catch (const std::exception& e) {
    std::cerr << "big_menu_project: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
