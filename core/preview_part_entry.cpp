// The preview part's one export: its entries, over the preview's drawing and the toolbar artwork.
#include "core/preview_part.h"
#include "core/toolbar_bitmap.h"

extern "C" __attribute__((visibility("default"))) const CPreviewEntries* TorreluxPreviewEntries() {
  static const CPreviewEntries entries{&DrawPreview, &CreateToolbarBitmap};
  return &entries;
}
