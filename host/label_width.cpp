#include "host/label_width.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

#include "host/menu_record.h"
#include "torrelux/text.h"

// The preview places a label by its measured sizes only: left-aligned, its text starts at the
// inset P plus the icon box w and the icon offset o; centred in a width X, it starts at
// (X - o - t - w) / 2 (rounded toward zero) plus w + o, t the text's width. The right edge of
// the text's ink lies the same distance r left of the text's end in every drawing, so the
// distances between the ink edges of one left-aligned and two centred drawings (widths X and
// X + 1, which together undo the rounding) give 2P + w + o + t exactly.

namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
// Most labels fit in half the first width; wider ones are drawn again wider, up to the last,
// and wider labels still count as that wide.
constexpr int kFirstWidth = 512;
constexpr int kMaxWidth = 16384;
constexpr int kMaxRows = 1024;

}  // namespace

CLabelMeasure::CLabelMeasure(const ExtensionModule& module, const CMenuSettings& settings)
    : m_object(module.CreateObject()), m_record(settings) {
  // One item at a time, black text on white, so that every pixel that is not white belongs to
  // the item's label.
  m_record.m_MenuItems.RemoveAll();
  m_record.m_MenuItems.Add(CMenuItem());
  m_record.m_clrText = kBlack;
}

std::optional<int> CLabelMeasure::RightmostInk(int alignment, int width) {
  m_record.m_nAlignment = alignment;
  WriteRecord(*m_object, m_record);
  // Only the rows around the middle of the band, where the text line is: twice the font's em
  // height, and never more than kMaxRows.
  const int height = m_record.m_nBlockHeight;
  const int64_t textRows = std::clamp<int64_t>(int64_t{m_record.m_nFontSize} * 8 / 3 + 8, 8, kMaxRows);
  const int rows = static_cast<int>(std::min<int64_t>(height, textRows));
  const int top = -(height - rows) / 2;
  const RECT rect{0, top, width, top + height};
  m_object->Move(&rect);
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, rows));
  {
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    m_object->Draw(cr.get(), &rect);
  }
  cairo_surface_flush(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  if (!data) return std::nullopt;
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::optional<int> rightmost;
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = width - 1; x > rightmost.value_or(-1); --x)
      if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
        rightmost = x;
        break;
      }
  }
  return rightmost;
}

std::optional<int> CLabelMeasure::Width(const CMenuItem& item) {
  if (torrelux::Trim(item.m_strText).empty() || m_record.m_nBlockHeight <= 0) return std::nullopt;
  CMenuItem& drawn = m_record.m_MenuItems[0];
  drawn.m_strText = item.m_strText;
  drawn.m_strIcon = item.m_strIcon;
  drawn.m_clrBlock = kWhite;
  int width = kFirstWidth;
  std::optional<int> left = RightmostInk(0, width);
  // The centred drawings need room for the whole label: widen until the left-aligned one ends
  // in the first half.
  while (left && *left >= width / 2 && width < kMaxWidth) {
    width *= 2;
    left = RightmostInk(0, width);
  }
  if (!left) return std::nullopt;
  if (*left >= width / 2) return width;
  const std::optional<int> centred = RightmostInk(1, width);
  const std::optional<int> centredWider = RightmostInk(1, width + 1);
  if (!centred || !centredWider) return std::nullopt;
  const int shifts = (*centred - *left) + (*centredWider - *left);
  return width - shifts - (drawn.m_strIcon.empty() ? m_record.m_nIconOffset : 0);
}
