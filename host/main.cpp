// torrelux: the host program. Loads the extension module and runs one command with it.
#include <iostream>

#include "host/cli.h"

int main(int argc, char** argv) { return RunHost(argc, argv, std::cout, std::cerr); }
