/*
 * Prints a project's menus in readable form and, on request, the folders and pages of a site file.
 * RunShow reads the arguments, loads the site text, then collects the menus, from the project or
 * from a newly made default one. Each menu is decoded and handed to PrintSettings, which ends by
 * calling PrintItems for the item tree. The site text is parsed last, and PrintSite walks the
 * resulting tree.
 */
#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "host/command_line.h"
#include "host/commands.h"
#include "host/line_buffer.h"
#include "hosting/format.h"
#include "hosting/item_path.h"
#include "hosting/project.h"
#include "hosting/site_file.h"
#include "model/setting_table.h"
#include "parsers/xml_document.h"
#include "torrelux/text.h"

namespace {

constexpr char kUsage[] =
    "Usage: torrelux show [PROJECT] [--menu ID] [--site FILE]\n"
    "Prints the settings and the item tree of every menu of PROJECT, or of the default menu.\n"
    "Each item is shown with its path, which edit, links and set-link take: 2 is the second\n"
    "item, 2.1 its first child.\n"
    "  --menu ID     only the menu with this id\n"
    "  --site FILE   hand the menu a site structure (XML, UTF-8) and list its folders and pages\n";

// Indentation stops growing here, so that a deeply nested site gives output in proportion to
// its size rather than to the square of its depth.
constexpr int kMaxIndentDepth = 40;

// Depth 0 gives 2 spaces, depth 3 gives 8, and depth 40 or more gives 82.
std::string Indent(int depth) { return std::string(2 + 2 * std::min(depth, kMaxIndentDepth), ' '); }

// Each item with its path, which edit, links and set-link take, indented by its depth.
void PrintItems(const CMenuItemArray& items) {
  CLineBuffer lines(std::cout);
  ForEachItem(items, [&](const ItemPath& path, const CMenuItem& item) {
    std::string& line = lines.Text();
    // The path's length serves as the depth, so item 2 gets 4 spaces and its child 2.1 gets 6.
    // Both arguments are cast because std::min needs them to have one type.
    line.append(2 + 2 * std::min(static_cast<size_t>(path.size()), static_cast<size_t>(kMaxIndentDepth)), ' ');
    line += PathText(path);
    line += "  ";
    torrelux::AppendUtf8(line, item.m_strText);
    line += "  [icon ";
    torrelux::AppendUtf8(line, item.m_strIcon);
    line += ", colour " + WebColor(item.m_clrBlock);
    if (!item.m_strUrl.empty()) {
      line += ", link ";
      torrelux::AppendUtf8(line, item.m_strUrl);
    }
    if (!item.m_strTarget.empty()) {
      line += ", target ";
      torrelux::AppendUtf8(line, item.m_strTarget);
    }
    line += ']';
    lines.EndLine();
  });
}

// Choice settings are stored as numbers. ChoiceName words each one through the table entry that
// SettingOf finds by member pointer, so the pointer and the value passed beside it must name the
// same member.
void PrintSettings(const CMenuSettings& s) {
  std::cout << "  Font:         " << U8(s.m_strFont) << ", " << s.m_nFontSize << " pt, "
            << ChoiceName(SettingOf(&CMenuSettings::m_nFontStyle), s.m_nFontStyle) << ", aligned "
            << ChoiceName(SettingOf(&CMenuSettings::m_nAlignment), s.m_nAlignment) << '\n'
            << "  Blocks:       " << s.m_nBlockHeight << " px high, each turned " << s.m_nAngleIncrement
            << " degrees more, perspective " << U8(s.m_strPerspective) << '\n'
            << "  Colours:      text " << WebColor(s.m_clrText) << ", hover " << WebColor(s.m_clrTextHover) << '\n'
            << "  Animation:    " << s.m_nDuration << " ms, easing "
            << ChoiceName(SettingOf(&CMenuSettings::m_nEasing), s.m_nEasing) << '\n'
            << "  Icons:        " << U8(s.m_strIconFont) << ", offset " << s.m_nIconOffset << " px, inline SVG "
            << (s.m_bInlineSVG ? "on" : "off") << '\n'
            << "  Breakpoints:  ";
  const char* separator = "";
  // The exchange yields the empty string for the first entry and a comma for later ones, so two
  // entries print as "a: 1, b: 2" and an empty map prints nothing.
  for (const auto& [key, value] : s.m_BreakpointData) std::cout << std::exchange(separator, ", ") << U8(key) << ": " << U8(value);
  std::cout << "\n  Items:\n";
  PrintItems(s.m_MenuItems);
}

// The folders and pages as the page picker shows them: other elements are left out with all
// they hold. A site file is outside input, so the walk keeps its own stack.
void PrintSite(const CXmlElement& root) {
  // Elements still to print, each with its depth. The pointers lead into the tree under root,
  // which must stay unchanged during the walk.
  std::vector<std::pair<const CXmlElement*, int>> pending;
  // Children are pushed last to first, so that the first one is popped first and the output keeps
  // document order. The root itself is not printed; its children have depth 0.
  for (auto it = root.m_children.rbegin(); it != root.m_children.rend(); ++it) pending.push_back({*it, 0});
  int shown = 0;
  while (!pending.empty()) {
    // Copied out, not referenced, because pop_back destroys the entry and the pushes below may
    // move the stack's storage.
    const auto [element, depth] = pending.back();
    pending.pop_back();
    const std::u16string kind = torrelux::ToLower(element->m_strName);
    // Skipping here, before the children are pushed, is what drops the whole subtree. The name was
    // lowered first, so "Folder" and "PAGE" match too.
    if (kind != u"folder" && kind != u"page") continue;
    ++shown;
    std::cout << Indent(depth) << U8(kind) << ' ' << U8(element->GetAttribute(u"name"));
    if (kind == u"page") {
      std::cout << "  " << U8(element->GetAttribute(u"url"));
      if (torrelux::EqualsNoCase(element->GetAttribute(u"current_page"), u"true")) std::cout << "  (current page)";
    }
    std::cout << '\n';
    for (auto it = element->m_children.rbegin(); it != element->m_children.rend(); ++it)
      pending.push_back({*it, depth + 1});
  }
  if (shown == 0) std::cout << "  (no folders or pages)\n";
}

}  // namespace

