// How wide a menu item's label is in the design-time preview, measured by the module itself:
// the host draws the item through the object's Draw and reads the picture, so that labels are
// measured with the preview's own fonts and text layout.
#pragma once

#include <optional>

#include "host/module_loader.h"
#include "model/menu_settings.h"

// The width that top-level item `index` of `record` needs to stand on one line in the preview:
// the inset on both sides, its icon box and the icon offset when it has an icon, and its text.
// Nothing when the item draws no text (a blank label, no block height).
std::optional<int> LabelWidth(const ExtensionModule& module, const CMenuSettings& record, int index);
