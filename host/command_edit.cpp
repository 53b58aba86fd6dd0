// torrelux edit: changes a project's settings and items from the command line, in the menu's
// stored record, and saves the project atomically.
#include <algorithm>
#include <iostream>
#include <optional>

#include "host/cli.h"
#include "host/command_line.h"
#include "host/commands.h"
#include "host/family_name.h"
#include "hosting/data_folder.h"
#include "hosting/format.h"
#include "hosting/icon_names.h"
#include "hosting/item_path.h"
#include "hosting/link_findings.h"
#include "hosting/menu_findings.h"
#include "hosting/page_settings.h"
#include "hosting/project.h"
#include "model/breakpoints.h"
#include "model/menu_limits.h"
#include "model/setting_table.h"
#include "torrelux/text.h"

namespace {

// The fixed text before the list of settings. RunEdit prints it, then SettingsUsage(), then
// kUsageTail, so a setting added to the table appears in the help without a change to either text.
constexpr char kUsageHead[] =
    "Usage: torrelux edit PROJECT [SETTING...] [--add TEXT | --add-child PATH TEXT | --item PATH] [ITEM-FIELD...]\n"
    "                     [--remove PATH] [--menu ID] [--keep-icons] [--font-library DIR]\n"
    "Changes the menu stored in PROJECT and saves it. Options apply in the order given.\n"
    "  --menu ID    the project's menu with this id (default: its first menu)\n"
    "Settings:\n";

constexpr char kUsageTail[] =
    "The page the menu is published in (empty for the defaults: en, the project's file name):\n"
    "  --lang TAG  --title TEXT\n"
    "  --submenus on|off  whether the page shows the children as sub-menus (default on)\n"
    "Items, by their path as `torrelux show` prints it: 2 is the second item, 2.1 its first child:\n"
    "  --add TEXT             append a top-level item; the item fields then change it\n"
    "  --add-child PATH TEXT  append a child item to item PATH; the item fields then change it\n"
    "  --item PATH            the item that the item fields change\n"
    "  --remove PATH          remove the item with its children\n"
    "Item fields: --text TEXT  --link URL  --target NAME  --icon NAME  --colour COLOUR\n"
    "COLOUR is #RRGGBB or #RGB. A link is a web address, mailto:ADDRESS, or file://PATH of a\n"
    "local file to publish with the site (the path of an existing local file is taken as that).\n"
    "Icons and icon fonts are checked: `torrelux icons` lists the fonts, `torrelux icons FONT` a\n"
    "font's icon names. A switch of --icon-font is refused while items have icons the new font\n"
    "lacks, unless\n"
    "  --keep-icons         switches all the same (those items then show no icon)\n"
    "  --font-library DIR   the icon-font library (default: icon-fonts/ in the data folder)\n";

// One line per setting of the table: its option, its value and what it accepts.
std::string SettingsUsage() {
  std::string usage;
  for (const CSetting& setting : SettingTable()) {
    std::string line = std::string("  ") + setting.option + " ";
    std::string accepts;
    switch (setting.kind) {
      case SettingKind::kWholeNumber:
      case SettingKind::kNumberText:
        line += setting.placeholder;
        accepts = std::to_string(setting.range.min) + " to " + std::to_string(setting.range.max);
        break;
      case SettingKind::kChoice:
      case SettingKind::kFlag:
        line += "NAME|N";
        // The names are joined with commas, the first without one.
        for (size_t i = 0; i < setting.choices.size(); ++i)
          accepts += (i == 0 ? "" : ", ") + std::string(setting.choices[i].name);
        // Choices can also be given by number, counted from 0 in table order, so three choices
        // read "(or 0 to 2)".
        accepts += " (or 0 to " + std::to_string(setting.choices.size() - 1) + ")";
        break;
      case SettingKind::kColour:
      case SettingKind::kName:
        line += setting.placeholder;
        accepts = setting.what;
        break;
    }
    // Pads to 24 characters so that the accepted values line up, with at least one space after a
    // long option: a line of 18 becomes 24, a line of 30 becomes 31.
    line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
    usage += line + accepts + "\n";
  }
  return usage;
}

// A font's name as the option gives it, refused when it holds what no family's name holds.
std::u16string FamilyName(const std::string& option, const std::u16string& name) {
  // The fault's text is set in the middle of the sentence, after the quoted name, so it has to
  // read as a phrase there.
  if (const std::optional<std::string> fault = FamilyNameFault(name))
    throw UsageError(option + " '" + torrelux::Utf16ToUtf8(name) + "' " + *fault +
                     ", which no font family's name holds");
  return name;
}

// The texts after an option name its values, one for each; --add-child has two. The options of the
// setting table are appended, so each of them is accepted here and found again by
// SettingWithOption in ApplySetting.
std::vector<CKnownOption> KnownOptions() {
  std::vector<CKnownOption> options = {
      {"--menu", kMenuValue},       {"--add", "the item's text"},  {"--add-child", "an item path", "the item's text"},
      {"--item", "an item path"},   {"--remove", "an item path"},  {"--text", "a text"},
      {"--link", "a link"},         {"--target", "a target name"}, {"--icon", "an icon name"},
      {"--colour", "a colour"},     {"--keep-icons", nullptr},     {"--font-library", "a folder"},
      {"--lang", "a language tag"}, {"--title", "a title"},        {"--submenus", "on or off"},
  };
  for (const CSetting& setting : SettingTable()) options.push_back({setting.option, setting.what});
  return options;
}

// Applies the options to a record, in order, and keeps the item that the item fields change.
class RecordEditor {
 public:
  // Keeps a reference and edits the record in place, so the record must outlive the editor.
  explicit RecordEditor(CMenuSettings& record) : m_record(record) {}

