#include <algorithm>
#include <charconv>

#include "core/helpers.h"
#include "icons/inline_svg.h"
#include "torrelux/text.h"

int IconWorkingSize(int fontSizePoints) { return 10 * LeadingInt(PointsToPixels(fontSizePoints)); }

CGlyphOutline CenterOutline(const CGlyphOutline& outline, int size) {
  if (outline.empty()) return outline;
  int minX = outline.front().x, maxX = minX, minY = outline.front().y, maxY = minY;
  for (const CPathPoint& point : outline) {
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
  }
  const double width = static_cast<double>(maxX) - minX, height = static_cast<double>(maxY) - minY;
  // Only the width decides: a glyph as wide as the square stays where it is in both directions.
  if (size <= width) return outline;
  const double dx = (size - width) * 0.5, dy = (size - height) * 0.5;
  CGlyphOutline centred = outline;
  for (CPathPoint& point : centred) {
    point.x = RoundToInt(point.x + dx);
    point.y = RoundToInt(point.y + dy);
  }
  return centred;
}

namespace {

void AppendInt(std::string& out, int value) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendPoint(std::string& out, const CPathPoint& point) {
  AppendInt(out, point.x);
  out += ' ';
  AppendInt(out, point.y);
}

}  // namespace

std::string WritePathData(const CGlyphOutline& outline) {
  std::string data;
  data.reserve(outline.size() * 10);
  bool figureOpen = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    if (i > 0) data += ' ';
    const CPathPoint& point = outline[i];
    switch (point.type & ~(kPathDashMode | kPathMarker)) {
      case kPathStart:
        if (figureOpen) data += "Z ";
        data += 'M';
        AppendPoint(data, point);
        figureOpen = true;
        break;
      case kPathLine:
        data += 'L';
        AppendPoint(data, point);
        break;
      case kPathLine | kPathCloseFlag:
        data += 'L';
        AppendPoint(data, point);
        data += "Z ";
        figureOpen = false;
        break;
      case kPathBezier:
      case kPathBezier | kPathCloseFlag:
        // A closing Bezier writes no "Z": its figure is closed by the next start.
        if (i + 2 >= outline.size()) break;
        data += 'C';
        AppendPoint(data, point);
        data += ", ";
        AppendPoint(data, outline[i + 1]);
        data += ", ";
        AppendPoint(data, outline[i + 2]);
        i += 2;
        break;
      default:
        break;
    }
  }
  return data;
}

std::u16string WriteIconSVG(const std::u16string& className, int size, const std::string& pathData) {
  const std::u16string n = IntToText(size);
  std::u16string svg;
  svg.reserve(pathData.size() + className.size() + 160);
  svg += u"<svg class=\"" + className + u"\" viewBox=\"0 0 " + n + u" " + n +
         u"\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\r\n";
  svg += u"   <g transform=\"scale(1)\">\r\n";
  svg += u"   <path d=\"";
  // The path data is ASCII: digits, signs, blanks, commas and command letters.
  svg.append(pathData.begin(), pathData.end());
  svg += u"\"/>\r\n";
  svg += u"   </g>\r\n";
  svg += u"</svg>\r\n";
  return svg;
}
