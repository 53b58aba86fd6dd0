// What a careful web designer would point out in a menu before publishing it: colours that
// are hard to read, icons the font lacks, links that will break, empty labels, child items that
// the page does not show or that lead nowhere, labels that do not fit on one line, blocks turned
// too far, script links
// and an empty menu. Each finding names the item it is about by its path.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hosting/item_path.h"
#include "hosting/site_plan.h"
#include "model/menu_settings.h"

struct CFinding {
  std::string path;  // "2.1"; empty for the menu as a whole
  std::string text;
};

// Takes each finding as it is found.
using FindingSink = std::function<void(CFinding&&)>;

// The findings for `record` published at `placement` with the icon-font library `library`, in
// the order of the items (depth-first pre-order), each item's in a fixed order, on a page that
// shows the children as sub-menus when `submenus`. Labels are measured as the preview lays them
// out.
std::vector<CFinding> FindProblems(const CMenuSettings& record, const RECT& placement, const std::string& library,
                                   bool submenus);
// The same findings handed to `sink` one by one, so that a large menu's are not all held.
void FindProblems(const CMenuSettings& record, const RECT& placement, const std::string& library, bool submenus,
                  const FindingSink& sink);

// What is said about the items below the top level, taken item by item in depth-first pre-order:
// on a page without sub-menus, that the children are not shown; with sub-menus, the children
// that are not shown (unlabelled, or below the levels the page shows) and those that lead
// nowhere. An item below one that is not shown is not spoken of again.
class CChildFinder {
 public:
  explicit CChildFinder(bool submenus) : m_submenus(submenus) {}
  // The finding about the item at `path`, if any; `shown` becomes whether the page shows the
  // item as a link of its own.
  std::optional<std::string> Find(const ItemPath& path, const CMenuItem& item, bool& shown);

 private:
  bool m_submenus;
  ItemPath m_hidden;  // the last item found not shown
};

// "2.1: text", or the text alone for the whole menu.
std::string FindingLine(const CFinding& finding);
// Writes every finding on a line of its own, after `prefix`.
void PrintFindings(std::ostream& out, const std::string& prefix, const std::vector<CFinding>& findings);

// Writes findings as they come, each on a line of its own after `prefix`, in writes of many
// lines: standard error is not buffered, and a large menu may have thousands of findings.
class CFindingPrinter {
 public:
  CFindingPrinter(std::ostream& out, std::string prefix) : m_out(out), m_prefix(std::move(prefix)) {}
  ~CFindingPrinter() { Flush(); }
  CFindingPrinter(const CFindingPrinter&) = delete;
  CFindingPrinter& operator=(const CFindingPrinter&) = delete;
  void Print(const CFinding& finding);
  void Flush();

 private:
  std::ostream& m_out;
  std::string m_prefix;
  std::string m_lines;
};

// The files of `linked` that do not exist, shown as ShownPath shows them, in link order.
std::vector<std::string> MissingLinkedFiles(const std::vector<LinkedFile>& linked);

std::string EmptyMenuFinding();
class CIconFont;
std::string MissingIconFinding(const CIconFont& font, const std::u16string& icon);
