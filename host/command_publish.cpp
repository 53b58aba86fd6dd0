#include <iostream>
#include <optional>
#include <utility>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/format.h"
#include "host/menu_findings.h"
#include "host/page_settings.h"
#include "host/project.h"
#include "host/publish_menu.h"
#include "torrelux/text.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux publish [PROJECT] --out DIR [--width PX] [--id N] [--publish-folder EXT=SUBFOLDER ...]\n"
    "                        [--font-library DIR] [--site FILE] [--inline-svg] [--menu ID] [--breakpoint N]\n"
    "                        [--quiet] [--lang TAG] [--title TEXT] [--no-submenus] [--plain]\n"
    "Publishes the project's menu (the one --menu names when it holds several), or the default\n"
    "menu when no project is named, into DIR:\n"
    "DIR/index.html, the page's scripts, style sheet and fonts, and the local files the menu links to.\n"
    "The page holds the menu in a navigation landmark and lets keyboard and touch turn it as the\n"
    "pointer does; without motion when the reader's system asks for reduced motion. The children\n"
    "of the top-level items open as sub-menus beside their blocks, unless the project says not to.\n"
    "  --out DIR                      the site folder (created when missing)\n"
    "  --width PX                     the menu's width in pixels (default: the project's, else 200)\n"
    "  --id N                         the object's id in the page (default: the project's, else 1)\n"
    "  --publish-folder EXT=SUBFOLDER linked files ending in .EXT go to DIR/SUBFOLDER\n"
    "  --font-library DIR             the icon-font library: one folder per icon font, named by its\n"
    "                                 display name (default: icon-fonts in the data folder)\n"
    "  --site FILE                    the site structure (XML, UTF-8) handed to the object\n"
    "                                 (default: the one the project keeps)\n"
    "  --inline-svg                   publish the icons as inline SVG, whatever the project says\n"
    "  --menu ID                      the project's menu with this id (needed when it holds several)\n"
    "  --breakpoint N                 publish the menu as it is at the responsive breakpoint N: its\n"
    "                                 font size for N where one is stored (default -1)\n"
    "  --quiet                        leave out the warnings that `torrelux check` would give\n"
    "  --lang TAG                     the page's language (default: the project's, else en)\n"
    "  --title TEXT                   the page's title (default: the project's, else its file name)\n"
    "  --no-submenus                  no sub-menus: the page shows the top-level items only\n"
    "  --plain                        only the module's texts in a minimal page, for hosts that wrap\n"
    "                                 the menu themselves\n"
    "The warnings of `torrelux check` go to standard error.\n";

struct PublishArguments {
  std::string project;
  std::string out;
  std::optional<int> width;
  std::optional<int> id;
  std::vector<std::u16string> publishFolders;
  std::string fontLibrary;
  std::string site;
  std::optional<int32_t> menu;
  std::optional<int> breakpoint;
  std::optional<std::string> language;
  std::optional<std::string> title;
  bool plain = false;
  bool noSubmenus = false;
  bool inlineSVG = false;
  bool quiet = false;
  bool help = false;
};

// EXT=SUBFOLDER as the extension takes it, "ext|subfolder". The sub-folder must stay inside
// the site: relative, without "..".
std::u16string PublishFolder(const std::string& text) {
  const size_t equals = text.find('=');
  std::string extension = text.substr(0, equals);
  if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
  const std::string sub = equals == std::string::npos ? std::string() : text.substr(equals + 1);
  bool inside = !sub.empty() && sub[0] != '/' && sub.find('\\') == std::string::npos;
  for (const auto& part : std::filesystem::path(sub)) inside = inside && part != "..";
  if (extension.empty() || extension.find_first_of("|/\\") != std::string::npos || sub.find('|') != std::string::npos ||
      !inside)
    throw UsageError("--publish-folder needs EXT=SUBFOLDER with a sub-folder inside the site, not '" + text + "'");
  return torrelux::Utf8ToUtf16(extension + "|" + sub);
}

