// The face of a colour picker: its size from the platform's metrics, where its drop-down
// arrow and its swatch go.
#pragma once

#include "torrelux/types.h"

// The metrics the picker is sized by: the 3D edge's width and height, the width of a horizontal
// scroll bar's thumb and the height of a vertical one's.
struct CPickerMetrics {
  int edgeX;
  int edgeY;
  int thumbX;
  int thumbY;
};

struct CPickerGeometry {
  int width;
  int height;
  RECT arrow;   // the drop-down arrow, in the face's coordinates
  RECT swatch;  // the colour swatch
};

// With s the larger of the arrow's width (5 edge widths, at least a thumb) and height: the face
// is at least 2 x (s + edge width) wide (else `presentWidth`) and s + 2 edge heights high; the
// arrow is s wide at the right end inside the edges; the swatch is the face less 3 pixels on each
// side and the arrow, 1 pixel lower at the bottom.
CPickerGeometry PickerGeometry(const CPickerMetrics& metrics, int presentWidth);
