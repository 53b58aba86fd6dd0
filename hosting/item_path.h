// Menu items by their place in the tree, numbered the same way by every command: "2" is the
// second top-level item, "2.1" the first child of the second item; numbers count from 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/menu_item.h"

// The positions from the top level down, each counted from 0.
using ItemPath = std::vector<int>;

// Reads "2.1"; a UsageError naming `option` when `text` is not a path.
ItemPath ParseItemPath(const std::string& option, const std::string& text);
// "2.1" for {1, 0}.
std::string PathText(const ItemPath& path);

// The item at `path`, and the array that holds it; a UsageError naming `option` and the path
// when there is no such item.
CMenuItem& ItemAt(CMenuItemArray& items, const ItemPath& path, const std::string& option);
CMenuItemArray& ArrayHolding(CMenuItemArray& items, const ItemPath& path, const std::string& option);

// The item's place in the running index of the object's link slots: depth-first pre-order
// over the whole tree, from 0. The path must name an item (ItemAt).
int LinkIndexOf(const CMenuItemArray& items, const ItemPath& path);

// The number of items in the tree, at every level.
int CountItems(const CMenuItemArray& items);

// Calls `visit` for every item of the tree in depth-first pre-order, the link slots' order.
void ForEachItem(const CMenuItemArray& items, const std::function<void(const ItemPath&, const CMenuItem&)>& visit);
