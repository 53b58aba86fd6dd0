// The order in which links are numbered: every item of the tree, depth-first, each item
// before its children.
#pragma once

#include <vector>

#include "model/menu_item.h"

// The items of `items` and of all their descendants in link order. The pointers stay valid
// while the tree is not changed.
std::vector<CMenuItem*> ItemsInLinkOrder(CMenuItemArray& items);