  // Options take effect one after another, since --add, --add-child and --item choose the item
  // that later fields change. A refused value throws with the earlier options already applied;
  // that does no harm to the project, because RunEdit saves only after Apply has returned.
  void Apply(const std::vector<std::pair<std::string, std::string>>& options) {
    for (size_t i = 0; i < options.size(); ++i) {
      const auto& [option, value] = options[i];
      if (option == "--add-child") {
        // An --add-child takes two consecutive entries, the parent's path and then the text. The
        // ++i uses up the second, so the loop does not treat it as an option of its own.
        AddChild(value, options[++i].second);
      } else if (!ApplySetting(option, value)) {
        // Whatever ApplySetting does not know is taken as an item field.
        ApplyToItem(option, value);
      }
    }
  }

  // The links that this edit set, by the paths their items had then.
  const std::vector<std::pair<std::string, std::u16string>>& LinksSet() const { return m_linksSet; }
  // Whether this edit added child items.
  bool AddedChildren() const { return m_addedChildren; }
  // The icon names that this edit gave.
  const std::vector<std::u16string>& IconsGiven() const { return m_iconsGiven; }

 private:
  // Handles table settings and the options that add, choose or remove an item. Returns false for
  // any other option, which is how Apply knows to try the item fields; a bad value throws instead.
  bool ApplySetting(const std::string& option, const std::string& value) {
    const std::u16string text = torrelux::Utf8ToUtf16(value);
    if (const CSetting* setting = SettingWithOption(option)) {
      // Colours are parsed by ColourOption and return before the general conversion below.
      if (setting->kind == SettingKind::kColour) {
        m_record.*setting->colour = ColourOption(option, value);
        return true;
      }
      // A refusal's text reads on from the option's name, so the two together make the message.
      const CSettingValue taken = SettingValueOf(*setting, value);
      if (!taken) throw UsageError(option + " " + *taken.refusal);
      StoreSettingValue(*setting, taken, m_record);
      // A name is checked after it is stored. If FamilyName throws, the changed record is simply
      // dropped with the rest of the edit.
      if (setting->kind == SettingKind::kName) m_record.*setting->text = FamilyName(option, taken.text);
      // The font size is recognised by its member pointer, so renaming its option would not break
      // this.
      if (setting->number == &CMenuSettings::m_nFontSize) RecordSizeForCurrentBreakpoint();
    } else if (option == "--add") {
      // Add gives the position of the new item, which on its own is the whole path of a top-level
      // item.
      m_current = {m_record.m_MenuItems.Add(NewItem(text))};
    } else if (option == "--item") {
      m_current = ParseItemPath(option, value);
      // Called only so that a path without an item is refused at once, not at the first item
      // field; the item itself is not needed yet.
      ItemAt(m_record.m_MenuItems, m_current, option);
    } else if (option == "--remove") {
      const ItemPath path = ParseItemPath(option, value);
      // The last index counts within the list that holds the item, be it the top level or a
      // parent's children.
      ArrayHolding(m_record.m_MenuItems, path, option).RemoveAt(path.back());
      // Removing an item moves its later siblings up: once 2 is gone, the old 3 is 2. A path kept
      // from before could name another item, so the fields need a new choice first.
      m_current.clear();
    } else {
      return false;
    }
    return true;
  }

