// The command line: global options, the command, and the exit statuses.
#pragma once

#include <ostream>

// 0 success; 1 a wrong command line or a failed command; 2 the module cannot be used.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitModule = 2 };

int RunHost(int argc, char** argv, std::ostream& out, std::ostream& err);
