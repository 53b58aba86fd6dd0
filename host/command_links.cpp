// torrelux links / set-link: every item's link by its path in the tree, read from the object's
// record and rewritten through the object's own link slots, as the editor does when it relinks
// a site. set-link --index takes the slots' running index instead, for scripts that relink a
// site the way the editor does.
#include <iostream>
#include <optional>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/format.h"
#include "host/item_path.h"
#include "host/menu_findings.h"
#include "host/menu_record.h"
#include "host/project.h"
#include "torrelux/text.h"

namespace {

constexpr char kLinksUsage[] =
    "Usage: torrelux links PROJECT [--menu ID] [--index]\n"
    "Lists the link of every item of the menu, at every level, one line each: the item's path (as\n"
    "`torrelux show` prints it and `torrelux set-link` takes it), a tab, the link, a tab, the label.\n"
    "  --menu ID   the project's menu with this id (default: its first menu)\n"
    "  --index     start each line with the item's index for set-link --index instead (items\n"
    "              counted from 0, each item before its children)\n";

constexpr char kSetLinkUsage[] =
    "Usage: torrelux set-link PROJECT PATH URL [--menu ID]\n"
    "       torrelux set-link PROJECT --index N URL [--menu ID]\n"
    "Changes the link of one item and saves the project. PATH is the item's path as `torrelux\n"
    "links` and `torrelux show` print it: 2 is the second item, 2.1 its first child.\n"
    "  --index N   the item with this index as `torrelux links --index` prints it (from 0)\n"
    "  --menu ID   the project's menu with this id (default: its first menu)\n"
    "With --index, a URL that starts with \"-\" goes after \"--\".\n";

struct LinkArguments {
  std::vector<std::string> words;
  std::optional<int32_t> menu;
  std::optional<std::string> index;
  bool help = false;
};

// The project and the path are words before the link, which may start with "-".
LinkArguments Parse(const Arguments& args, bool indexTakesValue) {
  const CCommandLine line =
      SplitCommandLine(args, {{"--menu", kMenuValue}, {"--index", indexTakesValue ? "an index" : nullptr}}, 2);
  LinkArguments parsed{line.words, {}, {}, line.help};
  for (const auto& [option, value] : line.options) {
    if (option == "--menu") {
      parsed.menu = MenuOption(value);
    } else {
      parsed.index = value;
    }
  }
  return parsed;
}

}  // namespace

int RunLinks(const ExtensionModule& module, const Arguments& args) {
  const LinkArguments parsed = Parse(args, false);
  if (parsed.help) {
    std::cout << kLinksUsage;
    return 0;
  }
  if (parsed.words.size() != 1) throw UsageError("links takes one project file");
  const std::string& path = parsed.words[0];
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(parsed.menu, path);
  // The object loads the record, which names any fault in it; the items are then listed from
  // the record itself, which is what the object stores, so the menu is never held twice.
  LoadMenu(menu, *module.CreateObject(), path);
  const std::optional<CMenuSettings> settings = DecodeRecord(menu.record);
  project = Project();
  if (!settings) return 0;
  int index = 0;
  ForEachItem(settings->m_MenuItems, [&](const ItemPath& itemPath, const CMenuItem& item) {
    std::cout << (parsed.index ? std::to_string(index++) : PathText(itemPath)) << '\t' << U8(item.m_strUrl) << '\t'
              << U8(item.m_strText) << '\n';
  });
  return 0;
}

int RunSetLink(const ExtensionModule& module, const Arguments& args) {
  const LinkArguments parsed = Parse(args, true);
  if (parsed.help) {
    std::cout << kSetLinkUsage;
    return 0;
  }
  const size_t wordsNeeded = parsed.index ? 2 : 3;
  if (parsed.words.size() != wordsNeeded)
    throw UsageError(parsed.index ? "set-link --index N takes PROJECT and URL" : "set-link takes PROJECT PATH URL");
  const std::string& path = parsed.words[0];
  const std::string& url = parsed.words.back();
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(parsed.menu, path);
  int index = 0;
  std::string item;
  if (!parsed.index) {
    // The item's link number from the record itself, which is what the object loads, before the
    // object holds the menu, so that it is never held twice; a record that the object cannot
    // read is named by the load below.
    if (std::optional<CMenuSettings> record = DecodeRecord(menu.record)) {
      const ItemPath itemPath = ParseItemPath("PATH", parsed.words[1]);
      ItemAt(record->m_MenuItems, itemPath, "item");
      index = LinkIndexOf(record->m_MenuItems, itemPath);
      item = "item " + PathText(itemPath);
    }
  }
  const ExtensionModule::Object object = module.CreateObject();
  LoadMenu(menu, *object, path);
  // The load and the decoding refuse the same records; should they ever differ, no link is set.
  if (!parsed.index && item.empty()) throw ProjectError(path + ": the menu's record cannot be read");
  if (parsed.index) {
    const int count = object->GetURLCount();
    if (count == 0) throw UsageError("--index: the menu has no items");
    index = WholeNumber("--index", *parsed.index, 0, count - 1);
    item = "link " + std::to_string(index);
  }
  object->SetURL(index, torrelux::Utf8ToUtf16(url).c_str());
  StoreMenu(*object, menu);
  SaveProject(path, project);
  std::cout << "saved " << path << ": the link of " << item << " is now '" << U8(object->GetURL(index)) << "'\n";
  if (IsScriptLink(torrelux::Utf8ToUtf16(url))) std::cerr << "torrelux set-link: warning: " << ScriptLinkFinding() << '\n';
  return 0;
}
