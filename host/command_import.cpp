// torrelux import: replaces a menu's settings with those of a JSON file (as `torrelux export`
// writes it, or edited by hand), in the menu's stored record, and saves the project.
#include <iostream>
#include <optional>

#include "framework/safe_files.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/menu_json.h"
#include "hosting/data_folder.h"
#include "hosting/format.h"
#include "hosting/icon_names.h"
#include "hosting/item_path.h"
#include "hosting/project.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux import PROJECT FILE [--menu ID]\n"
    "Applies the JSON settings in FILE to a menu stored in PROJECT, and its \"page\" to the\n"
    "project's page, and saves the project.\n"
    "Settings that FILE leaves out keep their values; \"items\" replaces the whole item tree (an\n"
    "item's \"textCopy\", when left out, is its \"text\"); each entry of \"breakpoints\" replaces\n"
    "the entry with its key. Values are checked as `torrelux edit` checks them, icons and the\n"
    "icon font included; a fault in FILE is reported with its line and changes nothing.\n"
    "  --menu ID            the menu with this id (default: the first menu)\n"
    "  --font-library DIR   the icon-font library (default: icon-fonts/ in the data folder)\n";

std::string ReadJsonFile(const std::string& file) {
  std::string text;
  if (const torrelux::FileStatus status = torrelux::ReadRegularFile(file, torrelux::kMaxMenuJsonBytes, text); !status)
    throw ProjectError(file + ": " + torrelux::Describe(status));
  // UTF-16, as some editors save text, with its byte order mark or its zero bytes.
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") || text.find('\0') != std::string::npos)
    throw ProjectError(file + ": UTF-16 text; save it as UTF-8, which a menu file is");
  return text;
}

// Refuses, with the line that gave it, what edit refuses: a switch to an icon font that is not
// here, an icon that the menu's icon font lacks, and a switched icon font that the kept items'
// icons lack.
void CheckIcons(const CMenuSettings& settings, const std::u16string& fontBefore, const MenuJsonIcons& given,
                const std::string& library, const std::string& file) {
  const auto refuse = [&](int line, const std::string& words) {
    return ProjectError(file + ":" + std::to_string(line) + ": " + words);
  };
  const bool switched = settings.m_strIconFont != fontBefore;
  const bool known = IsKnownIconFont(library, settings.m_strIconFont);
  if (switched && !known)
    throw refuse(given.iconFontLine, UnknownIconFontMessage("\"iconFont\"", library, settings.m_strIconFont));
  // A font kept that is not here leaves nothing to check the icons against.
  if (!known || (given.icons.empty() && (!switched || given.itemsGiven))) return;
  const CIconFont font(library, settings.m_strIconFont);
  for (const auto& [line, icon] : given.icons)
    if (!icon.empty() && !font.Has(icon)) throw refuse(line, UnknownIconMessage("\"icon\"", font, icon));
  if (!switched || given.itemsGiven) return;
  std::string lacking;
  size_t count = 0;
  ForEachItem(settings.m_MenuItems, [&](const ItemPath& path, const CMenuItem& item) {
    if (item.m_strIcon.empty() || font.Has(item.m_strIcon)) return;
    if (++count <= 3) lacking += (count == 1 ? " " : ", ") + PathText(path) + ": " + U8(item.m_strIcon);
  });
  if (count > 0)
    throw refuse(given.iconFontLine, "\"iconFont\" '" + U8(settings.m_strIconFont) + "' lacks the icons of " +
                                         std::to_string(count) + (count == 1 ? " item:" : " items:") + lacking +
                                         (count > 3 ? ", ..." : "") + "; give \"items\" icons of the font too");
}

}  // namespace

int RunImport(const ExtensionModule&, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--menu", kMenuValue}, {"--font-library", "a folder"}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  std::optional<int32_t> id;
  std::string fontLibrary;
  for (const auto& [option, value] : line.options) {
    if (option == "--menu") {
      id = MenuOption(value);
    } else {
      fontLibrary = FontLibraryOption(value);
    }
  }
  const std::vector<std::string>& files = line.words;
  if (files.size() > 2) throw UsageError("unexpected '" + files[2] + "'");
  if (files.size() < 2) throw UsageError("name the project file and the JSON file to import");
  const std::string& path = files[0];
  const std::string& file = files[1];
  const std::string library = fontLibrary.empty() ? IconFontLibraryFolder(DataFolder()) : fontLibrary;
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(id, path);
  CMenuSettings settings = DecodeMenu(menu, path);
  const std::u16string fontBefore = settings.m_strIconFont;
  MenuJsonIcons given;
  try {
    given = ApplyMenuJson(ReadJsonFile(file), settings, project.page);
  } catch (const JsonError& e) {
    throw ProjectError(file + ":" + std::to_string(e.Line()) + ": " + e.what());
  }
  CheckIcons(settings, fontBefore, given, library, file);
  EncodeMenu(settings, menu);
  SaveProject(path, project);
  std::cout << "saved " << path << " (" << settings.m_MenuItems.GetSize() << " items)\n";
  return 0;
}
