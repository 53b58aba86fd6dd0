#include "hosting/label_width.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "hosting/menu_record.h"
#include "torrelux/text.h"

// The preview places a label by its measured sizes only: left-aligned, its text starts at the
// inset P plus the icon box w and the icon offset o; right-aligned in a width X, its text ends
// at X - P; centred, it starts at (X - o - t - w) / 2 (rounded toward zero) plus w + o, t the
// text's width. The right edge of the text's ink lies the same distance r left of the text's
// end in every drawing, so the distance between the ink edges of one left-aligned and one
// right-aligned drawing gives 2P + w + o + t exactly. Right-aligned, ink that reaches more than
// P past the text's end is cut off at the picture's edge; where the inset may be that narrow
// (a block lower than the text line) or the ink reaches the edge, two centred drawings (widths
// X and X + 1, which together undo the rounding) stand in for the right-aligned one.
//
// The preview stacks the top-level items in bands of the block height, so one drawing of many
// items measures them all: each label is read from the rows of its own band, only those around
// the text line. An icon box higher than its band (text higher than the block) reaches into
// the bands beside it, so such labels are drawn with blank bands between them.

namespace {

struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0x000000;
// The record's alignments.
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;
// Most labels fit in half the first width; wider ones are drawn again wider, up to the last,
// and wider labels still count as that wide.
constexpr int kFirstWidth = 512;
constexpr int kMaxWidth = 16384;
constexpr int kMaxRows = 1024;
// One picture holds at most this many pixels (1 MiB), so that it stays in the processor's cache
// while it is painted, drawn and read; and no more rows than cairo allows.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 18;
constexpr int64_t kMaxPictureRows = 32767;

// The rows around the text line: twice the font's em height, and never more than kMaxRows.
int64_t TextLineRows(const CMenuSettings& record) {
  return std::clamp<int64_t>(int64_t{record.m_nFontSize} * 8 / 3 + 8, 8, kMaxRows);
}

// The rows read of each band: those around its middle, and never more than the band.
int TextRows(const CMenuSettings& record) {
  return static_cast<int>(std::min<int64_t>(record.m_nBlockHeight, TextLineRows(record)));
}

// How many bands apart two labels are drawn: 1 when their bands hold all they draw, more when
// an icon box as high as the text line may reach past its band.
int BandStride(const CMenuSettings& record, bool icons) {
  const int64_t height = record.m_nBlockHeight;
  const int64_t textRows = TextLineRows(record);
  if (!icons || height >= textRows) return 1;
  const int64_t reach = (textRows - height) / 2 + 2;
  return static_cast<int>(1 + (reach + height - 1) / height);
}

// The rightmost column left of `width` that is not white in one row, from the right in blocks
// of eight pixels, most of a row being white.
std::optional<int> RightmostInkInRow(const uint32_t* row, int from, int width) {
  int x = width;
  for (; x - 8 >= from; x -= 8) {
    uint32_t ink = 0;
    for (int i = 1; i <= 8; ++i) ink |= ~row[x - i] & 0xFFFFFF;
    if (ink) break;
  }
  for (int end = std::max(from, x - 8); x > end;)
    if ((row[--x] & 0xFFFFFF) != 0xFFFFFF) return x;
  return std::nullopt;
}

// The rightmost column left of `width` that is not white in `rows` rows from `top`.
std::optional<int> RightmostInkIn(const unsigned char* data, int stride, int64_t top, int rows, int width) {
  std::optional<int> rightmost;
  for (int y = 0; y < rows; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(top + y) * stride);
    if (const std::optional<int> ink = RightmostInkInRow(row, rightmost.value_or(-1) + 1, width)) rightmost = ink;
  }
  return rightmost;
}

// The settings without their items, which may be many and are not drawn.
CMenuSettings SettingsWithoutItems(const CMenuSettings& settings) {
  CMenuSettings copy;
  copy.m_nID = settings.m_nID;
  copy.m_strFont = settings.m_strFont;
  copy.m_nFontSize = settings.m_nFontSize;
  copy.m_nFontStyle = settings.m_nFontStyle;
  copy.m_nAlignment = settings.m_nAlignment;
  copy.m_nBlockHeight = settings.m_nBlockHeight;
  copy.m_strPerspective = settings.m_strPerspective;
  copy.m_clrText = settings.m_clrText;
  copy.m_clrTextHover = settings.m_clrTextHover;
  copy.m_nDuration = settings.m_nDuration;
  copy.m_nEasing = settings.m_nEasing;
  copy.m_nIconOffset = settings.m_nIconOffset;
  copy.m_nAngleIncrement = settings.m_nAngleIncrement;
  copy.m_BreakpointData = settings.m_BreakpointData;
  copy.m_strIconFont = settings.m_strIconFont;
  copy.m_bInlineSVG = settings.m_bInlineSVG;
  return copy;
}

}  // namespace

