#include "controls/icon_item_geometry.h"

#include "framework/dpi_scale.h"

using torrelux::Scaled;

CIconItemGeometry IconItemGeometry(int dpi) {
  // 12 points in pixels, rounded half up: 16 at 96 dpi.
  const int em = (12 * dpi + 36) / 72;
  return CIconItemGeometry{Scaled(24, dpi), Scaled(2, dpi), Scaled(18, dpi), Scaled(24, dpi), em};
}
