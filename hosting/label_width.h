// How wide a menu item's label is in the design-time preview, measured by the module itself:
// the host draws the items through the object's Draw and reads the picture, so that labels are
// measured with the preview's own fonts and text layout.
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hosting/module_loader.h"
#include "model/menu_settings.h"

// Measures the labels of a menu's items with its settings, on an object of its own.
class CLabelMeasure {
 public:
  CLabelMeasure(const ExtensionModule& module, const CMenuSettings& settings);

  // The width that each of `items` needs to stand on one line in the preview as a top-level
  // item: the inset on both sides, its icon box and the icon offset when it has an icon, and
  // its text. Nothing for an item that draws no text (a blank label, no block height). Many
  // labels are drawn in one picture, and each distinct label and icon is measured once.
  std::vector<std::optional<int>> Widths(const std::vector<const CMenuItem*>& items);

 private:
  struct Label {
    std::u16string text;
    std::u16string icon;
  };

  // The rightmost column with ink of each label drawn `width` pixels wide with `alignment`
  // (0 left, 1 centre, 2 right); nothing for a label of which nothing is drawn.
  std::vector<std::optional<int>> RightmostInk(const std::vector<const Label*>& labels, int alignment, int width);
  // The same for the labels that fit in one picture, each in a band of its own.
  void DrawBatch(const std::vector<const Label*>& labels, size_t first, size_t count, int alignment, int width,
                 std::vector<std::optional<int>>& ink);
  // The widths of `labels`, all with an icon or all without one.
  void MeasureGroup(const std::vector<const Label*>& labels, std::vector<std::optional<int>>& widths);
  // The widths of the labels at `centred` from two centred drawings, their left-aligned
  // drawings `width` pixels wide having ended at `centredLeft`.
  void MeasureCentred(const std::vector<const Label*>& labels, const std::vector<size_t>& centred,
                      const std::vector<int>& centredLeft, int width, std::vector<std::optional<int>>& widths);

  // A picture at least `width` x `rows`, kept for the next drawings.
  cairo_surface_t* Picture(int width, int rows);

  struct PictureDeleter {
    void operator()(cairo_surface_t* surface) const;
  };
  ExtensionModule::Object m_object;
  CMenuSettings m_record;
  std::unique_ptr<cairo_surface_t, PictureDeleter> m_picture;
};
