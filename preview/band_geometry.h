// Where the preview puts each band, its text and its icon: pure arithmetic on the settings and
// the measured text sizes, kept apart from the drawing so that it can be checked exactly.
#pragma once

#include <cstdint>

#include "torrelux/types.h"

// A rectangle in the drawing's pixels, left and top inclusive. 64-bit, so that extreme settings
// (a huge block height, many items) cannot overflow.
struct CPreviewRect {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Intersects(const CPreviewRect& other) const;
  // The common part; empty when there is none.
  CPreviewRect Intersection(const CPreviewRect& other) const;
  bool operator==(const CPreviewRect&) const = default;
};

// The settings that place the bands. `inset` is PreviewInset's result.
struct CBandSettings {
  RECT rect;
  int blockHeight = 0;
  int alignment = 0;  // 0 left, 1 centre, 2 right, anything else: flush with the left edge
  int iconOffset = 0;
  int inset = 0;
};

struct CBandGeometry {
  CPreviewRect band;     // filled with the item's colour
  CPreviewRect text;     // the text starts at its left edge and is clipped to it
  int64_t textTop = 0;   // top of the text line, centred vertically in the band
  CPreviewRect icon;     // the square icon box; empty when the item has no icon
};

// The horizontal inset of left- and right-aligned text: half of what the block height leaves
// beside the height of a sample text, rounded toward zero. Negative when the text is higher.
int PreviewInset(int blockHeight, int sampleHeight);

// The rectangle of band `index` (from 0, counted from the top of the rectangle).
CPreviewRect BandOf(const CBandSettings& settings, int index);

// Band `index` (from 0, counted from the top of the rectangle) for an item whose text measures
// textWidth x textHeight. An item with an icon gets a square box as high as its text, left of
// the text and iconOffset pixels away from it. Bands below the rectangle are placed all the same.
CBandGeometry LayOutBand(const CBandSettings& settings, int index, int textWidth, int textHeight, bool hasIcon);

// The top-left corner that centres a width x height box in `box`, rounding toward zero.
void CentreIn(const CPreviewRect& box, int width, int height, int64_t& x, int64_t& y);
