/*
 * Measures, hit-tests and draws the page, all from the menu rectangles of the document. Those
 * rectangles exclude the margin, so each function accounts for kPageMargin itself and the three
 * must stay in agreement.
 */
#include "window/page_picture.h"

#include <algorithm>

namespace {

// Right and bottom edges are excluded, so menus that touch never both claim a point.
bool Contains(const RECT& rect, double x, double y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

void SetColour(cairo_t* cr, uint32_t colour) {
  cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

}  // namespace

CPageSize PageExtent(const CEditorDocument& document) {
  // Starting from zero, an empty document still yields a 32 by 32 page.
  CPageSize size{0, 0};
  for (size_t i = 0; i < document.MenuCount(); ++i) {
    size.width = std::max(size.width, document.Menu(i).rect.right);
    size.height = std::max(size.height, document.Menu(i).rect.bottom);
  }
  return {size.width + 2 * kPageMargin, size.height + 2 * kPageMargin};
}

std::optional<size_t> MenuAt(const CEditorDocument& document, double x, double y) {
  // Runs backwards because later menus are drawn on top; testing before the decrement keeps the
  // unsigned index from wrapping at zero.
  for (size_t i = document.MenuCount(); i-- > 0;)
    if (Contains(document.Menu(i).rect, x - kPageMargin, y - kPageMargin)) return i;
  return std::nullopt;
}

void DrawPage(cairo_t* cr, const CEditorDocument& document, std::optional<size_t> selected, uint32_t outline) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_translate(cr, kPageMargin, kPageMargin);
  for (size_t i = 0; i < document.MenuCount(); ++i) {
    RECT rect = document.Menu(i).rect;
    // Undoes whatever state an object's Draw leaves in the context.
    cairo_save(cr);
    document.Object(i).Draw(cr, &rect);
    cairo_restore(cr);
  }
  if (selected && *selected < document.MenuCount()) {
    const RECT& rect = document.Menu(*selected).rect;
    SetColour(cr, outline);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, rect.left - 2, rect.top - 2, rect.right - rect.left + 4, rect.bottom - rect.top + 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}