PublishArguments Parse(const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--out", "a value"},
                                                    {"--width", "a value"},
                                                    {"--id", "a value"},
                                                    {"--publish-folder", "a value"},
                                                    {"--font-library", "a value"},
                                                    {"--site", "a file"},
                                                    {"--menu", kMenuValue},
                                                    {"--breakpoint", "a value"},
                                                    {"--inline-svg", nullptr},
                                                    {"--quiet", nullptr},
                                                    {"--lang", "a language tag"},
                                                    {"--title", "a value"},
                                                    {"--no-submenus", nullptr},
                                                    {"--plain", nullptr}});
  PublishArguments parsed;
  parsed.help = line.help;
  for (const auto& [option, value] : line.options) {
    if (option == "--out") {
      if (value.empty()) throw UsageError("--out needs a folder");
      parsed.out = value;
    } else if (option == "--width") {
      parsed.width = WholeNumber(option, value, 1, 100000);
    } else if (option == "--id") {
      parsed.id = WholeNumber(option, value, 0, INT32_MAX);
    } else if (option == "--publish-folder") {
      parsed.publishFolders.push_back(PublishFolder(value));
    } else if (option == "--font-library") {
      parsed.fontLibrary = FontLibraryOption(value);
    } else if (option == "--site") {
      if (value.empty()) throw UsageError("--site needs a file");
      parsed.site = value;
    } else if (option == "--menu") {
      parsed.menu = MenuOption(value);
    } else if (option == "--breakpoint") {
      parsed.breakpoint = BreakpointOption(value);
    } else if (option == "--quiet") {
      parsed.quiet = true;
    } else if (option == "--lang") {
      parsed.language = LanguageOption(option, value);
    } else if (option == "--title") {
      parsed.title = value;
    } else if (option == "--plain") {
      parsed.plain = true;
    } else if (option == "--no-submenus") {
      parsed.noSubmenus = true;
    } else {
      parsed.inlineSVG = true;
    }
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  if (!line.words.empty()) parsed.project = line.words[0];
  if (!parsed.help && parsed.out.empty()) throw UsageError("name the site folder with --out DIR");
  return parsed;
}

// The page's language and title: as the options say, else as the project keeps them.
PageOptions PageToPublish(const PublishArguments& parsed, const PageSettings& kept) {
  PageOptions page = KeptPage(kept.language, kept.title, parsed.project);
  page.plain = parsed.plain;
  page.submenus = kept.submenus && !parsed.noSubmenus;
  if (parsed.language) page.language = *parsed.language;
  if (parsed.title) page.title = *parsed.title;
  return page;
}

// The menu to publish: the project's (the one --menu names, or its only menu), else the default
// menu, placed as --id and --width say. The project's site structure file stands in for --site,
// and `page` becomes the project's page settings.
ProjectMenu MenuToPublish(const ExtensionModule& module, PublishArguments& parsed, PageSettings& page) {
  ProjectMenu menu;
  if (parsed.project.empty()) {
    const ExtensionModule::Object object = module.CreateObject();
    menu = NewProject(*object).menus[0];
  } else {
    Project project = ReadProject(parsed.project);
    // The module's blocks, style rules and hover script are not kept apart by object, so two
    // menus on one page would take each other's colours and turn together.
    if (!parsed.menu && project.menus.size() > 1)
      throw UsageError("the project holds " + std::to_string(project.menus.size()) +
                       " menus; publish one at a time with --menu ID");
    menu = std::move(project.Menu(parsed.menu, parsed.project));
    if (parsed.site.empty()) parsed.site = SiteFileOf(project, parsed.project);
    page = std::move(project.page);
  }
  if (parsed.id) menu.id = *parsed.id;
  if (parsed.width) menu.rect.right = menu.rect.left + *parsed.width;
  return menu;
}

}  // namespace

int RunPublish(const ExtensionModule& module, const Arguments& args) {
  PublishArguments parsed = Parse(args);
  if (parsed.help) {
    std::cout << kUsage;
    return 0;
  }
  PageSettings kept;
  ProjectMenu menu = MenuToPublish(module, parsed, kept);
  PublishRequest request{parsed.out, parsed.project, parsed.publishFolders, parsed.fontLibrary, parsed.site,
                         parsed.breakpoint, parsed.inlineSVG, !parsed.quiet, PageToPublish(parsed, kept)};
  // What check would find goes with a site that was written, not with a refusal: the findings
  // come once the site is written, and are printed as they come.
  CFindingPrinter findings(std::cerr, "torrelux publish: warning: ");
  request.onFinding = [&findings](CFinding&& finding) { findings.Print(finding); };
  const PublishResult result = PublishMenu(module, std::move(menu), request);
  findings.Flush();
  std::cout << "published " << result.page.string() << '\n';
  return 0;
}
