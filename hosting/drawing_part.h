// The host's drawing part: the label layout of the findings and the preview command's image,
// the pieces of the host that need cairo and pango, in a shared object of their own beside the
// module (torrelux-drawing.so). It is loaded on first use, so that the commands that neither
// measure nor draw never load the drawing libraries.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "hosting/page_label_width.h"
#include "model/menu_settings.h"
#include "torrelux/extension.h"

struct CDrawingEntries {
  CPageLabelLayout* (*newLabelLayout)(const CMenuSettings& settings, const std::filesystem::path& library,
                                      const std::filesystem::path& data);
  void (*deleteLabelLayout)(CPageLabelLayout* layout);
  std::optional<CPageLabelFit> (*fitLabel)(CPageLabelLayout& layout, const CMenuItem& item, int width);
  std::string (*browserFamily)(const std::u16string& family, const std::string& generic, bool bold, bool italic);
  // The PNG image of `object` drawn at `rect` on a white page, `pixelWidth` x `pixelHeight`
  // device pixels at `dpi`; throws std::runtime_error with cairo's reason when it cannot be made.
  std::string (*drawPng)(IExtensionObject& object, const RECT& rect, int pixelWidth, int pixelHeight, int dpi);
};

constexpr char kDrawingPartFile[] = "torrelux-drawing.so";
constexpr char kDrawingPartEntry[] = "TorreluxDrawingEntries";

// The part's one export. A program that links the part's code in (the tests) uses it directly.
extern "C" const CDrawingEntries* TorreluxDrawingEntries();

// The drawing part's entries, from the module folder on the first call; throws
// std::runtime_error saying why when the part cannot be loaded.
const CDrawingEntries& DrawingPart();
