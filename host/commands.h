// The host's commands. Each takes the loaded module and its own arguments and returns the exit
// status; a wrong argument throws UsageError.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "host/module_loader.h"

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  const char* synopsis;
  const char* summary;
  int (*run)(const ExtensionModule& module, const Arguments& args);
};

// Every command, in the order that --help lists them.
const std::vector<Command>& Commands();

int RunInfo(const ExtensionModule& module, const Arguments& args);
int RunNew(const ExtensionModule& module, const Arguments& args);
int RunShow(const ExtensionModule& module, const Arguments& args);
