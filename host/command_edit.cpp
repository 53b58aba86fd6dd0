// torrelux edit: changes a project's settings and top-level items from the command line, through
// the object's own stored record, and saves the project atomically.
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>

#include "host/commands.h"
#include "host/format.h"
#include "host/menu_record.h"
#include "host/page_settings.h"
#include "host/project.h"
#include "model/breakpoints.h"
#include "torrelux/text.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux edit PROJECT [SETTING...] [--add TEXT | --item N] [ITEM-FIELD...] [--remove N]\n"
    "Changes the menu stored in PROJECT and saves it. Options apply in the order given.\n"
    "  --menu ID    the project's menu with this id (default: its first menu)\n"
    "Settings:\n"
    "  --font NAME  --size PT  --style normal|italic|bold|bold-italic  --align left|center|right\n"
    "  --block-height PX  --icon-offset PX  --angle DEG  --perspective PX  --duration MS\n"
    "  --easing N  --text-colour #RRGGBB  --hover-colour #RRGGBB  --icon-font NAME\n"
    "  --inline-svg on|off\n"
    "The page the menu is published in (empty for the defaults: en, the project's file name):\n"
    "  --lang TAG  --title TEXT\n"
    "Items (top level, numbered from 1):\n"
    "  --add TEXT      append an item and make it the one the item fields change\n"
    "  --item N        make item N the one the item fields change\n"
    "  --remove N      remove item N with its children\n"
    "Item fields: --text TEXT  --link URL  --target NAME  --icon NAME  --colour #RRGGBB\n";

COLORREF ColourOption(const std::string& option, const std::string& text) {
  unsigned rgb = 0;
  size_t used = 0;
  bool valid = text.size() == 7 && text[0] == '#';
  try {
    if (valid) rgb = static_cast<unsigned>(std::stoul(text.substr(1), &used, 16));
  } catch (const std::exception&) {
    valid = false;
  }
  if (!valid || used != 6) throw UsageError(option + " needs a colour #RRGGBB, not '" + text + "'");
  return RGB(rgb >> 16, rgb >> 8, rgb);
}

int Choice(const std::string& option, const std::string& text, const std::map<std::string, int>& choices) {
  const auto found = choices.find(text);
  if (found != choices.end()) return found->second;
  std::string names;
  for (const auto& [name, value] : choices) names += (names.empty() ? "" : "|") + name;
  throw UsageError(option + " needs one of " + names + ", not '" + text + "'");
}

class RecordEditor {
 public:
  explicit RecordEditor(CMenuSettings& record) : m_record(record) {}

  // Applies one option with its value; false when the option is not an edit.
  bool Apply(const std::string& option, const std::string& value) {
    const std::u16string text = torrelux::Utf8ToUtf16(value);
    if (option == "--font") {
      m_record.m_strFont = text;
    } else if (option == "--size") {
      m_record.m_nFontSize = WholeNumber(option, value, 1, 999);
      RecordSizeForCurrentBreakpoint();
    } else if (option == "--style") {
      m_record.m_nFontStyle = Choice(option, value, {{"normal", 0}, {"italic", 1}, {"bold", 2}, {"bold-italic", 3}});
    } else if (option == "--align") {
      m_record.m_nAlignment = Choice(option, value, {{"left", 0}, {"center", 1}, {"right", 2}});
    } else if (option == "--block-height") {
      m_record.m_nBlockHeight = WholeNumber(option, value, 0, 999);
    } else if (option == "--icon-offset") {
      m_record.m_nIconOffset = WholeNumber(option, value, 0, 999);
    } else if (option == "--angle") {
      m_record.m_nAngleIncrement = WholeNumber(option, value, 0, 360);
    } else if (option == "--perspective") {
      m_record.m_strPerspective = torrelux::IntToU16(WholeNumber(option, value, 0, 99999));
    } else if (option == "--duration") {
      m_record.m_nDuration = WholeNumber(option, value, 0, 9999);
    } else if (option == "--easing") {
      m_record.m_nEasing = WholeNumber(option, value, 0, 99);
    } else if (option == "--text-colour") {
      m_record.m_clrText = ColourOption(option, value);
    } else if (option == "--hover-colour") {
      m_record.m_clrTextHover = ColourOption(option, value);
    } else if (option == "--icon-font") {
      m_record.m_strIconFont = text;
    } else if (option == "--inline-svg") {
      m_record.m_bInlineSVG = Choice(option, value, {{"on", 1}, {"off", 0}});
    } else if (option == "--add") {
      CMenuItem item;
      item.m_strText = item.m_strTextCopy = text;
      m_current = m_record.m_MenuItems.Add(item);
    } else if (option == "--item") {
      m_current = ItemIndex(option, value);
    } else if (option == "--remove") {
      m_record.m_MenuItems.RemoveAt(ItemIndex(option, value));
      m_current = -1;
    } else {
      return ApplyToItem(option, value, text);
    }
    return true;
  }