CLabelMeasure::CLabelMeasure(const ExtensionModule& module, const CMenuSettings& settings)
    : m_object(module.CreateObject()), m_record(SettingsWithoutItems(settings)) {
  // Black text on white blocks, so that every pixel that is not white belongs to a label.
  m_record.m_clrText = kBlack;
}

void CLabelMeasure::PictureDeleter::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

cairo_surface_t* CLabelMeasure::Picture(int width, int rows) {
  cairo_surface_t* picture = m_picture.get();
  if (!picture || cairo_image_surface_get_width(picture) < width || cairo_image_surface_get_height(picture) < rows) {
    const int wider = picture ? std::max(width, cairo_image_surface_get_width(picture)) : width;
    const int higher = picture ? std::max(rows, cairo_image_surface_get_height(picture)) : rows;
    m_picture.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, wider, higher));
  }
  return m_picture.get();
}

void CLabelMeasure::DrawBatch(const std::vector<const Label*>& labels, size_t first, size_t count, int alignment,
                              int width, std::vector<std::optional<int>>& ink) {
  const int height = m_record.m_nBlockHeight;
  const int rows = TextRows(m_record);
  const int stride = BandStride(m_record, !labels[first]->icon.empty());
  // Label k stands in band k * stride; the others are blank.
  m_record.m_MenuItems.RemoveAll();
  for (size_t k = 0; k < count; ++k) {
    if (k > 0)
      for (int blank = 1; blank < stride; ++blank) m_record.m_MenuItems.Add(CMenuItem());
    CMenuItem item;
    item.m_strText = labels[first + k]->text;
    item.m_strIcon = labels[first + k]->icon;
    item.m_clrBlock = kWhite;
    m_record.m_MenuItems.Add(item);
  }
  m_record.m_nAlignment = alignment;
  WriteRecord(*m_object, m_record);
  // The picture's row 0 is the first row read of band 0.
  const int64_t pitch = int64_t{height} * stride;
  const int top = -(height - rows) / 2;
  const int64_t pictureRows = static_cast<int64_t>(count - 1) * pitch + rows;
  const RECT rect{0, top, width, static_cast<int32_t>(top + int64_t{height} * m_record.m_MenuItems.GetSize())};
  m_object->Move(&rect);
  cairo_surface_t* surface = Picture(width, static_cast<int>(pictureRows));
  {
    // Only the rows read are drawn, each label's own.
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface));
    if (pitch == rows) {
      cairo_rectangle(cr.get(), 0, 0, width, static_cast<double>(pictureRows));
    } else {
      for (size_t k = 0; k < count; ++k) cairo_rectangle(cr.get(), 0, static_cast<double>(k * pitch), width, rows);
    }
    cairo_clip(cr.get());
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    m_object->Draw(cr.get(), &rect);
  }
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int bytesPerRow = cairo_image_surface_get_stride(surface);
  for (size_t k = 0; k < count; ++k)
    ink[first + k] =
        data ? RightmostInkIn(data, bytesPerRow, static_cast<int64_t>(k) * pitch, rows, width) : std::nullopt;
}

std::vector<std::optional<int>> CLabelMeasure::RightmostInk(const std::vector<const Label*>& labels, int alignment,
                                                            int width) {
  std::vector<std::optional<int>> ink(labels.size());
  if (labels.empty()) return ink;
  const int64_t rows = TextRows(m_record);
  const int64_t pitch = int64_t{m_record.m_nBlockHeight} * BandStride(m_record, !labels[0]->icon.empty());
  const int64_t maxRows = std::clamp<int64_t>(kMaxPicturePixels / width, rows, kMaxPictureRows);
  const size_t perPicture = static_cast<size_t>(1 + (maxRows - rows) / pitch);
  for (size_t first = 0; first < labels.size(); first += perPicture)
    DrawBatch(labels, first, std::min(perPicture, labels.size() - first), alignment, width, ink);
  return ink;
}

