// How wide a menu item's label is in the design-time preview, measured by the module itself:
// the host draws the item through the object's Draw and reads the picture, so that labels are
// measured with the preview's own fonts and text layout.
#pragma once

#include <optional>

#include "host/module_loader.h"
#include "model/menu_settings.h"

// Measures the labels of a menu's items with its settings, on an object of its own.
class CLabelMeasure {
 public:
  CLabelMeasure(const ExtensionModule& module, const CMenuSettings& settings);

  // The width that `item` needs to stand on one line in the preview as a top-level item: the
  // inset on both sides, its icon box and the icon offset when it has an icon, and its text.
  // Nothing when it draws no text (a blank label, no block height).
  std::optional<int> Width(const CMenuItem& item);

 private:
  // The rightmost column with ink when the item alone is drawn `width` pixels wide with
  // `alignment` (0 left, 1 centre); nothing when nothing is drawn.
  std::optional<int> RightmostInk(int alignment, int width);

  ExtensionModule::Object m_object;
  CMenuSettings m_record;
};
