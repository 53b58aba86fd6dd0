// torrelux check: reads a project's menus the way a careful web designer would before
// publishing them, and names every problem found, one line each with the item's path.
#include <iostream>
#include <optional>

#include "host/cli.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/data_folder.h"
#include "hosting/menu_findings.h"
#include "hosting/project.h"
#include "hosting/readable_colours.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux check PROJECT [--menu ID] [--strict] [--font-library DIR] [--fix]\n"
    "Reads the menus of PROJECT and reports, one line each with the item's path (as `torrelux\n"
    "show` prints it):\n"
    "  text and hover colours below the WCAG 2.2 AA contrast on their block colour, with the ratio\n"
    "  (4.5:1, or 3:1 for text of 18 points, or 14 points bold)\n"
    "  icons that the menu's icon font lacks, and an icon font that is not here\n"
    "  links that will break, with the form that works: a web address without its scheme, a path\n"
    "  of this computer, a file link to a folder or to no file, a relative link out of the site\n"
    "  empty labels, whose links have no name for a screen reader\n"
    "  child items, which the published page does not show\n"
    "  labels that the page shows on more than one line at the menu's width, laid out as the browser\n"
    "  lays them out, in the face it finds for the page's font\n"
    "  blocks that the angle increment turns past 80 degrees\n"
    "  javascript: links, and a menu without items\n"
    "`torrelux publish` prints the same findings as warnings.\n"
    "  --menu ID           only the menu with this id (default: every menu)\n"
    "  --strict            exit with status 1 when anything is found (default: 0 whatever is found)\n"
    "  --font-library DIR  the icon-font library (default: icon-fonts/ in the data folder)\n"
    "  --fix               move each colour that is hard to read to the nearest colour of its hue\n"
    "                      that reads (block colours first, then the hover colour), say what\n"
    "                      changed, and save the project; then report what is still found\n";

}  // namespace

int RunCheck(const ExtensionModule&, const Arguments& args) {
  // The text beside an option names the value it takes; nullptr marks an option that stands alone.
  const CCommandLine line =
      SplitCommandLine(args, {{"--menu", kMenuValue}, {"--strict", nullptr}, {"--font-library", "a folder"}, {"--fix", nullptr}});
  if (line.help) {
    std::cout << kUsage;
    return kExitOk;
  }
  std::optional<int32_t> id;
  bool strict = false;
  bool fix = false;
  std::string fontLibrary;
  for (const auto& [option, value] : line.options) {
    if (option == "--menu") {
      id = MenuOption(value);
    } else if (option == "--font-library") {
      fontLibrary = FontLibraryOption(value);
    } else if (option == "--fix") {
      fix = true;
    } else {
      // Only --strict is left for this branch. An option added to the list above needs a branch of
      // its own, or it would switch strict on.
      strict = true;
    }
  }
  if (line.words.empty()) throw UsageError("name the project file to check");
  if (line.words.size() > 1) throw UsageError("unexpected '" + line.words[1] + "'; check takes one project file");
  const std::string& path = line.words[0];
  const std::string library = fontLibrary.empty() ? IconFontLibraryFolder(DataFolder()) : fontLibrary;
  Project project = ReadProject(path);
  std::vector<ProjectMenu*> menus;
  if (id) {
    // `menus` holds pointers into `project`, so project.menus must not gain or lose entries while
    // they are in use.
    menus.push_back(&project.Menu(id, path));
  } else {
    for (ProjectMenu& menu : project.menus) menus.push_back(&menu);
  }
  // With several menus, each menu's findings follow a line that names it.
  const bool headed = menus.size() > 1;
  size_t found = 0;
  size_t changed = 0;
  for (ProjectMenu* menu : menus) {
    // The record let go once it is decoded (unless it is fixed), and the findings printed as they
    // are found: a large menu is held once and its findings never all at once.
    CMenuSettings settings = DecodeMenu(*menu, path);
    // Assigning a new vector gives the memory back, which clear() would not do. The empty record
    // also marks the menu as not fixed, which the save below relies on.
    menu->record = std::vector<uint8_t>();
    if (headed) std::cout << "menu " << menu->id << ":\n";
    // FixContrast changes `settings` in place, so FindProblems below judges the fixed colours and
    // reports only what is still wrong. Without --fix the list of changes is empty and the
    // settings stay as decoded.
    const std::vector<CColourChange> changes = fix ? FixContrast(settings, project.page.submenus) : std::vector<CColourChange>();
    for (const CColourChange& change : changes)
      std::cout << (headed ? "  " : "") << "fixed " << (change.path.empty() ? "" : change.path + ": ") << change.text
                << '\n';
    // Fills the record again, but only for a menu whose colours changed. A menu with nothing to
    // fix keeps its empty record and is saved as it was stored.
    if (!changes.empty()) EncodeMenu(settings, *menu);
    changed += changes.size();
    CFindingPrinter printer(std::cout, headed ? "  " : "");
    // The finder hands over each finding as it comes, and the callback prints and counts it.
    // `found` runs on across the menus, so the last line gives the total for the project.
    FindProblems(settings, menu->rect, library, project.page.submenus, [&](CFinding&& finding) {
      printer.Print(finding);
      ++found;
    });
  }
  if (changed > 0) {
    // Only the fixed menus' records are kept; the others are read again for the save.
    Project saved = ReadProject(path);
    // A record that is not empty here was encoded after a fix. With menus 1, 2 and 3 checked and
    // only 2 fixed, only the record of 2 is copied into `saved`. Saving `project` itself would
    // write the emptied records of 1 and 3.
    for (const ProjectMenu* menu : menus)
      if (!menu->record.empty()) saved.Menu(menu->id, path).record = menu->record;
    SaveProject(path, saved);
    std::cout << "changed " << changed << (changed == 1 ? " colour" : " colours") << " in " << path << '\n';
  }
  // `found` counts what is left after the fixes, so a --fix run that cleared everything ends here
  // with status 0, even with --strict.
  if (found == 0) {
    std::cout << "nothing found in " << path << '\n';
    return kExitOk;
  }
  std::cout << found << (found == 1 ? " finding" : " findings") << " in " << path << '\n';
  return strict ? kExitFailure : kExitOk;
}
