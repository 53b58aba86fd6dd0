// torrelux links / set-link: every item's link by its running index, read and rewritten through
// the object's own link slots, as the editor does when it relinks a site.
#include <iostream>
#include <optional>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/format.h"
#include "host/menu_record.h"
#include "host/project.h"
#include "torrelux/text.h"

namespace {

struct LinkArguments {
  std::vector<std::string> words;
  std::optional<int32_t> menu;
};

// The project and, for set-link, the index are words before the link, which may start with "-".
LinkArguments Parse(const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--menu", kMenuValue}}, 2);
  LinkArguments parsed{line.words, {}};
  for (const auto& [option, value] : line.options) parsed.menu = MenuOption(value);
  return parsed;
}

// The item labels in link order (depth-first pre-order), indented by depth.
void CollectLabels(const CMenuItemArray& items, int depth, std::vector<std::string>& labels) {
  for (const CMenuItem& item : items) {
    labels.push_back(std::string(2 * std::min(depth, 40), ' ') + U8(item.m_strText));
    CollectLabels(item.m_Children, depth + 1, labels);
  }
}

}  // namespace

int RunLinks(const ExtensionModule& module, const Arguments& args) {
  const LinkArguments parsed = Parse(args);
  if (parsed.words.size() != 1) throw UsageError("links takes one project file");
  const std::string& path = parsed.words[0];
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(parsed.menu, path);
  // The labels first, so that the menu is held twice only while its record is read for them:
  // the object stores exactly the record it loads.
  std::vector<std::string> labels;
  if (const std::optional<CMenuSettings> settings = DecodeRecord(menu.record))
    CollectLabels(settings->m_MenuItems, 0, labels);
  const ExtensionModule::Object object = module.CreateObject();
  LoadMenu(menu, *object, path);
  project = Project();
  const int count = object->GetURLCount();
  for (int i = 0; i < count; ++i) {
    std::cout << i << '\t' << U8(object->GetURL(i));
    if (static_cast<size_t>(i) < labels.size()) std::cout << '\t' << labels[i];
    std::cout << '\n';
  }
  return 0;
}

int RunSetLink(const ExtensionModule& module, const Arguments& args) {
  const LinkArguments parsed = Parse(args);
  if (parsed.words.size() != 3) throw UsageError("set-link takes PROJECT INDEX URL");
  const std::string& path = parsed.words[0];
  const ExtensionModule::Object object = module.CreateObject();
  Project project = ReadProject(path);
  ProjectMenu& menu = project.Menu(parsed.menu, path);
  LoadMenu(menu, *object, path);
  const int count = object->GetURLCount();
  if (count == 0) throw UsageError("the menu has no items");
  const int index = WholeNumber("INDEX", parsed.words[1], 0, count - 1);
  object->SetURL(index, torrelux::Utf8ToUtf16(parsed.words[2]).c_str());
  StoreMenu(*object, menu);
  SaveProject(path, project);
  std::cout << "saved " << path << ": link " << index << " is now '" << U8(object->GetURL(index)) << "'\n";
  return 0;
}
