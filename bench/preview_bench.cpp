// The design-time preview of the default menu against the least that drawing the same picture
// with pango costs: one repaint each, into the same 200 x 350 surface.
#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include "core/corvano_extension.h"
#include "icons/icon_tables.h"
#include "preview/preview_fonts.h"
#include "torrelux/text.h"

namespace {

constexpr int kWidth = 200, kHeight = 350;
const std::u16string kFontAwesomeFolder = TORRELUX_SOURCE_DIR u"/node_modules/font-awesome/fonts/";
const std::string kFontAwesomeFile = TORRELUX_SOURCE_DIR "/node_modules/font-awesome/fonts/fontawesome-webfont.ttf";

// The surface must stay declared above the context, since members are initialised in declaration
// order and cairo_create needs it.
struct CTarget {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  ~CTarget() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

void SetColor(cairo_t* cr, COLORREF c) { cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0); }

// The size is absolute, so 16 * PANGO_SCALE means 16 device units whatever the font map's
// resolution. The layout keeps its own copy of the description, which is why it can be freed here;
// the caller owns the layout and must unref it.
PangoLayout* NewLayout(cairo_t* cr, const char* family) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string(family);
  pango_font_description_set_absolute_size(font, 16 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  return layout;
}

void BM_Draw(benchmark::State& state) {
  CTarget target;
  CCorvanoExtension menu;
  menu.SetFontLibraryFolder(u"", kFontAwesomeFolder.c_str());
  const RECT rect{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    menu.Draw(target.cr, &rect);
    cairo_surface_flush(target.surface);
  }
}
BENCHMARK(BM_Draw);

// The same bands, labels and glyphs: two layouts per repaint, no clipping, no state kept aside.
void BM_PlainPangoLoop(benchmark::State& state) {
  CTarget target;
  // The layouts from NewLayout use this same default font map, so the file is handed to it before
  // the loop asks for the family by name.
  MakeFontFileKnown(pango_cairo_font_map_get_default(), kFontAwesomeFile);
  CCorvanoExtension menu;
  // Converted before the timed loop and indexed like m_MenuItems, so a repaint pays for layout and
  // drawing only.
  std::vector<std::string> texts, glyphs;
  for (const CMenuItem& item : menu.m_MenuItems) {
    texts.push_back(torrelux::Utf16ToUtf8(item.m_strText));
    glyphs.push_back(torrelux::Utf16ToUtf8(GetFontAwesomeGlyph(item.m_strIcon)));
  }
  for (auto _ : state) {
    cairo_t* cr = target.cr;
    PangoLayout* text = NewLayout(cr, "Arial");
    PangoLayout* icon = NewLayout(cr, "FontAwesome");
    for (int i = 0; i < menu.m_MenuItems.GetSize(); ++i) {
      SetColor(cr, menu.m_MenuItems[i].m_clrBlock);
      cairo_rectangle(cr, 0, 50 * i, kWidth, 50);
      cairo_fill(cr);
      SetColor(cr, menu.m_clrText);
      int w = 0, h = 0;
      pango_layout_set_text(text, texts[i].c_str(), -1);
      pango_layout_get_pixel_size(text, &w, &h);
      // Icon box (h wide) and label are centred as one run: with w = 60 and h = 18 the box starts
      // at 61 and the label at 79, ending at 139.
      cairo_move_to(cr, (kWidth - w + h) / 2, 50 * i + (50 - h) / 2);
      pango_cairo_show_layout(cr, text);
      int gw = 0, gh = 0;
      pango_layout_set_text(icon, glyphs[i].c_str(), -1);
      pango_layout_get_pixel_size(icon, &gw, &gh);
      // The glyph is centred in that box: a gw of 14 moves it from 61 to 63.
      cairo_move_to(cr, (kWidth - w - h) / 2 + (h - gw) / 2, 50 * i + (50 - gh) / 2);
      pango_cairo_show_layout(cr, icon);
    }
    g_object_unref(icon);
    g_object_unref(text);
    // Flushed inside the loop, as in BM_Draw, so both timings include any pending drawing.
    cairo_surface_flush(target.surface);
  }
}
BENCHMARK(BM_PlainPangoLoop);

}  // namespace
