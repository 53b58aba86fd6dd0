#include "hosting/menu_findings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "framework/files.h"
#include "hosting/contrast.h"
#include "hosting/data_folder.h"
#include "hosting/format.h"
#include "hosting/icon_names.h"
#include "hosting/item_path.h"
#include "hosting/link_findings.h"
#include "hosting/page_label_width.h"
#include "hosting/submenu_markup.h"
#include "model/menu_texts.h"
#include "torrelux/text.h"

namespace {

// Answers worked out once per key for the first keys met, so that what many items share is
// worked out once, while a menu of many different keys is not held twice over.
template <typename Key, typename Value>
class CKeptAnswers {
 public:
  template <typename Work>
  Value Get(const Key& key, Work work) {
    if (const auto at = m_kept.find(key); at != m_kept.end()) return at->second;
    Value value = work();
    if (m_kept.size() < kMostKept) m_kept.emplace(key, value);
    return value;
  }

 private:
  static constexpr size_t kMostKept = 4096;
  std::map<Key, Value> m_kept;
};

// Past this turn a block's front face is seen nearly edge-on, its label unreadable.
constexpr int64_t kMaxReadableTurn = 80;

// To two decimals; rounded down where rounding would make a ratio below the bar read as
// reaching it.
std::string Ratio(double ratio, double required) {
  double shown = std::round(ratio * 100) / 100;
  if (shown >= required) shown = std::floor(ratio * 100) / 100;
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", shown);
  return text;
}

std::string Bar(double ratio) { return ratio == 3.0 ? "3:1" : "4.5:1"; }

void FindContrast(const CMenuSettings& record, const CMenuItem& item, const std::string& path,
                  std::vector<CFinding>& out) {
  const double required = RequiredContrast(record.m_nFontSize, record.m_nFontStyle);
  const struct {
    const char* name;
    COLORREF colour;
  } texts[] = {{"text colour", record.m_clrText}, {"hover colour", record.m_clrTextHover}};
  for (const auto& text : texts) {
    const double ratio = ContrastRatio(text.colour, item.m_clrBlock);
    if (ratio < required)
      out.push_back({path, std::string(text.name) + " " + WebColor(text.colour) + " on block colour " +
                               WebColor(item.m_clrBlock) + " has a contrast of " + Ratio(ratio, required) +
                               ":1, below the " + Bar(required) + " of WCAG 2.2 AA"});
  }
}

void FindLinkProblems(const CMenuItem& item, const std::string& path, std::vector<CFinding>& out) {
  for (std::string& finding : LinkFindings(item.m_strUrl)) out.push_back({path, std::move(finding)});
}

void FindLabelWidth(const std::optional<CPageLabelFit>& fit, int width, const std::string& path,
                    std::vector<CFinding>& out) {
  if (fit && fit->wraps)
    out.push_back({path, "the label needs " + std::to_string(static_cast<int64_t>(std::ceil(fit->needed))) +
                             " pixels, more than the menu's width of " + std::to_string(width) +
                             ", so the page shows it on more than one line"});
}

// The hover script gives every block its distance from the block under the pointer, and the
// style sheet turns it by that distance times the angle increment.
void FindTurn(const CMenuSettings& record, int index, const std::string& path, std::vector<CFinding>& out) {
  const int64_t count = record.m_MenuItems.GetSize();
  const int64_t distance = std::max<int64_t>(index, count - 1 - index);
  const int64_t turn = distance * record.m_nAngleIncrement;
  if (std::abs(turn) > kMaxReadableTurn)
    out.push_back({path, "the block turns up to " + std::to_string(turn) + " degrees (" + std::to_string(distance) +
                             " blocks from the one under the pointer, " + std::to_string(record.m_nAngleIncrement) +
                             " degrees each), past 80, where its label is seen edge-on"});
}

}  // namespace

std::vector<CFinding> FindProblems(const CMenuSettings& record, const RECT& placement, const std::string& library,
                                   bool submenus) {
  std::vector<CFinding> findings;
  FindProblems(record, placement, library, submenus,
               [&](CFinding&& finding) { findings.push_back(std::move(finding)); });
  return findings;
}