 private:
  bool ApplyToItem(const std::string& option, const std::string& value, const std::u16string& text) {
    static const char* const kItemFields[] = {"--text", "--link", "--target", "--icon", "--colour"};
    if (std::find(std::begin(kItemFields), std::end(kItemFields), option) == std::end(kItemFields)) return false;
    if (m_current < 0) throw UsageError(option + " needs an item: give --add TEXT or --item N first");
    CMenuItem& item = m_record.m_MenuItems[m_current];
    if (option == "--text") item.m_strText = item.m_strTextCopy = text;
    if (option == "--link") item.m_strUrl = text;
    if (option == "--target") item.m_strTarget = text;
    if (option == "--icon") item.m_strIcon = text;
    if (option == "--colour") item.m_clrBlock = ColourOption(option, value);
    return true;
  }

  int ItemIndex(const std::string& option, const std::string& value) const {
    if (m_record.m_MenuItems.IsEmpty()) throw UsageError(option + ": the menu has no items");
    return WholeNumber(option, value, 1, m_record.m_MenuItems.GetSize()) - 1;
  }

  // As the property sheet's OK does: the edited size becomes the size of the breakpoint that is
  // current when the host loads a project, the default one.
  void RecordSizeForCurrentBreakpoint() { StoreBreakpointData(m_record, kDefaultBreakpoint); }

  CMenuSettings& m_record;
  int m_current = -1;
};

}  // namespace

int RunEdit(const ExtensionModule& module, const Arguments& args) {
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.empty() || args[0].empty() || args[0][0] == '-') throw UsageError("name the project file to edit first");
  const std::string& path = args[0];
  const ExtensionModule::Object object = module.CreateObject();
  std::vector<std::pair<std::string, std::string>> edits;
  std::optional<int32_t> menuId;
  std::optional<std::string> language;
  std::optional<std::string> title;
  for (size_t i = 1; i < args.size(); i += 2) {
    const std::string& option = args[i];
    if (i + 1 >= args.size()) throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value" : "unexpected '" + option + "'");
    if (option == "--menu") {
      menuId = MenuOption(args[i + 1]);
    } else if (option == "--lang") {
      language = args[i + 1].empty() ? std::string() : LanguageOption(option, args[i + 1]);
    } else if (option == "--title") {
      title = torrelux::Utf16ToUtf8(torrelux::Utf8ToUtf16(args[i + 1]));
    } else {
      edits.emplace_back(option, args[i + 1]);
    }
  }
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(menuId, path);
  LoadMenu(menu, *object, path);
  CMenuSettings record = ReadRecord(*object);
  RecordEditor editor(record);
  for (const auto& [option, value] : edits)
    if (!editor.Apply(option, value)) throw UsageError("unknown option '" + option + "'");
  WriteRecord(*object, record);
  StoreMenu(*object, menu);
  if (language) project.page.language = *language;
  if (title) project.page.title = *title;
  SaveProject(path, project);
  std::cout << "saved " << path << " (" << record.m_MenuItems.GetSize() << " items)\n";
  return 0;
}
