// The oracle of the inline SVG icons: the element written the plain way, from the list of points
// that BuildGlyphPath makes, moved, centred and then written point by point with ordinary
// strings. The module's writers take shortcuts (no list of points, numbers copied from tables,
// the placement folded into the writing); they must give exactly this text.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "icons/glyph_path.h"
#include "torrelux/text.h"

namespace svg_oracle {

// The bounds of an outline that has points.
inline CPathBounds BoundsOf(const CGlyphOutline& outline) {
  CPathBounds bounds{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
  for (const CPathPoint& point : outline) {
    bounds.minX = std::min(bounds.minX, point.x);
    bounds.minY = std::min(bounds.minY, point.y);
    bounds.maxX = std::max(bounds.maxX, point.x);
    bounds.maxY = std::max(bounds.maxY, point.y);
  }
  return bounds;
}

// The glyph's outline at an em size of `emSize` pixels, moved so that its smallest x and y are
// 0; false, with `outline` empty, when there is no glyph or it has no points.
inline bool GetGlyphPath(FT_Face face, char32_t codePoint, int emSize, CGlyphOutline& outline) {
  outline.clear();
  const FT_GlyphSlot glyph = LoadGlyph(face, codePoint, emSize);
  CPathBounds bounds;
  if (!glyph || !BuildGlyphPath(glyph->outline, outline, bounds)) return false;
  for (CPathPoint& point : outline) {
    point.x -= bounds.minX;
    point.y -= bounds.minY;
  }
  return true;
}

// Moves the outline to the middle of the `size` by `size` square: each coordinate becomes the
// whole number nearest to value + room / 2, halves away from zero, unless the outline is at least
// `size` wide; it then stays where it is in both directions.
inline void CenterOutline(CGlyphOutline& outline, int size) {
  if (outline.empty()) return;
  const CPathBounds bounds = BoundsOf(outline);
  const double width = static_cast<double>(bounds.maxX) - bounds.minX;
  const double height = static_cast<double>(bounds.maxY) - bounds.minY;
  if (size <= width) return;
  const auto place = [](int value, double room) { return static_cast<int>(std::round(value + room / 2)); };
  for (CPathPoint& point : outline) {
    point.x = place(point.x, size - width);
    point.y = place(point.y, size - height);
  }
}

inline std::u16string Number(int value) { return torrelux::IntToU16(value); }
inline std::u16string Point(const CPathPoint& point) { return Number(point.x) + u" " + Number(point.y); }

// The path data: commands separated by a blank; a start point closes an open figure with "Z "
// first; a line that closes its figure is followed by "Z "; a Bezier is three points after one
// "C" (a Bezier cut short writes nothing); other point types write only their blank.
inline std::u16string PathData(const CGlyphOutline& outline) {
  std::u16string data;
  bool figureOpen = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (i > 0) data += u' ';
    const CPathPoint& point = outline[i];
    switch (point.type & ~(kPathDashMode | kPathMarker)) {
      case kPathStart:
        if (figureOpen) data += u"Z ";
        data += u"M" + Point(point);
        figureOpen = true;
        break;
      case kPathLine:
        data += u"L" + Point(point);
        break;
      case kPathLine | kPathCloseFlag:
        data += u"L" + Point(point) + u"Z ";
        figureOpen = false;
        break;
      case kPathBezier:
      case kPathBezier | kPathCloseFlag:
        if (i + 2 >= outline.size()) break;
        data += u"C" + Point(point) + u", " + Point(outline[i + 1]) + u", " + Point(outline[i + 2]);
        i += 2;
        break;
      default:
        break;
    }
  }
  return data;
}

// The element's five lines with these path data.
inline std::u16string Element(const std::u16string& className, int size, const std::u16string& pathData) {
  const std::u16string n = Number(size);
  return u"<svg class=\"" + className + u"\" viewBox=\"0 0 " + n + u" " + n +
         u"\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\r\n"
         u"   <g transform=\"scale(1)\">\r\n"
         u"   <path d=\"" + pathData + u"\"/>\r\n"
         u"   </g>\r\n"
         u"</svg>\r\n";
}

// The element of an outline that BuildGlyphPath made: moved to 0, centred, written.
inline std::u16string ElementOf(CGlyphOutline outline, const std::u16string& className, int size) {
  if (!outline.empty()) {
    const CPathBounds bounds = BoundsOf(outline);
    for (CPathPoint& point : outline) {
      point.x -= bounds.minX;
      point.y -= bounds.minY;
    }
    CenterOutline(outline, size);
  }
  return Element(className, size, PathData(outline));
}

// The element of a glyph of a face at an em size of `size` pixels; empty path data without a
// code point or an outline.
inline std::u16string IconSVG(FT_Face face, std::optional<char32_t> codePoint, int size,
                              const std::u16string& className) {
  CGlyphOutline outline;
  if (codePoint) GetGlyphPath(face, *codePoint, size, outline);
  return ElementOf(outline, className, size);
}

}  // namespace svg_oracle
