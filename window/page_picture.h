// The page as the editor window shows it: every menu's design-time picture, drawn by its object
// with Draw at its place, and the selected menu outlined. Lengths are page pixels (96 dpi);
// the caller scales the cairo context for the screen's resolution.
#pragma once

#include <cairo.h>

#include <optional>

#include "window/editor_document.h"

// The room around the menus, so that an outline at the page's edge shows.
inline constexpr int kPageMargin = 16;

struct CPageSize {
  int width;
  int height;
};

// The page's size: the menus' right and bottom edges and the margin on every side.
CPageSize PageExtent(const CEditorDocument& document);
// The menu at the page point (x, y), the topmost when menus overlap; none on the bare page.
std::optional<size_t> MenuAt(const CEditorDocument& document, double x, double y);
// Paints the page white and draws the menus in order, the selected one outlined in `outline`
// (0x00BBGGRR).
void DrawPage(cairo_t* cr, const CEditorDocument& document, std::optional<size_t> selected, uint32_t outline);