  void AddChild(const std::string& parentPath, const std::string& value) {
    // `path` names the parent, and its length is the parent's level, so the child would sit one
    // level deeper. If the limit were 3, a child under 1.2 would be accepted as level 3 and one
    // under 1.2.1 refused.
    ItemPath path = ParseItemPath("--add-child", parentPath);
    CMenuItem& parent = ItemAt(m_record.m_MenuItems, path, "--add-child");
    // A stored record holds items at most kMaxItemDepth levels deep.
    if (path.size() >= static_cast<size_t>(kMaxItemDepth))
      throw UsageError("--add-child " + parentPath + ": items nest at most " + std::to_string(kMaxItemDepth) + " levels deep");
    // With the child's position appended, the parent's path becomes the child's path, and the
    // following item fields change the child.
    path.push_back(parent.m_Children.Add(NewItem(torrelux::Utf8ToUtf16(value))));
    m_current = path;
    m_addedChildren = true;
  }

  void ApplyToItem(const std::string& option, const std::string& value) {
    // Empty before the first --add, --add-child or --item, and again after --remove, so `--remove
    // 2 --text X` is refused.
    if (m_current.empty()) throw UsageError(option + " needs an item: give --add TEXT, --add-child PATH TEXT or --item PATH first");
    // Looked up anew for each field, so no reference to an item is kept across an add or remove
    // that could move the items.
    CMenuItem& item = ItemAt(m_record.m_MenuItems, m_current, option);
    const std::u16string text = torrelux::Utf8ToUtf16(value);
    // Both text members are set together, as in NewItem, so that they stay equal.
    if (option == "--text") item.m_strText = item.m_strTextCopy = text;
    if (option == "--link") {
      // The path of a local file is stored as its file link, so that the file is published too.
      item.m_strUrl = LocalFileLink(text).value_or(text);
      // Kept as stored, so that the warnings after the save judge the file link and not the path
      // that was typed.
      m_linksSet.emplace_back(PathText(m_current), item.m_strUrl);
    }
    if (option == "--target") item.m_strTarget = text;
    if (option == "--icon") {
      item.m_strIcon = text;
      // An empty name is recorded too, but CheckIcons passes over it; `--icon ""` therefore clears
      // an item's icon.
      m_iconsGiven.push_back(text);
    }
    if (option == "--colour") item.m_clrBlock = ColourOption(option, value);
  }

  static CMenuItem NewItem(const std::u16string& text) {
    CMenuItem item;
    item.m_strText = item.m_strTextCopy = text;
    return item;
  }

  // As the property sheet's OK does: the edited size becomes the size of the breakpoint that is
  // current when the host loads a project, the default one.
  void RecordSizeForCurrentBreakpoint() { StoreBreakpointData(m_record, kDefaultBreakpoint); }

