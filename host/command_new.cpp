/*
 * Creates a project file with a default menu, or adds a menu to an existing project or removes one
 * from it. RunNew settles which of the three is meant and refuses options that conflict before a
 * file is touched. Each path then takes the project's lock first and ends in SaveProject, so the
 * check or read before the save belongs to the same locked step.
 */
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>

#include "framework/files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "hosting/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux new PROJECT [--force | --add | --remove-menu ID]\n"
    "Creates PROJECT holding the default menu.\n"
    "  --force           replace PROJECT when it exists\n"
    "  --add             add a default menu to the existing PROJECT, beside its other menus\n"
    "  --remove-menu ID  remove the menu with this id from the existing PROJECT; the other menus\n"
    "                    stay as they are\n";

// Gap between a menu added to a page and the menus already on it.
constexpr int32_t kMenuGap = 40;

// Appends a default menu with an id of its own to the right of the project's menus.
int AddMenu(const ExtensionModule& module, const std::string& path) {
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  const ExtensionModule::Object object = module.CreateObject();
  // The new project serves just as a source for its one menu, made with an id that this project
  // does not use yet.
  ProjectMenu menu = NewReadableProject(*object, project.UnusedId()).menus[0];
  int32_t right = 0;
  // The search starts at 0, so menus that end left of the page's edge do not pull the new one out
  // of the page.
  for (const ProjectMenu& other : project.menus) right = std::max(right, other.rect.right);
  const int32_t width = menu.rect.right - menu.rect.left;
  // The limit is subtracted rather than the sum tested, since right + gap + width could itself
  // overflow. With menus ending at 240 and a width of 200, the new menu spans 280 to 480. A
  // project without menus gets no gap, and one without room to the right gets the menu at 0.
  menu.rect.left = right > INT32_MAX - kMenuGap - width ? 0 : right + (project.menus.empty() ? 0 : kMenuGap);
  menu.rect.right = menu.rect.left + width;
  project.menus.push_back(menu);
  SaveProject(path, project);
  std::cout << "added menu " << menu.id << " to " << path << " (" << project.menus.size() << " menus)\n";
  return 0;
}

// Takes the menu `id` out of the project; the others keep their ids, places and records.
int RemoveMenu(const std::string& path, int32_t id) {
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  const ProjectMenu& menu = project.Menu(id, path);
  // The reference points into project.menus, so the difference of the addresses is the menu's
  // position: 2 for the third. Erasing ends the reference's use, which is why the message below
  // prints `id`.
  project.menus.erase(project.menus.begin() + (&menu - project.menus.data()));
  SaveProject(path, project);
  const size_t left = project.menus.size();
  std::cout << "removed menu " << id << " from " << path << " (" << left << (left == 1 ? " menu" : " menus")
            << " left)\n";
  return 0;
}

}  // namespace

int RunNew(const ExtensionModule& module, const Arguments& args) {
  const CCommandLine line =
      SplitCommandLine(args, {{"--force", nullptr}, {"--add", nullptr}, {"--remove-menu", kMenuValue}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  bool force = false;
  bool add = false;
  std::optional<int32_t> remove;
  for (const auto& [option, value] : line.options) {
    if (option == "--remove-menu") {
      remove = WholeNumber(option, value, 0, INT32_MAX);
    } else {
      (option == "--add" ? add : force) = true;
    }
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  const std::string path = line.words.empty() ? std::string() : line.words[0];
  // Also catches an empty word given as the path.
  if (path.empty()) throw UsageError("name the project file to create");
  if (add && force) throw UsageError("--add keeps the project's menus; --force replaces them");
  if (remove && (add || force)) throw UsageError("--remove-menu changes an existing project; give it alone");
  if (remove) return RemoveMenu(path, *remove);
  if (add) return AddMenu(module, path);
  // The lock comes before the test for the file, so that another command that takes it cannot
  // create the project between the test and the save.
  const torrelux::CWriteLock lock = LockProject(path);
  if (!force && torrelux::PathExists(path)) {
    std::cerr << "torrelux new: " << path << " exists; add --force to replace it, or --add to add a menu\n";
    return 1;
  }
  const ExtensionModule::Object object = module.CreateObject();
  // With --force the old file is replaced without being read, so it need not be a readable
  // project.
  SaveProject(path, NewReadableProject(*object));
  std::cout << "created " << path << " with the default menu\n";
  return 0;
}
