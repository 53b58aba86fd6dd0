// The host's commands. Each takes the loaded module and its own arguments and returns the exit
// status; a wrong argument throws UsageError.
#pragma once

#include <string>
#include <vector>

#include "hosting/module_loader.h"
#include "hosting/usage_error.h"
#include "torrelux/types.h"

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  const char* synopsis;
  const char* summary;
  int (*run)(const ExtensionModule& module, const Arguments& args);
};

// The value of `text`, a whole number from `low` to `high` given to `option`; else UsageError.
int WholeNumber(const std::string& option, const std::string& text, int low, int high);
// The value of a colour option, "#RRGGBB" or "#RGB"; else UsageError.
COLORREF ColourOption(const std::string& option, const std::string& text);
// The --menu option as every command that takes a project spells it, for SplitCommandLine.
extern const char kMenuValue[];
// The value of --menu, a menu id; else UsageError.
int32_t MenuOption(const std::string& value);
// The value of --breakpoint, a breakpoint number (any int, -1 the default one); else UsageError.
int BreakpointOption(const std::string& value);
// The value of --font-library, an existing folder; else UsageError.
std::string FontLibraryOption(const std::string& value);

// Every command, in the order that --help lists them.
const std::vector<Command>& Commands();

int RunCheck(const ExtensionModule& module, const Arguments& args);
int RunEditor(const ExtensionModule& module, const Arguments& args);
int RunExport(const ExtensionModule& module, const Arguments& args);
int RunSite(const ExtensionModule& module, const Arguments& args);
int RunIcons(const ExtensionModule& module, const Arguments& args);
int RunImport(const ExtensionModule& module, const Arguments& args);
int RunEdit(const ExtensionModule& module, const Arguments& args);
int RunLinks(const ExtensionModule& module, const Arguments& args);
int RunSetLink(const ExtensionModule& module, const Arguments& args);
int RunInfo(const ExtensionModule& module, const Arguments& args);
int RunNew(const ExtensionModule& module, const Arguments& args);
int RunPreview(const ExtensionModule& module, const Arguments& args);
int RunPublish(const ExtensionModule& module, const Arguments& args);
int RunShow(const ExtensionModule& module, const Arguments& args);