  CMenuSettings& m_record;
  // Empty while no item is chosen. Otherwise it names an item that exists, because each option
  // that sets it has just added the item or looks it up at once.
  ItemPath m_current;
  std::vector<std::pair<std::string, std::u16string>> m_linksSet;
  std::vector<std::u16string> m_iconsGiven;
  bool m_addedChildren = false;
};

// The items, at every level, whose icons `font` lacks, with their paths.
std::vector<std::pair<std::string, std::u16string>> IconsLacking(const CMenuItemArray& items, const CIconFont& font) {
  std::vector<std::pair<std::string, std::u16string>> lacking;
  ForEachItem(items, [&](const ItemPath& path, const CMenuItem& item) {
    // An item without an icon cannot lack one and is left out.
    if (!item.m_strIcon.empty() && !font.Has(item.m_strIcon)) lacking.emplace_back(PathText(path), item.m_strIcon);
  });
  return lacking;
}

// Refuses what the module would not find: an icon font that is not here, and icons the menu's
// font lacks. Returns the items whose icons a switched font lacks.
std::vector<std::pair<std::string, std::u16string>> CheckIcons(const CMenuSettings& record, const std::u16string& fontBefore,
                                                               const std::vector<std::u16string>& iconsGiven,
                                                               const std::string& library) {
  // Giving the font the menu already has is not a switch.
  const bool switched = record.m_strIconFont != fontBefore;
  // An edit that touches neither the font nor an icon never consults the library, so it works even
  // where the menu's font is not installed.
  if (!switched && iconsGiven.empty()) return {};
  if (switched && !IsKnownIconFont(library, record.m_strIconFont))
    throw UsageError(UnknownIconFontMessage("--icon-font", library, record.m_strIconFont));
  // The font is the one the record ends up with, so --icon and --icon-font may come in either
  // order.
  const CIconFont font(library, record.m_strIconFont);
  for (const std::u16string& icon : iconsGiven)
    if (!icon.empty() && !font.Has(icon)) throw UsageError(UnknownIconMessage("--icon", font, icon));
  // Without a switch, icons that were already lacking are not reported; only a new font makes the
  // whole menu worth going through.
  return switched ? IconsLacking(record.m_MenuItems, font) : std::vector<std::pair<std::string, std::u16string>>{};
}

}  // namespace

