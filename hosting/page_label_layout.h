// How a top-level item's label stands on the published page, laid out with pango as the browser
// lays it out: the menu's text font as the browser finds it through fontconfig (the page's
// family, and when no face of that family or of one with the same metrics is installed, its
// generic family), at the page's pixel size, after the block's padding and the icon before the
// label. It lives in the drawing part; the findings reach it through hosting/page_label_width.h.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "hosting/page_label_width.h"
#include "model/menu_settings.h"

class CPageLabelLayout {
 public:
  // For the menu `settings`, whose icons come from the icon-font library `library` and Font
  // Awesome from the data folder `data`.
  CPageLabelLayout(const CMenuSettings& settings, const std::filesystem::path& library,
                   const std::filesystem::path& data);
  ~CPageLabelLayout();
  CPageLabelLayout(const CPageLabelLayout&) = delete;
  CPageLabelLayout& operator=(const CPageLabelLayout&) = delete;

  // The fit of a top-level item's label in a menu `width` pixels wide; nothing for a blank label.
  std::optional<CPageLabelFit> Fit(const CMenuItem& item, int width);

  // The family of the face that the browser draws `family` with, or the generic family
  // `generic` ("serif", "sans-serif") after it, in that weight and slant.
  static std::string BrowserFamily(const std::u16string& family, const std::string& generic, bool bold, bool italic);

 private:
  struct CState;
  std::unique_ptr<CState> m_state;
};