void CLabelMeasure::MeasureGroup(const std::vector<const Label*>& labels, std::vector<std::optional<int>>& widths) {
  // A block as high as the text line rows leaves an inset wider than any ink reaches past its text.
  const bool rightAligned = m_record.m_nBlockHeight >= TextLineRows(m_record);
  std::vector<size_t> pending(labels.size());
  for (size_t i = 0; i < pending.size(); ++i) pending[i] = i;
  for (int width = kFirstWidth; !pending.empty(); width *= 2) {
    std::vector<const Label*> drawn;
    for (size_t i : pending) drawn.push_back(labels[i]);
    const std::vector<std::optional<int>> left = RightmostInk(drawn, kLeft, width);
    // The other drawings need room for the whole label: those whose left-aligned drawing ends
    // in the second half are drawn again twice as wide.
    std::vector<size_t> wider, fitting;
    std::vector<int> fittingLeft;
    for (size_t k = 0; k < pending.size(); ++k) {
      if (!left[k]) continue;
      if (*left[k] < width / 2) {
        fitting.push_back(pending[k]);
        fittingLeft.push_back(*left[k]);
      } else if (width < kMaxWidth) {
        wider.push_back(pending[k]);
      } else {
        widths[pending[k]] = width;
      }
    }
    std::vector<size_t> centred;
    std::vector<int> centredLeft;
    std::vector<std::optional<int>> right(fitting.size());
    if (rightAligned) {
      drawn.clear();
      for (size_t i : fitting) drawn.push_back(labels[i]);
      right = RightmostInk(drawn, kRight, width);
    }
    for (size_t k = 0; k < fitting.size(); ++k) {
      if (right[k] && *right[k] < width - 1) {
        widths[fitting[k]] = fittingLeft[k] + width - *right[k];
      } else {
        centred.push_back(fitting[k]);
        centredLeft.push_back(fittingLeft[k]);
      }
    }
    MeasureCentred(labels, centred, centredLeft, width, widths);
    pending = std::move(wider);
  }
}

void CLabelMeasure::MeasureCentred(const std::vector<const Label*>& labels, const std::vector<size_t>& centred,
                                   const std::vector<int>& centredLeft, int width,
                                   std::vector<std::optional<int>>& widths) {
  // Centred, a label needs no more than twice its left-aligned width plus the insets, so the
  // centred drawings are only as wide as the labels in them need, in steps of a sixteenth.
  std::map<int, std::vector<size_t>> byWidth;
  const int step = width / 16;
  const int64_t margin = TextLineRows(m_record) + 16;
  for (size_t k = 0; k < centred.size(); ++k) {
    const int64_t needed = (int64_t{2} * centredLeft[k] + margin) / step * step + step;
    byWidth[static_cast<int>(std::min<int64_t>(width, needed))].push_back(k);
  }
  std::vector<const Label*> drawn;
  for (const auto& [centredWidth, members] : byWidth) {
    drawn.clear();
    for (size_t k : members) drawn.push_back(labels[centred[k]]);
    const std::vector<std::optional<int>> middle = RightmostInk(drawn, kCentre, centredWidth);
    const std::vector<std::optional<int>> middleWider = RightmostInk(drawn, kCentre, centredWidth + 1);
    for (size_t m = 0; m < members.size(); ++m) {
      if (!middle[m] || !middleWider[m]) continue;
      const int leftInk = centredLeft[members[m]];
      const int shifts = (*middle[m] - leftInk) + (*middleWider[m] - leftInk);
      widths[centred[members[m]]] = centredWidth - shifts - (drawn[m]->icon.empty() ? m_record.m_nIconOffset : 0);
    }
  }
}

std::vector<std::optional<int>> CLabelMeasure::Widths(const std::vector<const CMenuItem*>& items) {
  std::vector<std::optional<int>> widths(items.size());
  if (m_record.m_nBlockHeight <= 0) return widths;
  // Each distinct label once, those with an icon apart from those without: the icon font is
  // loaded only for a drawing with icons.
  std::map<std::pair<std::u16string, std::u16string>, size_t> index;
  std::vector<Label> distinct;
  std::vector<size_t> labelOf(items.size(), SIZE_MAX);
  for (size_t i = 0; i < items.size(); ++i) {
    if (torrelux::Trim(items[i]->m_strText).empty()) continue;
    const auto [at, added] = index.try_emplace({items[i]->m_strText, items[i]->m_strIcon}, distinct.size());
    if (added) distinct.push_back({items[i]->m_strText, items[i]->m_strIcon});
    labelOf[i] = at->second;
  }
  std::vector<std::optional<int>> distinctWidths(distinct.size());
  for (const bool icons : {false, true}) {
    std::vector<const Label*> group;
    std::vector<size_t> at;
    for (size_t i = 0; i < distinct.size(); ++i)
      if (distinct[i].icon.empty() != icons) {
        group.push_back(&distinct[i]);
        at.push_back(i);
      }
    std::vector<std::optional<int>> groupWidths(group.size());
    MeasureGroup(group, groupWidths);
    for (size_t k = 0; k < group.size(); ++k) distinctWidths[at[k]] = groupWidths[k];
  }
  for (size_t i = 0; i < items.size(); ++i)
    if (labelOf[i] != SIZE_MAX) widths[i] = distinctWidths[labelOf[i]];
  return widths;
}
