/*
 * Turns the command line into one of two publishing jobs. Parse checks the options against one
 * another first. With --into, RunPublishInto passes the request that IntoToPublish builds to
 * PublishIntoPages; otherwise MenuToPublish picks one menu and RunPublish passes it with a request
 * to PublishMenu. MenuToPublish also fills in the site file in the shared PublishArguments and the
 * kept page settings, so it has to run before the request is built from them. Warnings go to
 * standard error and the closing line to standard output.
 */
#include <iostream>
#include <optional>
#include <utility>

#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/format.h"
#include "hosting/menu_findings.h"
#include "hosting/page_settings.h"
#include "hosting/project.h"
#include "hosting/publish_into.h"
#include "hosting/publish_menu.h"
#include "torrelux/text.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux publish [PROJECT] --out DIR [--width PX] [--id N] [--publish-folder EXT=SUBFOLDER ...]\n"
    "                        [--font-library DIR] [--site FILE] [--inline-svg] [--menu ID] [--breakpoint N]\n"
    "                        [--quiet] [--lang TAG] [--title TEXT] [--no-submenus] [--plain] [--full-fonts]\n"
    "       torrelux publish [PROJECT] --into SITE_DIR [--at-body-start] [--menu ID] [--width PX] [--id N] ...\n"
    "Publishes the project's menu (the one --menu names when it holds several), or the default\n"
    "menu when no project is named, into DIR:\n"
    "DIR/index.html, the page's scripts, style sheet and fonts, and the local files the menu links to.\n"
    "The page holds the menu in a navigation landmark and lets keyboard and touch turn it as the\n"
    "pointer does; without motion when the reader's system asks for reduced motion. The children\n"
    "of the top-level items open as sub-menus beside their blocks, unless the project says not to.\n"
    "  --out DIR                      the site folder (created when missing)\n"
    "  --into SITE_DIR                put the menus into the existing pages below SITE_DIR instead: each\n"
    "                                 element with data-torrelux=\"ID\" gets the menu ID; the files the\n"
    "                                 pages share go to SITE_DIR/torrelux/\n"
    "  --at-body-start                with --into, pages without a placeholder get the menu (the one\n"
    "                                 --menu names when the project holds several) at their body's start\n"
    "  --width PX                     the menu's width in pixels (default: the project's, else 200)\n"
    "  --id N                         the object's id in the page (default: the project's, else 1)\n"
    "  --publish-folder EXT=SUBFOLDER linked files ending in .EXT go to DIR/SUBFOLDER\n"
    "  --font-library DIR             the icon-font library: one folder per icon font, named by its\n"
    "                                 display name (default: icon-fonts in the data folder)\n"
    "  --site FILE                    the site structure (XML, UTF-8) handed to the object\n"
    "                                 (default: the one the project keeps)\n"
    "  --inline-svg                   publish the icons as inline SVG, whatever the project says\n"
    "  --full-fonts                   publish icon fonts whole, in every format their packages give\n"
    "                                 (default: one WOFF2 file holding only the glyphs the page shows)\n"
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

// For out, into, project and site an empty string means not given, which is why Parse refuses
// empty values for the first two and for --site. The optional fields tell a value given from none
// where an ordinary value could not: id 0 is allowed, and an empty --title replaces the kept
// title.
struct PublishArguments {
  std::string project;
  std::string out;
  std::string into;
  bool atBodyStart = false;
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
  bool fullFonts = false;
  bool quiet = false;
  bool help = false;
};

// EXT=SUBFOLDER as the extension takes it, "ext|subfolder". The sub-folder must stay inside
// the site: relative, without "..".
std::u16string PublishFolder(const std::string& text) {
  // Splits at the first "=", so "pdf=a=b" has the sub-folder "a=b". Without a "=", the whole text
  // becomes the extension and the sub-folder stays empty, which is refused below.
  const size_t equals = text.find('=');
  std::string extension = text.substr(0, equals);
  // One leading dot is dropped, so ".pdf=docs" and "pdf=docs" both give "pdf|docs".
  if (!extension.empty() && extension[0] == '.') extension.erase(0, 1);
  const std::string sub = equals == std::string::npos ? std::string() : text.substr(equals + 1);
  // An empty sub-folder, one that starts at the root, and one with a backslash are refused; the
  // path is then tested part by part, so "a/../b" fails while "a..b" passes.
  bool inside = !sub.empty() && sub[0] != '/' && sub.find('\\') == std::string::npos;
  for (const auto& part : std::filesystem::path(sub)) inside = inside && part != "..";
  // The "|" separates the two halves of the result, so neither may hold one: a further "|" would
  // make the split unclear.
  if (extension.empty() || extension.find_first_of("|/\\") != std::string::npos || sub.find('|') != std::string::npos ||
      !inside)
    throw UsageError("--publish-folder needs EXT=SUBFOLDER with a sub-folder inside the site, not '" + text + "'");
  return torrelux::Utf8ToUtf16(extension + "|" + sub);
}

