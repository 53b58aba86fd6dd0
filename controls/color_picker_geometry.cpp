/*
 * Sizes the face from the arrow's larger side, then places the swatch left of it.
 */
#include "controls/color_picker_geometry.h"

#include <algorithm>

CPickerGeometry PickerGeometry(const CPickerMetrics& m, int presentWidth) {
  const int arrowWidth = std::max(5 * m.edgeX, m.thumbX);
  const int arrowHeight = std::max(5 * m.edgeY, m.thumbY);
  const int s = std::max(arrowWidth, arrowHeight);
  CPickerGeometry g{};
  g.width = std::max(presentWidth, 2 * (s + m.edgeX));
  g.height = s + 2 * m.edgeY;
  // With edges 2, thumbs 16 and width 60, the arrow spans x 42 to 58, the swatch 3 to 41.
  g.arrow = RECT{g.width - s - m.edgeX, m.edgeY, g.width - m.edgeX, g.height - m.edgeY};
  g.swatch = RECT{3, 3, g.width - 3 - (g.arrow.right - g.arrow.left), g.height - 3 + 1};
  return g;
}
