// CPreviewText: one line of text in one font, measured and drawn with pango. The preview keeps
// one for the item texts and one for the icon glyphs and changes only their text per item.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <memory>
#include <string>

#include "preview/band_geometry.h"

struct CPangoContextUnref {
  void operator()(PangoContext* context) const { g_object_unref(context); }
};
using PreviewContext = std::unique_ptr<PangoContext, CPangoContextUnref>;

// A pango context for drawing on `cr` the way the preview draws: antialiased glyphs at their
// natural (unhinted) widths.
PreviewContext NewPreviewContext(cairo_t* cr);

class CPreviewText {
 public:
  CPreviewText(PangoContext* context, const PangoFontDescription* font);

  // Lays `text` out on one line: line breaks do not break it, and "&" is an ordinary character.
  void SetText(const std::u16string& text);
  // The laid-out line's logical size in whole pixels.
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // Draws the line with its top-left corner at (x, y) in the current source, clipped to `clip`.
  void Show(cairo_t* cr, int64_t x, int64_t y, const CPreviewRect& clip) const;
  // The family of the font that pango chose for the first run ("" without text), which shows
  // whether the requested font was found or replaced.
  std::string UsedFamily() const;

 private:
  struct CUnref {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
  };
  std::unique_ptr<PangoLayout, CUnref> m_layout;
  int m_width = 0;
  int m_height = 0;
};