// Reads the options in the order given, so the last of a repeated one wins, except
// --publish-folder, which adds an entry each time. The rules between options are checked after the
// loop, because the options may come in either order.
PublishArguments Parse(const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--out", "a value"},
                                                    {"--into", "a folder"},
                                                    {"--at-body-start", nullptr},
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
                                                    {"--plain", nullptr},
                                                    {"--full-fonts", nullptr}});
  PublishArguments parsed;
  parsed.help = line.help;
  for (const auto& [option, value] : line.options) {
    if (option == "--out") {
      // An empty folder would look like an option not given to the tests below.
      if (value.empty()) throw UsageError("--out needs a folder");
      parsed.out = value;
    } else if (option == "--into") {
      if (value.empty()) throw UsageError("--into needs a folder");
      parsed.into = value;
    } else if (option == "--at-body-start") {
      parsed.atBodyStart = true;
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
    } else if (option == "--full-fonts") {
      parsed.fullFonts = true;
    } else {
      // The last branch takes whatever the others leave, which is --inline-svg alone. An option
      // added to the list above needs its own branch before this one, or it would switch inline
      // icons on.
      parsed.inlineSVG = true;
    }
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  if (!line.words.empty()) parsed.project = line.words[0];
  if (!parsed.out.empty() && !parsed.into.empty()) throw UsageError("--out and --into cannot be given together");
  // Placing a menu at the body's start means something only for pages that exist already.
  if (parsed.atBodyStart && parsed.into.empty()) throw UsageError("--at-body-start needs --into SITE_DIR");
  if (!parsed.into.empty() && (parsed.plain || parsed.language || parsed.title))
    throw UsageError("--plain, --lang and --title are for --out: the pages keep their own");
  // Comes last and spares a request for help, which needs no target.
  if (!parsed.help && parsed.out.empty() && parsed.into.empty())
    throw UsageError("name the site folder with --out DIR, or the site to put the menu into with --into SITE_DIR");
  return parsed;
}

// The page's language and title: as the options say, else as the project keeps them.
PageOptions PageToPublish(const PublishArguments& parsed, const PageSettings& kept) {
  // Starts from what the project keeps and lays the options over it. --no-submenus can only switch
  // sub-menus off: left out, it keeps the project's choice. The plain page depends on the option
  // alone.
  PageOptions page = KeptPage(kept, parsed.project);
  page.plain = parsed.plain;
  if (parsed.noSubmenus) page.submenus = false;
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
    // Needed just to make the default menu; `page` is left as the caller passed it, and no site
    // file is looked up.
    const ExtensionModule::Object object = module.CreateObject();
    menu = NewReadableProject(*object).menus[0];
  } else {
    Project project = ReadProject(parsed.project);
    // The module's blocks, style rules and hover script are not kept apart by object, so two
    // menus on one page would take each other's colours and turn together.
    if (!parsed.menu && project.menus.size() > 1)
      throw UsageError("the project holds " + std::to_string(project.menus.size()) +
                       " menus; publish one at a time with --menu ID");
    // The menu and the page settings are moved out, as the project is dropped at the end of this
    // block. SiteFileOf still reads the project, so it is called before the page settings leave
    // it.
    menu = std::move(project.Menu(parsed.menu, parsed.project));
    // A --site given by the user wins. Otherwise the project's file is written into `parsed`,
    // where RunPublish reads it for its request.
    if (parsed.site.empty()) parsed.site = SiteFileOf(project, parsed.project);
    page = std::move(project.page);
  }
  if (parsed.id) menu.id = *parsed.id;
  // The left edge stays and the right one moves: a menu at 40 with --width 300 ends at 340. This
  // comes after both branches, so the default menu is resized too.
  if (parsed.width) menu.rect.right = menu.rect.left + *parsed.width;
  return menu;
}

