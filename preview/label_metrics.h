// How wide a menu item's label stands in the design-time preview, measured as the preview lays
// it out (its fonts, its text layout and its band geometry) from the text's extents, without
// drawing. The header needs neither cairo nor pango.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/menu_settings.h"

class CLabelMetrics {
 public:
  // The preview's text font for `settings` on an image, 96 pixels per inch.
  explicit CLabelMetrics(const CMenuSettings& settings);
  ~CLabelMetrics();
  CLabelMetrics(const CLabelMetrics&) = delete;
  CLabelMetrics& operator=(const CLabelMetrics&) = delete;

  // The width that a top-level item with `text` needs to stand on one line: the inset on both
  // sides, its icon box and the icon offset when it names an icon, and its text. Nothing for an
  // item that draws no text (a blank label, no block height).
  std::optional<int> Width(const std::u16string& text, bool hasIcon);

 private:
  struct CLayout;
  std::unique_ptr<CLayout> m_layout;
};
