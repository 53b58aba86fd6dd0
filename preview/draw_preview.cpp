/*
 * Paints a scene's items as a stack of coloured bands with text and optional icon glyphs, and
 * gives the cairo context back with the caller's path and graphics state. The clip is set first,
 * and its extents decide which bands are measured and painted. One text object and, when needed,
 * one icon object serve all bands, so each gets its content through SetText before it is measured
 * and shown.
 */
#include <pango/pangocairo.h>

#include <cmath>
#include <memory>
#include <optional>

#include "model/helpers.h"
#include "preview/band_geometry.h"
#include "preview/preview_fonts.h"
#include "preview/preview_scene.h"
#include "preview/preview_text.h"
#include "torrelux/text.h"

namespace {

// Keeps the caller's path (and so its current point) aside while the preview draws, and puts
// it back afterwards; cairo_save does not cover the path.
class CPathKeeper {
 public:
  // The copy comes before cairo_new_path; otherwise the caller's path would become part of the
  // clip rectangle's path.
  explicit CPathKeeper(cairo_t* cr) : m_cr(cr), m_path(cairo_copy_path(cr)) { cairo_new_path(cr); }
  ~CPathKeeper() {
    cairo_new_path(m_cr);
    // A failed copy must still be destroyed, but appending it would put the context into an error
    // state.
    if (m_path->status == CAIRO_STATUS_SUCCESS) cairo_append_path(m_cr, m_path);
    cairo_path_destroy(m_path);
  }
  CPathKeeper(const CPathKeeper&) = delete;
  CPathKeeper& operator=(const CPathKeeper&) = delete;

 private:
  cairo_t* m_cr;
  cairo_path_t* m_path;
};

class CStateKeeper {
 public:
  explicit CStateKeeper(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
  ~CStateKeeper() { cairo_restore(m_cr); }
  CStateKeeper(const CStateKeeper&) = delete;
  CStateKeeper& operator=(const CStateKeeper&) = delete;

 private:
  cairo_t* m_cr;
};

// 96 dpi times the vertical device scale, so a scale of 2 gives 192; a result that is not finite
// or lies outside 1 to 1000000 falls back to 96.
int DeviceDpi(cairo_t* cr) {
  double sx = 1, sy = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
  const double dpi = 96 * sy;
  return std::isfinite(dpi) && dpi >= 1 && dpi <= 1e6 ? RoundToInt(dpi) : 96;
}

void SetColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void Fill(cairo_t* cr, const CPreviewRect& r) {
  cairo_rectangle(cr, static_cast<double>(r.left), static_cast<double>(r.top), static_cast<double>(r.right - r.left),
                  static_cast<double>(r.bottom - r.top));
  cairo_fill(cr);
}

// Rounds outward, so that partly covered pixels count as visible: a clip from 10.4 to 20.2 becomes
// 10 to 21.
CPreviewRect ClipExtents(cairo_t* cr) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  return {static_cast<int64_t>(std::floor(x1)), static_cast<int64_t>(std::floor(y1)),
          static_cast<int64_t>(std::ceil(x2)), static_cast<int64_t>(std::ceil(y2))};
}

bool AnyIcon(const CPreviewScene& scene) {
  for (const CPreviewItem& item : scene.items)
    if (item.HasIcon() && !item.glyph.empty()) return true;
  return false;
}

}  // namespace

void DrawPreview(cairo_t* cr, const RECT& rect, const CPreviewScene& scene) {
  if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS || scene.items.empty()) return;
  // Declared before the state keeper and so destroyed after it: the path is appended once the
  // caller's state is back.
  const CPathKeeper keepPath(cr);
  const CStateKeeper keepState(cr);
  // The rectangle is in the caller's user space, where cairo clips too; the clip is intersected
  // with the caller's own, so the preview never paints where the caller does not allow it.
  cairo_rectangle(cr, rect.left, rect.top, static_cast<double>(rect.right) - rect.left,
                  static_cast<double>(rect.bottom) - rect.top);
  cairo_clip(cr);
  const CPreviewRect visible = ClipExtents(cr);
  if (visible.IsEmpty()) return;

  const bool drawsIcons = AnyIcon(scene);
  if (drawsIcons) MakeFontFileKnown(pango_cairo_font_map_get_default(), torrelux::Utf16ToUtf8(scene.iconFile));
  const PreviewContext context = NewPreviewContext(cr);
  const int height = PreviewFontHeight(scene.fontSize, DeviceDpi(cr));
  const FontDescription textFont = PreviewTextFont(scene.font, height, scene.fontStyle);
  CPreviewText text(context.get(), textFont.get());
  std::optional<CPreviewText> icon;
  const FontDescription iconFont = PreviewIconFont(scene.iconFamily, height);
  if (drawsIcons) icon.emplace(context.get(), iconFont.get());

  // The sample fixes one inset for all bands, whatever their own text: a block height of 40 and a
  // sample height of 17 give 11.
  text.SetText(u"XYxy");
  const CBandSettings settings{rect, scene.blockHeight, scene.alignment, scene.iconOffset,
                               PreviewInset(scene.blockHeight, text.Height())};
  for (int index = 0; index < static_cast<int>(scene.items.size()); ++index) {
    // Bands outside the clip are not even measured; only the visible parts of the others are
    // handed to cairo, whose fixed-point coordinates end near 2^23.
    const CPreviewRect band = BandOf(settings, index).Intersection(visible);
    if (band.IsEmpty()) continue;
    const CPreviewItem& item = scene.items[index];
    text.SetText(item.text);
    // An icon without a glyph still takes up its room here; only its drawing is skipped below.
    const CBandGeometry g = LayOutBand(settings, index, text.Width(), text.Height(), item.HasIcon());
    SetColor(cr, item.block);
    Fill(cr, band);
    SetColor(cr, scene.text);
    // The position is not clipped, so text that begins left of the visible part is cut off there
    // instead of moving right.
    text.Show(cr, g.text.left, g.textTop, g.text.Intersection(visible));
    if (icon && item.HasIcon() && !item.glyph.empty() && g.icon.Intersects(visible)) {
      icon->SetText(item.glyph);
      int64_t x = 0, y = 0;
      // A glyph wider than its box starts left of it, 2 pixels for a width of 20 in a box of 16,
      // and the clip passed to Show is still the box.
      CentreIn(g.icon, icon->Width(), icon->Height(), x, y);
      icon->Show(cr, x, y, g.icon.Intersection(visible));
    }
  }
}