// The menus that the pages' placeholders may name: every menu of the project (or the default
// menu), --id and --width applying where there is one.
IntoRequest IntoToPublish(const ExtensionModule& module, PublishArguments& parsed) {
  IntoRequest request;
  request.site = parsed.into;
  request.project = parsed.project;
  if (parsed.project.empty()) {
    const ExtensionModule::Object object = module.CreateObject();
    request.menus = NewReadableProject(*object).menus;
  } else {
    Project project = ReadProject(parsed.project);
    // Called for its check alone, with the result unused. --menu does not narrow the request here:
    // the placeholders may still name the project's other menus.
    if (parsed.menu) project.Menu(parsed.menu, parsed.project);  // names a menu the project lacks
    // Has to come before the menus are moved out, while the project is still whole.
    request.siteStructure = parsed.site.empty() ? SiteFileOf(project, parsed.project) : parsed.site;
    request.menus = std::move(project.menus);
  }
  // One number for several menus would leave the placeholders unable to tell them apart, so --id
  // is refused there. --width has no such limit and applies to each menu in the loop below.
  if (parsed.id && request.menus.size() > 1)
    throw UsageError("--id renumbers one menu; the project holds " + std::to_string(request.menus.size()));
  for (ProjectMenu& menu : request.menus) {
    if (parsed.id) menu.id = *parsed.id;
    if (parsed.width) menu.rect.right = menu.rect.left + *parsed.width;
  }
  if (parsed.atBodyStart) {
    // With several menus there is no obvious one for pages without a placeholder, so the user has
    // to choose; a single menu needs no --menu.
    if (!parsed.menu && request.menus.size() > 1)
      throw UsageError("the project holds " + std::to_string(request.menus.size()) +
                       " menus; name the one for --at-body-start with --menu ID");
    request.atBodyStart = parsed.menu ? *parsed.menu : request.menus.front().id;
  }
  // Supplies --site for the default menu, whose branch above sets no site structure. For a project
  // without --site the condition is false, and the file that the project keeps stays in place.
  if (parsed.project.empty() || !parsed.site.empty()) request.siteStructure = parsed.site;
  request.publishFolders = parsed.publishFolders;
  request.fontLibrary = parsed.fontLibrary;
  request.breakpoint = parsed.breakpoint;
  request.inlineSVG = parsed.inlineSVG;
  return request;
}

// Missing linked files and skipped pages are reported on standard error without changing the exit
// status, which is 0 once PublishIntoPages returns. A script that needs to know of skipped pages
// has to read the messages.
int RunPublishInto(const ExtensionModule& module, PublishArguments& parsed) {
  const IntoRequest request = IntoToPublish(module, parsed);
  const IntoResult result = PublishIntoPages(module, request);
  const std::filesystem::path site = parsed.into;
  for (const std::string& file : result.missingLinkedFiles)
    std::cerr << "torrelux publish: warning: the linked file " << file << " does not exist\n";
  // The page is joined to the site folder for the message, so the reader sees a path that can be
  // opened from where the command was run.
  for (const auto& [page, reason] : result.skipped)
    std::cerr << "torrelux publish: skipped " << (site / page).string() << ": " << reason << '\n';
  std::cout << site.string() << ": " << IntoSummary(result) << '\n';
  return 0;
}

}  // namespace

int RunPublish(const ExtensionModule& module, const Arguments& args) {
  PublishArguments parsed = Parse(args);
  if (parsed.help) {
    std::cout << kUsage;
    return 0;
  }
  // Branches off before MenuToPublish, which refuses a project with several menus unless one is
  // named; --into accepts them all.
  if (!parsed.into.empty()) return RunPublishInto(module, parsed);
  // Stays at its defaults when no project is named; otherwise MenuToPublish fills it from the
  // project for PageToPublish below.
  PageSettings kept;
  ProjectMenu menu = MenuToPublish(module, parsed, kept);
  // What check would find goes with a site that was written, not with a refusal: the findings
  // come once the site is written, and are printed as they come.
  CFindingPrinter findings(std::cerr, "torrelux publish: warning: ");
  // Built after MenuToPublish, which may have set parsed.site. The callback holds `findings` by
  // reference, so the printer must outlive the PublishMenu call. --quiet switches the findings off
  // in the request itself rather than dropping them when they are printed.
  const PublishRequest request{.out = parsed.out,
                               .project = parsed.project,
                               .publishFolders = parsed.publishFolders,
                               .fontLibrary = parsed.fontLibrary,
                               .site = parsed.site,
                               .breakpoint = parsed.breakpoint,
                               .inlineSVG = parsed.inlineSVG,
                               .fullFonts = parsed.fullFonts,
                               .findings = !parsed.quiet,
                               .page = PageToPublish(parsed, kept),
                               .onFinding = [&findings](CFinding&& finding) { findings.Print(finding); }};
  // The menu is handed over and must not be read after this call.
  const PublishResult result = PublishMenu(module, std::move(menu), request);
  // Called once PublishMenu has returned and no further finding can come, and before the closing
  // line is printed.
  findings.Flush();
  std::cout << "published " << result.page.string() << '\n';
  return 0;
}
