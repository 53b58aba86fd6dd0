#include "host/label_width.h"

#include <cairo.h>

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
// Wide enough for any label of a sensible size; wider labels count as this wide.
constexpr int kFirstWidth = 1024;
constexpr int kMaxWidth = 16384;
// The rows drawn around the middle of the band, where the text line is.
constexpr int kMaxRows = 256;

class LabelDrawing {
 public:
  LabelDrawing(const ExtensionModule& module, const CMenuSettings& record, int index)
      : m_object(module.CreateObject()), m_record(record) {
    // The item alone, black on white, so that every pixel that is not white is the label's.
    CMenuItem item = record.m_MenuItems[index];
    item.m_Children.RemoveAll();
    item.m_clrBlock = kWhite;
    m_record.m_MenuItems.RemoveAll();
    m_record.m_MenuItems.Add(item);
    m_record.m_clrText = kBlack;
  }

  // The rightmost column with ink when the item is drawn `width` pixels wide with `alignment`
  // (0 left, 1 centre); nothing when nothing is drawn.
  std::optional<int> RightmostInk(int alignment, int width) {
    m_record.m_nAlignment = alignment;
    WriteRecord(*m_object, m_record);
    const int height = m_record.m_nBlockHeight;
    const int rows = std::min(height, kMaxRows);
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

  bool HasIcon() const { return !m_record.m_MenuItems[0].m_strIcon.empty(); }

 private:
  ExtensionModule::Object m_object;
  CMenuSettings m_record;
};

}  // namespace

std::optional<int> LabelWidth(const ExtensionModule& module, const CMenuSettings& record, int index) {
  if (torrelux::Trim(record.m_MenuItems[index].m_strText).empty() || record.m_nBlockHeight <= 0) return std::nullopt;
  LabelDrawing drawing(module, record, index);
  int width = kFirstWidth;
  std::optional<int> left = drawing.RightmostInk(0, width);
  // The centred drawings need room for the whole label: widen until the left-aligned one ends
  // in the first half.
  while (left && *left >= width / 2 && width < kMaxWidth) {
    width *= 2;
    left = drawing.RightmostInk(0, width);
  }
  if (!left) return std::nullopt;
  if (*left >= width / 2) return width;
  const std::optional<int> centred = drawing.RightmostInk(1, width);
  const std::optional<int> centredWider = drawing.RightmostInk(1, width + 1);
  if (!centred || !centredWider) return std::nullopt;
  const int shifts = (*centred - *left) + (*centredWider - *left);
  return width - shifts - (drawing.HasIcon() ? 0 : record.m_nIconOffset);
}