void FindProblems(const CMenuSettings& record, const RECT& placement, const std::string& library, bool submenus,
                  const FindingSink& sink) {
  const int width = static_cast<int>(std::clamp<int64_t>(int64_t{placement.right} - placement.left, 0, INT32_MAX));
  // The item's findings, handed on once the item is looked at.
  std::vector<CFinding> findings;
  const auto handOn = [&] {
    for (CFinding& finding : findings) sink(std::move(finding));
    findings.clear();
  };
  if (record.m_MenuItems.IsEmpty()) findings.push_back({"", EmptyMenuFinding()});
  // Icons are looked up only in a font that is there; an unknown font is one finding.
  std::optional<CIconFont> font;
  if (IsKnownIconFont(library, record.m_strIconFont)) {
    font.emplace(library, record.m_strIconFont);
  } else {
    findings.push_back({"", UnknownIconFontMessage("the icon font", library, record.m_strIconFont)});
  }
  // Each missing icon's nearest names are looked for once, and the preview draws the top-level
  // items only, so only their labels are measured, each distinct one once.
  CKeptAnswers<std::u16string, std::string> missingIcons;
  std::optional<CPageLabelWidth> metrics;
  CKeptAnswers<std::pair<std::u16string, std::u16string>, std::optional<CPageLabelFit>> labelWidths;
  const auto labelWidth = [&](const CMenuItem& item) {
    return labelWidths.Get({item.m_strText, item.m_strIcon}, [&] {
      if (!metrics) metrics.emplace(record, library, DataFolder());
      return metrics->Fit(item, width);
    });
  };
  CChildFinder children(submenus);
  ForEachItem(record.m_MenuItems, [&](const ItemPath& itemPath, const CMenuItem& item) {
    const std::string path = PathText(itemPath);
    if (font && !item.m_strIcon.empty() && !font->Has(item.m_strIcon))
      findings.push_back(
          {path, missingIcons.Get(item.m_strIcon, [&] { return MissingIconFinding(*font, item.m_strIcon); })});
    if (itemPath.size() == 1) {
      // A child without a label is left out of its sub-menu, which the child findings say.
      if (torrelux::Trim(item.m_strText).empty()) findings.push_back({path, EmptyLabelFinding()});
      FindContrast(record, item, path, findings);
      FindLabelWidth(labelWidth(item), width, path, findings);
      FindTurn(record, itemPath[0], path, findings);
    } else {
      bool shown = false;
      if (std::optional<std::string> finding = children.Find(itemPath, item, shown))
        findings.push_back({path, std::move(*finding)});
      // A sub-menu's link is drawn on its own block colour, in the menu's text colours.
      if (shown) FindContrast(record, item, path, findings);
    }
    FindLinkProblems(item, path, findings);
    handOn();
  });
  handOn();
}

std::string FindingLine(const CFinding& finding) {
  return finding.path.empty() ? finding.text : finding.path + ": " + finding.text;
}

void PrintFindings(std::ostream& out, const std::string& prefix, const std::vector<CFinding>& findings) {
  CFindingPrinter printer(out, prefix);
  for (const CFinding& finding : findings) printer.Print(finding);
}

void CFindingPrinter::Print(const CFinding& finding) {
  // Lines are gathered up to this many bytes before they are written.
  constexpr size_t kWriteBytes = 64 * 1024;
  m_lines += m_prefix + FindingLine(finding) + '\n';
  if (m_lines.size() >= kWriteBytes) Flush();
}

void CFindingPrinter::Flush() {
  m_out << m_lines;
  m_lines.clear();
}

std::string MissingIconFinding(const CIconFont& font, const std::u16string& icon) {
  return UnknownIconMessage("the icon", font, icon);
}

namespace {

std::string NorBelow(const CMenuItem& item) {
  const int below = CountItems(item.m_Children);
  return below == 0   ? ""
         : below == 1 ? ", nor the item below it"
                      : ", nor the " + std::to_string(below) + " items below it";
}

}  // namespace

std::optional<std::string> CChildFinder::Find(const ItemPath& path, const CMenuItem& item, bool& shown) {
  shown = false;
  const bool belowHidden =
      !m_hidden.empty() && path.size() > m_hidden.size() && std::equal(m_hidden.begin(), m_hidden.end(), path.begin());
  if (path.size() < 2 || belowHidden) return std::nullopt;
  std::optional<std::string> finding;
  if (!m_submenus) {
    finding = "the child item is not shown: the published page shows top-level items only" + NorBelow(item);
  } else if (path.size() > static_cast<size_t>(kShownLevels)) {
    finding = "the item is not shown: the published page shows sub-menus " + std::to_string(kShownLevels - 1) +
              " levels deep" + NorBelow(item);
  } else if (!IsLabelled(item)) {
    finding = "the child item has no label, so the published page does not show it" + NorBelow(item);
  } else {
    shown = true;
    bool opens = false;  // whether it has children that the page shows below it
    for (int i = 0; i < item.m_Children.GetSize() && path.size() < static_cast<size_t>(kShownLevels); ++i)
      opens = opens || IsLabelled(item.m_Children[i]);
    if (item.m_strUrl.empty() && !opens) return "the child item has no link and no items below it, so it leads nowhere";
    return std::nullopt;
  }
  m_hidden = path;
  return finding;
}

std::string EmptyMenuFinding() { return "the menu has no items, so the published page shows no menu"; }

std::vector<std::string> MissingLinkedFiles(const std::vector<LinkedFile>& linked) {
  std::vector<std::string> missing;
  for (const LinkedFile& file : linked)
    if (!file.exists) missing.push_back(ShownPath(file.source));
  return missing;
}
