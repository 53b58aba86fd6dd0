// The drawing part's one export: its entries, over the label layout and the preview image.
#include "hosting/drawing_part.h"
#include "hosting/page_label_layout.h"
#include "hosting/preview_image.h"

extern "C" __attribute__((visibility("default"))) const CDrawingEntries* TorreluxDrawingEntries() {
  static const CDrawingEntries entries{
      [](const CMenuSettings& settings, const std::filesystem::path& library, const std::filesystem::path& data) {
        return new CPageLabelLayout(settings, library, data);
      },
      [](CPageLabelLayout* layout) { delete layout; },
      [](CPageLabelLayout& layout, const CMenuItem& item, int width) { return layout.Fit(item, width); },
      &CPageLabelLayout::BrowserFamily,
      &DrawPreviewPng,
  };
  return &entries;
}