// Works on a decoded copy and writes nothing before SaveProject, so an error thrown or returned
// earlier leaves the project file as it was. The warnings come after the save and do not change
// the status.
int RunEdit(const ExtensionModule&, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, KnownOptions());
  if (line.help) {
    std::cout << kUsageHead << SettingsUsage() << kUsageTail;
    return 0;
  }
  if (line.words.empty()) throw UsageError("name the project file to edit first");
  if (line.words.size() > 1) throw UsageError("unexpected '" + line.words[1] + "'; edit takes one project file");
  const std::string& path = line.words[0];
  // An empty optional means that the option was not given and the stored value stays. That is
  // different from an empty text, which is stored: `--title ""` brings back the default title.
  std::optional<int32_t> menuId;
  std::optional<std::string> language;
  std::optional<std::string> title;
  std::optional<bool> submenus;
  bool keepIcons = false;
  std::string fontLibrary;
  std::vector<std::pair<std::string, std::string>> edits;
  // The options handled here count wherever they stand, and the last one wins when repeated. The
  // others go to `edits` in their given order, on which RecordEditor depends.
  for (const auto& option : line.options) {
    if (option.first == "--menu") {
      menuId = MenuOption(option.second);
    } else if (option.first == "--keep-icons") {
      keepIcons = true;
    } else if (option.first == "--font-library") {
      fontLibrary = FontLibraryOption(option.second);
    } else if (option.first == "--lang") {
      // An empty tag skips the check of LanguageOption, because it stands for the default
      // language.
      language = option.second.empty() ? std::string() : LanguageOption(option.first, option.second);
    } else if (option.first == "--title") {
      title = torrelux::Utf16ToUtf8(torrelux::Utf8ToUtf16(option.second));
    } else if (option.first == "--submenus") {
      if (option.second != "on" && option.second != "off")
        throw UsageError("--submenus needs on or off, not '" + option.second + "'");
      submenus = option.second == "on";
    } else {
      edits.push_back(option);
    }
  }
  // Lengths are counted in UTF-16 units, so a character outside the basic plane, such as an emoji,
  // counts as two. The limit covers the value of every option, folder names included.
  for (const auto& [option, value] : line.options)
    if (torrelux::Utf8ToUtf16(value).size() > kMaxMenuText)
      throw UsageError(option + " is longer than " + std::to_string(kMaxMenuText) + " characters");
  const std::string library = fontLibrary.empty() ? IconFontLibraryFolder(DataFolder()) : fontLibrary;
  // Taken before the project is read and held until the function returns, so that no other holder
  // of this lock can save between the read and the save and have its changes overwritten.
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  // A reference into `project`: EncodeMenu below writes the edited record through it, and
  // SaveProject then saves it with the rest.
  ProjectMenu& menu = project.Menu(menuId, path);
  CMenuSettings record = DecodeMenu(menu, path);
  // Must be copied before Apply changes the record, or CheckIcons could not tell a switch.
  const std::u16string fontBefore = record.m_strIconFont;
  RecordEditor editor(record);
  editor.Apply(edits);
  // Counted once, after all the edits, so a full menu still accepts `--add X --remove 1`.
  if (const size_t items = static_cast<size_t>(CountItems(record.m_MenuItems)); items > kMaxMenuItems)
    throw UsageError("the menu would hold " + std::to_string(items) + " items; a menu holds at most " +
                     std::to_string(kMaxMenuItems));
  const auto lacking = CheckIcons(record, fontBefore, editor.IconsGiven(), library);
  if (!lacking.empty() && !keepIcons) {
    std::cerr << "torrelux edit: --icon-font '" << U8(record.m_strIconFont) << "' lacks the icons of " << lacking.size()
              << (lacking.size() == 1 ? " item:\n" : " items:\n");
    for (const auto& [itemPath, icon] : lacking) std::cerr << "  " << itemPath << ": " << U8(icon) << '\n';
    std::cerr << "torrelux edit: give them icons of the font with --item PATH --icon NAME (torrelux icons '"
              << U8(record.m_strIconFont) << "' lists them), or switch all the same with --keep-icons\n";
    // Returns before EncodeMenu and SaveProject, so none of the other edits on the command line
    // are saved either.
    return kExitUsage;
  }
  EncodeMenu(record, menu);
  if (language) project.page.language = *language;
  if (title) project.page.title = *title;
  if (submenus) project.page.submenus = *submenus;
  SaveProject(path, project);
  std::cout << "saved " << path << " (" << record.m_MenuItems.GetSize() << " items)\n";
  // Anything listed here got past the refusal above through --keep-icons.
  for (const auto& [itemPath, icon] : lacking)
    std::cerr << "torrelux edit: warning: " << itemPath << ": the icon '" << U8(icon) << "' is not an icon of "
              << U8(record.m_strIconFont) << ", so the item shows none\n";
  // A user who adds children should know which of them the page leaves out, or leads nowhere.
  if (editor.AddedChildren()) {
    // The walk covers the whole menu, so children that were there before this edit may be named
    // too.
    CChildFinder children(project.page.submenus);
    ForEachItem(record.m_MenuItems, [&children](const ItemPath& itemPath, const CMenuItem& item) {
      bool shown = false;
      if (const std::optional<std::string> finding = children.Find(itemPath, item, shown))
        std::cerr << "torrelux edit: warning: " << PathText(itemPath) << ": " << *finding << '\n';
    });
  }
  for (const auto& [itemPath, link] : editor.LinksSet())
    for (const std::string& finding : LinkFindings(link))
      std::cerr << "torrelux edit: warning: " << itemPath << ": " << finding << '\n';
  if (record.m_MenuItems.IsEmpty()) std::cerr << "torrelux edit: warning: " << EmptyMenuFinding() << '\n';
  return 0;
}
