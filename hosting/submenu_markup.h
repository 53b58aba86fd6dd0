// The host's sub-menus around a published menu: for every top-level item with children, a list
// of links that the page's sub-menu script places beside its block. The object's own texts are
// not touched; the sub-menus are markup of the host's, after the object's wrapper.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/menu_item.h"

// The levels of the menu tree that the page shows: the top level and two below it.
inline constexpr int kShownLevels = 3;

struct SubmenuPage {
  std::string markup;  // HTML; empty when no top-level item has a child that is shown
  std::string style;   // the shown items' block colours, as rules for the sub-menu style sheet
};

// The sub-menus of `items` for the object with `id`. Links are published as the object
// publishes its top-level links (PublishedLink with `publishFolders`). A child without a label
// is not shown, nor are the items below it; nor are the items below kShownLevels.
SubmenuPage MakeSubmenus(const CMenuItemArray& items, std::vector<std::u16string>& publishFolders, std::string_view id);

// Whether the page shows a child item at all: it has a label.
bool IsLabelled(const CMenuItem& item);

// A child's label or link for the page: "<", ">" and '"' escaped, and "&" unless it begins a
// character reference (&amp; &#233; &#xE9; &eacute;). A label thus shows as it does on a block
// as long as it holds no tags; tags, which the object writes into a block as they are, show as
// text. Invalid UTF-16 becomes U+FFFD.
std::string EscapeChildText(std::u16string_view text);
