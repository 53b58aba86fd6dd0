// How a top-level item's label stands on the published page, laid out as the browser lays it
// out (see hosting/page_label_layout.h). The layout needs pango and cairo, so it is in the
// drawing part, loaded when the first label is measured.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "model/menu_settings.h"

struct CPageLabelFit {
  double needed = 0;   // the pixels the icon, the label and the block's padding take on one line
  bool wraps = false;  // whether the label goes on a second line at the menu's width
};

class CPageLabelLayout;

class CPageLabelWidth {
 public:
  // For the menu `settings`, whose icons come from the icon-font library `library` and Font
  // Awesome from the data folder `data`. Throws std::runtime_error when the drawing part cannot
  // be loaded.
  CPageLabelWidth(const CMenuSettings& settings, const std::filesystem::path& library,
                  const std::filesystem::path& data);
  ~CPageLabelWidth();
  CPageLabelWidth(const CPageLabelWidth&) = delete;
  CPageLabelWidth& operator=(const CPageLabelWidth&) = delete;

  // The fit of a top-level item's label in a menu `width` pixels wide; nothing for a blank label.
  std::optional<CPageLabelFit> Fit(const CMenuItem& item, int width);

  // The family of the face that the browser draws `family` with, or the generic family
  // `generic` ("serif", "sans-serif") after it, in that weight and slant.
  static std::string BrowserFamily(const std::u16string& family, const std::string& generic, bool bold, bool italic);

 private:
  CPageLabelLayout* m_layout;
};