int RunShow(const ExtensionModule& module, const Arguments& args) {
  const CCommandLine line = SplitCommandLine(args, {{"--menu", kMenuValue}, {"--site", "a file"}});
  if (line.help) {
    std::cout << kUsage;
    return 0;
  }
  std::string site;
  std::optional<int32_t> menu;
  // Options are taken in order, so when one is given twice the last value wins.
  for (const auto& [option, value] : line.options) {
    if (option == "--menu") {
      menu = MenuOption(value);
    } else {
      site = value;
    }
  }
  if (line.words.size() > 1) throw UsageError("one project file at a time");
  const std::string project = line.words.empty() ? std::string() : line.words[0];
  // Read before any menu is loaded or printed, so an error thrown here comes ahead of all other
  // output.
  const std::u16string siteText = site.empty() ? std::u16string() : ReadSiteFile(site);
  std::vector<ProjectMenu> menus;
  if (!project.empty()) {
    Project file = ReadProject(project);
    // With --menu the list holds just that one menu; otherwise the whole list is moved out of
    // file, which is not used afterwards.
    menus = menu ? std::vector<ProjectMenu>{file.Menu(menu, project)} : std::move(file.menus);
  } else {
    menus = NewReadableProject(*module.CreateObject()).menus;
  }
  for (ProjectMenu& shown : menus) {
    // Each menu's record is let go once it is decoded: a large menu is held once.
    const CMenuSettings settings = DecodeMenu(shown, project);
    // Assigning a fresh vector gives the memory back, where clear() would keep the capacity. The
    // record must not be read after this line.
    shown.record = std::vector<uint8_t>();
    const RECT& r = shown.rect;
    // Widening to 64 bits before subtracting keeps extreme sizes exact: from -2000000000 to
    // 2000000000 is 4000000000, more than a 32-bit int holds.
    std::cout << "Menu " << shown.id << " (" << (project.empty() ? "default" : project) << "), "
              << int64_t{r.right} - r.left << " x " << int64_t{r.bottom} - r.top << " px at " << r.left << ','
              << r.top << '\n';
    PrintSettings(settings);
  }
  if (!site.empty()) {
    // PrintSite follows pointers into this document, so doc has to outlive that call.
    CXmlDocument doc;
    doc.Parse(std::u16string(siteText));
    std::cout << "Site (" << site << ")\n";
    PrintSite(doc.m_root);
  }
  return 0;
}
