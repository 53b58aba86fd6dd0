// A menu's stored settings as readable JSON text, and back, so that a menu can be kept in
// version control and edited by hand.
//
// The text is one object whose keys follow the record's field order: "id", "items", "font",
// "fontSize", "fontStyle", "alignment", "blockHeight", "perspective", "textColor",
// "textHoverColor", "duration", "easing", "iconOffset", "angleIncrement", "breakpoints",
// "iconFont", "inlineSVG", and last "page", the project's page that the menu is published in:
// an object of "language" and "title" (texts, empty for the defaults). Each item is an object of "text", "link", "target", "icon",
// "textCopy", "blockColor" and "children" (an array of items). Colours are "#rrggbb" when the
// value is a plain colour and the number itself otherwise; "inlineSVG" is true or false when the
// value is 1 or 0 and the number otherwise; every other number is an int32.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/json_reader.h"
#include "hosting/page_settings.h"
#include "model/menu_limits.h"
#include "model/menu_settings.h"

// The settings as JSON: 2-space indentation, UTF-8, a line break at the end. Texts keep every
// code unit: an unpaired surrogate is written as a \u escape.
std::string MenuToJson(const CMenuSettings& settings, const PageSettings& page);

// Applies the JSON text to `settings` and `page`. Keys that the text leaves out keep their
// values; "items" replaces the whole item tree, and an item's keys that are left out take a new
// item's values, except "textCopy", which takes the item's "text"; each entry of "breakpoints"
// replaces the entry with its key and the other entries stay, as loading a record does. On a
// fault (a syntax error, a wrong type, an unknown key, a number out of range, items nested deeper
// than the record allows, a text holding U+0000 or longer than kMaxMenuText, more items than
// kMaxMenuItems, a "language" that is not a language tag) JsonError names the line and
// neither `settings` nor `page` is changed.
// Returns where the icon font and the items' icons were given, for the checks that need the
// icon-font library.
struct MenuJsonIcons {
  int iconFontLine = 0;  // 0 when "iconFont" is left out
  bool itemsGiven = false;
  std::vector<std::pair<int, std::u16string>> icons;  // each item's "icon" with its line, in file order
};
MenuJsonIcons ApplyMenuJson(std::string_view json, CMenuSettings& settings, PageSettings& page);
