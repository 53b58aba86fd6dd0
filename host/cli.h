// The command line: global options, the command, and the exit statuses.
#pragma once

#include <ostream>

// 0 success; 1 a command that failed (or, for `check --strict`, found something); 2 a command
// that did not run: its command line was refused, or the module cannot be used.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitModule = 2 };

int RunHost(int argc, char** argv, std::ostream& out, std::ostream& err);
