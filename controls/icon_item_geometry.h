// Where an entry of the icon list draws its glyph and its name, at a given resolution.
#pragma once

struct CIconItemGeometry {
  int itemHeight;  // 24 scaled
  int glyphLeft;   // the glyph box: 2 scaled from the item's left edge,
  int glyphWidth;  // 18 scaled wide, the item's height high
  int textLeft;    // the name: 24 scaled from the item's left edge
  int glyphEm;     // the glyph's em height in pixels: 12 points at the resolution
};

CIconItemGeometry IconItemGeometry(int dpi);
