/*
 * Wraps a pango layout so that one object can measure and draw many texts. The context from
 * NewPreviewContext fixes the rendering options, the constructor fixes the font, and SetText must
 * come before the size or Show means anything.
 */
#include "preview/preview_text.h"

#include <pango/pangocairo.h>

#include "preview/preview_fonts.h"
#include "torrelux/text.h"

PreviewContext NewPreviewContext(cairo_t* cr) {
  PreviewContext context(pango_cairo_create_context(cr));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context.get(), options);
  // The context holds its own copy of the options, so these can go.
  cairo_font_options_destroy(options);
  return context;
}

CPreviewText::CPreviewText(PangoContext* context, const PangoFontDescription* font)
    : m_layout(pango_layout_new(context)) {
  pango_layout_set_font_description(m_layout.get(), font);
  pango_layout_set_single_paragraph_mode(m_layout.get(), TRUE);
}

void CPreviewText::SetText(const std::u16string& text) {
  const std::string utf8 = torrelux::Utf16ToUtf8(text);
  pango_layout_set_text(m_layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  // Measured once per text; Width and Height only read the stored result.
  pango_layout_get_pixel_size(m_layout.get(), &m_width, &m_height);
}

void CPreviewText::Show(cairo_t* cr, int64_t x, int64_t y, const CPreviewRect& clip) const {
  if (clip.IsEmpty()) return;
  cairo_save(cr);
  // cairo_clip takes in the whole current path, so the caller must not have one pending.
  cairo_rectangle(cr, static_cast<double>(clip.left), static_cast<double>(clip.top),
                  static_cast<double>(clip.right - clip.left), static_cast<double>(clip.bottom - clip.top));
  cairo_clip(cr);
  cairo_move_to(cr, static_cast<double>(x), static_cast<double>(y));
  pango_cairo_show_layout(cr, m_layout.get());
  // cairo_save does not cover the path, so the current point would outlive the restore.
  cairo_new_path(cr);
  cairo_restore(cr);
}

std::string CPreviewText::UsedFamily() const {
  PangoLayoutLine* line = pango_layout_get_line_readonly(m_layout.get(), 0);
  // An empty text has a line but no runs.
  if (!line || !line->runs) return {};
  const auto* run = static_cast<const PangoGlyphItem*>(line->runs->data);
  FontDescription used(pango_font_describe(run->item->analysis.font));
  const char* family = pango_font_description_get_family(used.get());
  return family ? family : "";
}
