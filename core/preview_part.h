// The module's preview part: the design-time drawing and the toolbar artwork, the code of the
// module that needs cairo and pango, in a shared object beside the module
// (torrelux-preview.so), loaded on the first Draw or toolbar bitmap, so that the uses that
// neither draw nor measure (publishing, the settings, the record) never load those libraries.
#pragma once

#include <filesystem>
#include <string>

#include "preview/preview_scene.h"

struct CPreviewEntries {
  void (*draw)(cairo_t* cr, const RECT& rect, const CPreviewScene& scene);
  // A new 16 x 16 RGB image surface of the toolbar artwork, or null; the caller destroys it.
  cairo_surface_t* (*toolbarBitmap)();
};

constexpr char kPreviewPartFile[] = "torrelux-preview.so";
constexpr char kPreviewPartEntry[] = "TorreluxPreviewEntries";

// The part's one export. A program that links the part's code in (the tests) uses it directly.
extern "C" const CPreviewEntries* TorreluxPreviewEntries();

// The preview part beside the file that holds this code (the module), loaded on the first call;
// null when it cannot be loaded, and the same answer on later calls.
const CPreviewEntries* ModulePreviewPart();
