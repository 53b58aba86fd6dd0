// Test helper: the bounding box of the shape that SVG path data draws and the centre of its
// outline (each piece weighted by its length, every figure closed), its curves sampled finely.
// Reads the commands M L H V C S Q T Z in both cases (absolute and relative).
#pragma once

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <string>

// The box starts inside out, which is what Empty() detects. The centre is a quotient by the
// outline's length, so ask for it only when something of non-zero length was drawn.
struct CShapeBounds {
  double minX = DBL_MAX, minY = DBL_MAX, maxX = -DBL_MAX, maxY = -DBL_MAX;
  bool Empty() const { return minX > maxX; }
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
  double CentreX() const { return sumX / length; }
  double CentreY() const { return sumY / length; }
  double sumX = 0, sumY = 0, length = 0;
};

inline CShapeBounds SvgPathBounds(const std::string& d) {
  CShapeBounds box;
  double x = 0, y = 0, startX = 0, startY = 0, lastCx = 0, lastCy = 0, penX = 0, penY = 0;
  bool open = false;
  // Adds the straight piece from the pen to the new point, weighting its midpoint by its length.
  // From (0,0) to (10,0) and on to (10,10), sumX is 50 + 100 and length 20, so the centre's x is
  // 7.5.
  auto add = [&](double px, double py) {
    box.minX = std::min(box.minX, px), box.maxX = std::max(box.maxX, px);
    box.minY = std::min(box.minY, py), box.maxY = std::max(box.maxY, py);
    const double piece = std::hypot(px - penX, py - penY);
    box.sumX += piece * (px + penX) / 2, box.sumY += piece * (py + penY) / 2, box.length += piece;
    penX = px, penY = py;
  };
  // Clearing the flag keeps the closing piece from being counted again when "Z" is followed by "M"
  // or by the end of the data.
  auto close = [&]() {
    if (open) add(startX, startY);
    open = false;
  };
  char command = 0, previous = 0;
  const char* p = d.c_str();
  // Reading stops at the first character that cannot continue the number, so "3-4" gives 3 and
  // then -4 without a separator.
  auto number = [&]() {
    while (*p == ' ' || *p == ',') ++p;
    char* end;
    const double value = strtod(p, &end);
    p = end;
    return value;
  };
  auto hasNumber = [&]() {
    while (*p == ' ' || *p == ',') ++p;
    return *p == '-' || *p == '+' || *p == '.' || isdigit(static_cast<unsigned char>(*p));
  };
  // x and y stay at the curve's start until all samples are taken, since each sample is computed
  // from them. The last one, at t = 1, is the end point itself.
  auto cubic = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    for (int i = 1; i <= 64; ++i) {
      const double t = i / 64.0, u = 1 - t;
      add(u * u * u * x + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
          u * u * u * y + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
    }
    lastCx = x2, lastCy = y2, x = x3, y = y3;
  };
  auto quadratic = [&](double qx, double qy, double x2, double y2) {
    for (int i = 1; i <= 64; ++i) {
      const double t = i / 64.0, u = 1 - t;
      add(u * u * x + 2 * u * t * qx + t * t * x2, u * u * y + 2 * u * t * qy + t * t * y2);
    }
    lastCx = qx, lastCy = qy, x = x2, y = y2;
  };
  while (*p) {
    while (*p == ' ' || *p == ',') ++p;
    if (!*p) break;
    // Without a new letter the previous command applies again, so "L1 2 3 4" draws two lines.
    if (isalpha(static_cast<unsigned char>(*p))) command = *p++;
    const bool relative = islower(static_cast<unsigned char>(command));
    // Fixed before any number is read: all points of a relative curve count from its start, not
    // from one another.
    const double ox = relative ? x : 0, oy = relative ? y : 0;
    const char upper = static_cast<char>(toupper(static_cast<unsigned char>(command)));
    if (upper == 'Z') {
      close();
      x = startX, y = startY;
      previous = 'Z';
      continue;
    }
    // Without a number to read, p would not advance and the loop would not end.
    if (!hasNumber()) break;
    switch (upper) {
      case 'M':
        close();
        x = startX = ox + number(), y = startY = oy + number();
        // The box is widened directly rather than through add, so the jump to a new figure adds no
        // length.
        box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
        box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
        penX = x, penY = y, open = true;
        command = relative ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L': x = ox + number(), y = oy + number(), add(x, y); break;
      case 'H': x = ox + number(), add(x, y); break;
      case 'V': y = oy + number(), add(x, y); break;
      case 'C': {
        // Separate declarators are evaluated left to right, which keeps the numbers in the order
        // of the text. As arguments of one call their order would be unspecified.
        const double x1 = ox + number(), y1 = oy + number(), x2 = ox + number(), y2 = oy + number();
        const double x3 = ox + number(), y3 = oy + number();
        cubic(x1, y1, x2, y2, x3, y3);
        break;
      }
      case 'S': {
        const bool smooth = previous == 'C' || previous == 'S';
        // Mirrors the last control point about the current point: at (10,0) with (8,3) before, the
        // new one is (12,-3). After any other command it is the current point.
        const double x1 = smooth ? 2 * x - lastCx : x, y1 = smooth ? 2 * y - lastCy : y;
        const double x2 = ox + number(), y2 = oy + number(), x3 = ox + number(), y3 = oy + number();
        cubic(x1, y1, x2, y2, x3, y3);
        break;
      }
      case 'Q': {
        const double qx = ox + number(), qy = oy + number(), x2 = ox + number(), y2 = oy + number();
        quadratic(qx, qy, x2, y2);
        break;
      }
      case 'T': {
        const bool smooth = previous == 'Q' || previous == 'T';
        const double qx = smooth ? 2 * x - lastCx : x, qy = smooth ? 2 * y - lastCy : y;
        const double x2 = ox + number(), y2 = oy + number();
        // Stores the mirrored point as the last control point, so a run of "T" keeps mirroring
        // from one curve to the next.
        quadratic(qx, qy, x2, y2);
        break;
      }
      default: return box;  // a command this helper does not read
    }
    previous = upper;
  }
  close();
  return box;
}
