// Glyph outlines from font files, as ordered point lists in whole pixels with y pointing down:
// the form the inline SVG icons are written from.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Point types. The low bits give the kind; kPathCloseFlag on a line or Bezier point ends its
// figure. kPathDashMode and kPathMarker may be set by other producers; the writers ignore them.
enum EPathPointType : uint8_t {
  kPathStart = 0x00,
  kPathLine = 0x01,
  kPathBezier = 0x03,
  kPathDashMode = 0x10,
  kPathMarker = 0x20,
  kPathCloseFlag = 0x80,
};

// One point of an outline. A cubic segment is three consecutive kPathBezier points: two
// control points, then the end point.
struct CPathPoint {
  int x = 0;
  int y = 0;
  uint8_t type = kPathStart;
  bool operator==(const CPathPoint&) const = default;
};

using CGlyphOutline = std::vector<CPathPoint>;

// The smallest and largest coordinates among an outline's points.
struct CPathBounds {
  int minX = 0;
  int minY = 0;
  int maxX = 0;
  int maxY = 0;
  bool operator==(const CPathBounds&) const = default;
};

struct CFaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using CFacePtr = std::unique_ptr<FT_FaceRec_, CFaceDeleter>;

// The first face of a font file (path in UTF-8), or null when the file is missing, unreadable or
// holds no scalable font.
CFacePtr OpenFace(FT_Library library, const std::string& path);

// The face's glyph slot with the outline of the glyph for `codePoint`, loaded unhinted at an em
// size of `emSize` pixels, or null when the face has no glyph for the code point; it holds the
// glyph until the next load.
FT_GlyphSlot LoadGlyph(FT_Face face, char32_t codePoint, int emSize);
// Puts in `outline` (reusing its storage) the points of `source` in whole pixels with y pointing
// down, at the place the font gives them, and in `bounds` their extent: TrueType curves become
// cubic segments and every figure's last point carries the close flag. False, with `outline`
// empty, when the outline's contours do not fit together or it has no points.
bool BuildGlyphPath(const FT_Outline& source, CGlyphOutline& outline, CPathBounds& bounds);
