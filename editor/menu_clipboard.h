// The General page's Copy and Paste: a whole menu on the system clipboard, in the private
// format "CRV_MENU_DATA", registered when the module is loaded.
#pragma once

#include <optional>

#include "model/menu_item.h"

// Puts the top-level items' texts on the clipboard, replacing what it held; whether it took them.
bool CopyMenuToClipboard(const CMenuItemArray& items);
// Whether the clipboard offers a menu (which may still turn out unreadable or empty).
bool ClipboardOffersMenu();
// The menu on the clipboard, or nothing when it offers none or its block cannot be read.
std::optional<CMenuItemArray> MenuFromClipboard();
