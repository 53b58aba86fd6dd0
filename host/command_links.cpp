// torrelux links / set-link: every item's link by its path in the tree, read from the menu's
// record and rewritten in the order of the object's link slots, as the editor does when it
// relinks a site. set-link --index takes the slots' running index instead, for scripts that relink a
// site the way the editor does.
#include <iostream>
#include <optional>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/line_buffer.h"
#include "hosting/format.h"
#include "hosting/item_path.h"
#include "hosting/link_findings.h"
#include "hosting/menu_findings.h"
#include "hosting/project.h"
#include "model/link_order.h"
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

// The index stays text here because its upper bound is known only once the menu is read. For
// links, where --index takes no value, the text is empty and just its presence counts.
struct LinkArguments {
  std::vector<std::string> words;
  std::optional<int32_t> menu;
  std::optional<std::string> index;
  bool help = false;
};

// The project and the path are words before the link, which may start with "-".
LinkArguments Parse(const Arguments& args, bool indexTakesValue) {
  // A null value text makes --index a plain switch for links. The limit of 2 lets the link of
  // "set-link FILE 2.1 -x" through as a word; with --index N there is one word before the link, so
  // "-x" would still be read as an option and needs "--" before it.
  const CCommandLine line =
      SplitCommandLine(args, {{"--menu", kMenuValue}, {"--index", indexTakesValue ? "an index" : nullptr}}, 2);
  // Filled by position, so the values must keep the order of the fields: words, menu, index, help.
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

int RunLinks(const ExtensionModule&, const Arguments& args) {
  const LinkArguments parsed = Parse(args, false);
  if (parsed.help) {
    std::cout << kLinksUsage;
    return 0;
  }
  if (parsed.words.size() != 1) throw UsageError("links takes one project file");
  const std::string& path = parsed.words[0];
  Project project = ReadProject(path);
  const CMenuSettings settings = DecodeMenu(project.Menu(parsed.menu, path), path);
  // The listing needs nothing but the decoded settings, so the project is emptied before it
  // starts.
  project = Project();
  int index = 0;
  CLineBuffer lines(std::cout);
  ForEachItem(settings.m_MenuItems, [&](const ItemPath& itemPath, const CMenuItem& item) {
    std::string& line = lines.Text();
    // With a first item that has one child and a second item, the lines start with 1, 1.1 and 2,
    // or with 0, 1 and 2 under --index. The running index depends on ForEachItem's order, an item
    // before its children, so that it names the same item for set-link.
    line += parsed.index ? std::to_string(index++) : PathText(itemPath);
    line += '\t';
    torrelux::AppendUtf8(line, item.m_strUrl);
    line += '\t';
    torrelux::AppendUtf8(line, item.m_strText);
    lines.EndLine();
  });
  return 0;
}

int RunSetLink(const ExtensionModule&, const Arguments& args) {
  const LinkArguments parsed = Parse(args, true);
  if (parsed.help) {
    std::cout << kSetLinkUsage;
    return 0;
  }
  // The N of --index is taken as the option's value, not as a word, which leaves PROJECT and URL;
  // without it PATH makes a third.
  const size_t wordsNeeded = parsed.index ? 2 : 3;
  if (parsed.words.size() != wordsNeeded)
    throw UsageError(parsed.index ? "set-link --index N takes PROJECT and URL" : "set-link takes PROJECT PATH URL");
  const std::string& path = parsed.words[0];
  // The link is the last word in both forms, now that the count is checked.
  const std::string& url = parsed.words.back();
  // Taken before the project is read and held until the function returns, so that another command
  // that takes the lock cannot save between this read and this save and have its change
  // overwritten.
  const torrelux::CWriteLock lock = LockProject(path);
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(parsed.menu, path);
  CMenuSettings settings = DecodeMenu(menu, path);
  const std::u16string link = torrelux::Utf8ToUtf16(url);
  std::string item;
  if (parsed.index) {
    // The links numbered as the object's link slots number them.
    CLinkIndex links(settings.m_MenuItems);
    // Tested first because an empty menu would give WholeNumber the range 0 to -1. Three links
    // give 0 to 2.
    if (links.Count() == 0) throw UsageError("--index: the menu has no items");
    const int index = WholeNumber("--index", *parsed.index, 0, links.Count() - 1);
    links.SetLink(index, link);
    item = "link " + std::to_string(index);
  } else {
    const ItemPath itemPath = ParseItemPath("PATH", parsed.words[1]);
    // Assigns to the item inside the settings' own tree, which EncodeMenu stores below.
    ItemAt(settings.m_MenuItems, itemPath, "item").m_strUrl = link;
    item = "item " + PathText(itemPath);
  }
  // The settings are a decoded form of the record: without this step SaveProject would write the
  // old link. It works through a reference into the project, so the project must not be replaced
  // in between.
  EncodeMenu(settings, menu);
  SaveProject(path, project);
  std::cout << "saved " << path << ": the link of " << item << " is now '" << U8(link) << "'\n";
  // Findings about the link come after the save and leave the exit status at 0.
  for (const std::string& finding : LinkFindings(link)) std::cerr << "torrelux set-link: warning: " << finding << '\n';
  return 0;
}
