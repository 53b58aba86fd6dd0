/*
 * Holds the table that ties each command name to its help texts and its Run function, and the
 * parsers that turn option values into checked numbers, colours and folders. The parsers share one
 * convention: they return a usable value or throw UsageError with a message that quotes the option
 * and the text given. MenuOption and BreakpointOption are WholeNumber with fixed ranges.
 */
#include "host/commands.h"

#include <charconv>
#include <filesystem>

#include "framework/files.h"
#include "hosting/format.h"

// The table is built on the first call and lives until the program ends, so callers may keep
// references to its entries.
const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"info", "info", "print the module's description, version and the default menu", RunInfo},
      {"new", "new PROJECT [--force | --add | --remove-menu ID]",
       "create a project holding the default menu; --add adds one to a project, --remove-menu removes one", RunNew},
      {"edit", "edit PROJECT [OPTION VALUE...]", "change a project's settings and items", RunEdit},
      {"icons", "icons [FONT] [--search TEXT]", "list the icon fonts a menu can use, or one font's icon names",
       RunIcons},
      {"check", "check PROJECT [--strict]", "report what would spoil the published menu: contrast, files, labels",
       RunCheck},
      {"preview", "preview [PROJECT] -o FILE.png", "draw the menu, or the default menu, as the editor shows it",
       RunPreview},
      {"publish", "publish [PROJECT] --out DIR | --into SITE_DIR",
       "publish the menu as a web site, or put the menus into a site's pages", RunPublish},
      {"links", "links PROJECT", "list every item's link with its path", RunLinks},
      {"set-link", "set-link PROJECT PATH URL", "change the link of the item with that path (see links)", RunSetLink},
      {"show", "show [PROJECT] [--site FILE]", "print every menu's settings and items; with --site, list a site too",
       RunShow},
      {"site", "site SITE_DIR [-o FILE]", "write the site structure of a folder of pages, for --site and the editor",
       RunSite},
      {"export", "export PROJECT [-o FILE]", "write a menu's settings and items as JSON", RunExport},
      {"import", "import PROJECT FILE", "apply a JSON file of settings and items to a menu", RunImport},
      {"editor", "editor [PROJECT]", "open the editor window on the project, or on a new one", RunEditor},
  };
  return commands;
}

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" stops at the p and is refused, as are an empty text, a
  // leading space or plus sign, and 99999999999, which overflows int.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    throw UsageError(option + " needs a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                     ", not '" + text + "'");
  return value;
}

COLORREF ColourOption(const std::string& option, const std::string& text) {
  const std::optional<COLORREF> colour = ParseWebColor(text);
  if (!colour) throw UsageError(option + " needs a colour #RRGGBB or #RGB, not '" + text + "'");
  return *colour;
}

// The extern declaration in the header gives this constant external linkage; a const array at
// namespace scope would otherwise be private to this source file.
const char kMenuValue[] = "a menu id";

// Ids start at 0, so "-1" is refused here although BreakpointOption accepts it.
int32_t MenuOption(const std::string& value) { return WholeNumber("--menu", value, 0, INT32_MAX); }

// The range is all of int, so only text that is no int at all is refused.
int BreakpointOption(const std::string& value) { return WholeNumber("--breakpoint", value, INT32_MIN, INT32_MAX); }

std::string FontLibraryOption(const std::string& value) {
  if (value.empty() || !torrelux::IsFolder(value))
    throw UsageError("--font-library needs an existing folder, not '" + value + "'");
  return value;
}
