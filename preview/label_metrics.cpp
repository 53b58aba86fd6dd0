#include "preview/label_metrics.h"

#include <cairo.h>

#include "preview/band_geometry.h"
#include "preview/preview_fonts.h"
#include "preview/preview_text.h"
#include "torrelux/text.h"

namespace {

// Draw's pixels per inch on an image surface without a device scale.
constexpr int kImageDpi = 96;

struct CSurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

}  // namespace

// The pango context of a drawing on an image, so that the text is laid out as Draw lays it out.
struct CLabelMetrics::CLayout {
  explicit CLayout(const CMenuSettings& settings)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)),
        cr(cairo_create(surface.get())),
        context(NewPreviewContext(cr.get())),
        font(PreviewTextFont(settings.m_strFont, PreviewFontHeight(settings.m_nFontSize, kImageDpi),
                             settings.m_nFontStyle)),
        text(context.get(), font.get()) {
    text.SetText(u"XYxy");
    band = {RECT{0, 0, 0, settings.m_nBlockHeight}, settings.m_nBlockHeight, 0, settings.m_nIconOffset,
            PreviewInset(settings.m_nBlockHeight, text.Height())};
  }

  std::unique_ptr<cairo_surface_t, CSurfaceDeleter> surface;
  std::unique_ptr<cairo_t, CContextDeleter> cr;
  PreviewContext context;
  FontDescription font;
  CPreviewText text;
  CBandSettings band;
};

CLabelMetrics::CLabelMetrics(const CMenuSettings& settings) : m_layout(std::make_unique<CLayout>(settings)) {}

CLabelMetrics::~CLabelMetrics() = default;

std::optional<int> CLabelMetrics::Width(const std::u16string& text, bool hasIcon) {
  CLayout& layout = *m_layout;
  if (layout.band.blockHeight <= 0 || torrelux::Trim(text).empty()) return std::nullopt;
  layout.text.SetText(text);
  // Left-aligned in a band of no width, the text starts where the inset, the icon box and the
  // gap end; it needs the inset again after its end.
  const CBandGeometry g = LayOutBand(layout.band, 0, layout.text.Width(), layout.text.Height(), hasIcon);
  return static_cast<int>(g.text.left + layout.text.Width() + layout.band.inset);
}
