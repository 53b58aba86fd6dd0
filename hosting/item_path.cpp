/*
 * Turns item paths from text into positions and back, and uses them to find items in the menu
 * tree. Text counts from 1 and positions from 0; the shift happens only in ParseItemPath and
 * PathText. Walk checks the steps against the tree for ItemAt and ArrayHolding, whereas
 * LinkIndexOf indexes without checking, so its path must have been found in the same tree first.
 * LinkIndexOf, CountItems and Visit must agree on one order, a parent before its children.
 */
#include "hosting/item_path.h"

#include <charconv>

#include "hosting/usage_error.h"

namespace {

std::string Count(int count, const char* what) { return std::to_string(count) + " " + what + (count == 1 ? "" : "s"); }

// Descends the tree along `path` and returns the array holding its last step, checking every
// step; `option` and the path text name the item in a UsageError.
CMenuItemArray& Walk(CMenuItemArray& items, const ItemPath& path, const std::string& option) {
  CMenuItemArray* level = &items;
  for (size_t depth = 0; depth < path.size(); ++depth) {
    const int position = path[depth];
    // Only the upper bound is tested; ParseItemPath never yields a negative position.
    if (position >= level->GetSize()) {
      const std::string where = option + " " + PathText(path) + ": ";
      if (depth == 0)
        throw UsageError(where + (items.IsEmpty() ? "the menu has no items"
                                                  : "the menu has " + Count(items.GetSize(), "top-level item")));
      // Names the steps that did exist: for 2.5, where item 2 has three children, the message ends
      // "item 2 has 3 child items".
      const std::string parent = "item " + PathText(ItemPath(path.begin(), path.begin() + depth));
      throw UsageError(where + parent +
                       (level->IsEmpty() ? " has no child items" : " has " + Count(level->GetSize(), "child item")));
    }
    // The last step is not descended into, since the caller wants the array that holds the item,
    // not the item's children.
    if (depth + 1 < path.size()) level = &(*level)[position].m_Children;
  }
  return *level;
}

void Visit(const CMenuItemArray& items, ItemPath& path,
           const std::function<void(const ItemPath&, const CMenuItem&)>& visit) {
  // One path serves the whole traversal. Its last element counts the items of this level, and the
  // pop restores it for the caller, so a visitor that keeps a path must copy it.
  path.push_back(0);
  for (const CMenuItem& item : items) {
    visit(path, item);
    Visit(item.m_Children, path, visit);
    ++path.back();
  }
  path.pop_back();
}

}  // namespace

ItemPath ParseItemPath(const std::string& option, const std::string& text) {
  ItemPath path;
  size_t start = 0;
  // A record holds at most kMaxItemDepth levels below the top.
  while (path.size() <= static_cast<size_t>(kMaxItemDepth)) {
    const size_t dot = std::min(text.find('.', start), text.size());
    int number = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + dot;
    const auto [end, error] = std::from_chars(first, last, number);
    // An empty step, as in "2..1" or "2.", is caught before its first character is read. Trailing
    // characters ("2x"), numbers too large for an int and 0 end the loop too, and so reach the
    // error below.
    if (first == last || *first == '-' || error != std::errc() || end != last || number < 1) break;
    path.push_back(number - 1);
    if (dot == text.size()) return path;
    start = dot + 1;
  }
  throw UsageError(option + " needs an item path such as 2 or 2.1 (numbered from 1, as show prints them), not '" +
                   text + "'");
}

std::string PathText(const ItemPath& path) {
  std::string text;
  for (const int position : path) text += (text.empty() ? "" : ".") + std::to_string(position + 1);
  return text;
}

CMenuItem& ItemAt(CMenuItemArray& items, const ItemPath& path, const std::string& option) {
  // The path must not be empty: Walk accepts an empty one, but back() needs a last step.
  return ArrayHolding(items, path, option)[path.back()];
}

CMenuItemArray& ArrayHolding(CMenuItemArray& items, const ItemPath& path, const std::string& option) {
  return Walk(items, path, option);
}

int LinkIndexOf(const CMenuItemArray& items, const ItemPath& path) {
  int index = 0;
  const CMenuItemArray* level = &items;
  for (size_t depth = 0; depth < path.size(); ++depth) {
    // Each earlier sibling takes one slot plus those of its whole subtree. For 2.1, where item 1
    // has two children, that is 3; stepping past item 2 itself makes the index 4.
    for (int before = 0; before < path[depth]; ++before) index += 1 + CountItems((*level)[before].m_Children);
    if (depth + 1 < path.size()) {
      ++index;  // the item itself comes before its children
      level = &(*level)[path[depth]].m_Children;
    }
  }
  return index;
}

int CountItems(const CMenuItemArray& items) {
  int count = 0;
  for (const CMenuItem& item : items) count += 1 + CountItems(item.m_Children);
  return count;
}

void ForEachItem(const CMenuItemArray& items, const std::function<void(const ItemPath&, const CMenuItem&)>& visit) {
  ItemPath path;
  Visit(items, path, visit);
}
