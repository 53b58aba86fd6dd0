#include "preview/band_geometry.h"

#include <algorithm>

bool CPreviewRect::Intersects(const CPreviewRect& other) const {
  return !IsEmpty() && !other.IsEmpty() && left < other.right && other.left < right && top < other.bottom &&
         other.top < bottom;
}

CPreviewRect CPreviewRect::Intersection(const CPreviewRect& other) const {
  if (!Intersects(other)) return {};
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

int PreviewInset(int blockHeight, int sampleHeight) {
  return static_cast<int>((int64_t{blockHeight} - sampleHeight) / 2);
}

namespace {

// How far the band rectangle moves right so that icon, gap and text sit as the alignment says.
int64_t HorizontalShift(const CBandSettings& s, int64_t width, int64_t textWidth, int64_t iconWidth, bool hasIcon) {
  switch (s.alignment) {
    case 0:
      return s.inset;
    case 1:
      // The gap is left out of the centred width even without an icon, so such text sits half
      // the gap left of the centre.
      return (width - s.iconOffset - textWidth - iconWidth) / 2;
    case 2:
      return width - textWidth - s.inset - iconWidth - (hasIcon ? s.iconOffset : 0);
    default:
      return 0;
  }
}

}  // namespace

CPreviewRect BandOf(const CBandSettings& s, int index) {
  const int64_t top = s.rect.top + int64_t{index} * s.blockHeight;
  return {s.rect.left, top, s.rect.right, top + s.blockHeight};
}

CBandGeometry LayOutBand(const CBandSettings& s, int index, int textWidth, int textHeight, bool hasIcon) {
  const int64_t height = s.blockHeight;
  const int64_t iconWidth = hasIcon ? textHeight : 0;
  const int64_t dx = HorizontalShift(s, int64_t{s.rect.right} - s.rect.left, textWidth, iconWidth, hasIcon);

  CBandGeometry g;
  g.band = BandOf(s, index);
  const int64_t top = g.band.top;
  g.text = {g.band.left + dx, top, g.band.right + dx, top + height};
  if (hasIcon) g.text.left += iconWidth + s.iconOffset;
  g.textTop = top + (height - textHeight) / 2;
  if (hasIcon) {
    const int64_t iconTop = top + (height - iconWidth) / 2;
    g.icon = {g.text.left - iconWidth - s.iconOffset, iconTop, g.text.left - s.iconOffset, iconTop + iconWidth};
  }
  return g;
}

void CentreIn(const CPreviewRect& box, int width, int height, int64_t& x, int64_t& y) {
  x = box.left + (box.right - box.left - width) / 2;
  y = box.top + (box.bottom - box.top - height) / 2;
}
