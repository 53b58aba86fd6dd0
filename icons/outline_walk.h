// Walking FreeType glyph outlines: the contour decomposer that the outline builders and the
// path-data writer share, and the exact integer arithmetic they round coordinates with.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <type_traits>

namespace outline_walk {

// Outline coordinates are 26.6 fixed point. A damaged font can hold any value there; keeping
// them within 2^24 pixels keeps every later sum and rounding inside int.
constexpr FT_Pos kMaxUnits = FT_Pos(1) << 30;

inline FT_Vector Clamped(const FT_Vector& v) {
  return {std::clamp(v.x, -kMaxUnits, kMaxUnits), std::clamp(v.y, -kMaxUnits, kMaxUnits)};
}

// numerator / kDenominator rounded half away from zero. The magnitude is divided and the sign
// put back without a branch: the signs of the coordinates of a glyph change too often for a
// branch to be guessed well. The magnitude is divided unsigned, so that a division by a
// constant needs no correction for negative values (by 64 it is a shift).
template <FT_Pos kDenominator>
inline int DivideRounded(FT_Pos numerator) {
  static_assert(kDenominator > 0);
  using Unsigned = std::make_unsigned_t<FT_Pos>;
  const Unsigned sign = static_cast<Unsigned>(numerator >> (sizeof(FT_Pos) * 8 - 1));  // 0 or all ones
  const Unsigned magnitude = (static_cast<Unsigned>(numerator) ^ sign) - sign;
  const Unsigned quotient = (magnitude + kDenominator / 2) / kDenominator;
  return static_cast<int>(static_cast<FT_Pos>((quotient ^ sign) - sign));
}

// Whether every point of the outline lies within kMaxUnits, so that none needs clamping. The
// coordinates are folded into one value without a branch, which the compiler can vectorise: x ^
// (x >> 63) is x for x >= 0 and -x - 1 below, so no bit from kMaxUnits up is set in the folded
// value exactly when every coordinate lies in [-kMaxUnits, kMaxUnits - 1]. Rejecting
// kMaxUnits itself only sends such an outline through the clamping path, which gives the same
// points.
inline bool AllInRange(const FT_Outline& outline) {
  FT_Pos folded = 0;
  for (int i = 0; i < outline.n_points; ++i) {
    const FT_Vector& v = outline.points[i];
    folded |= (v.x ^ (v.x >> (sizeof(FT_Pos) * 8 - 1))) | (v.y ^ (v.y >> (sizeof(FT_Pos) * 8 - 1)));
  }
  return (folded & ~(kMaxUnits - 1)) == 0;
}

inline FT_Vector Middle(FT_Vector a, FT_Vector b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Walks the contours of a glyph outline as FreeType's own decomposer does: on-curve points are
// line ends, a run of quadratic control points has implied on-curve points midway between
// them, cubic control points come in pairs. False for an outline whose contours or tags do not
// fit together.
template <class Builder>
bool Decompose(const FT_Outline& outline, Builder& builder) {
  int first = 0;
  for (int contour = 0; contour < outline.n_contours; ++contour) {
    const int last = outline.contours[contour];
    if (last < first || last >= outline.n_points) return false;
    const FT_Vector* points = outline.points;
    auto tag = [&](int i) { return FT_CURVE_TAG(outline.tags[i]); };

    FT_Vector start = points[first];
    int limit = last;
    int i = first;
    if (tag(first) == FT_CURVE_TAG_CUBIC) return false;
    if (tag(first) == FT_CURVE_TAG_CONIC) {
      // The figure starts at its last point when that is on the curve, else midway between
      // the two control points; the first point is then read as a control point.
      if (tag(last) == FT_CURVE_TAG_ON) {
        start = points[last];
        --limit;
      } else {
        start = Middle(start, points[last]);
      }
      --i;
    }
    builder.MoveTo(start);

    bool closedByCurve = false;
    while (i < limit && !closedByCurve) {
      ++i;
      switch (tag(i)) {
        case FT_CURVE_TAG_ON:
          builder.LineTo(points[i]);
          break;
        case FT_CURVE_TAG_CONIC: {
          FT_Vector control = points[i];
          for (;;) {
            if (i >= limit) {
              builder.ConicTo(control, start);
              closedByCurve = true;
              break;
            }
            const FT_Vector next = points[++i];
            if (tag(i) == FT_CURVE_TAG_ON) {
              builder.ConicTo(control, next);
              break;
            }
            if (tag(i) != FT_CURVE_TAG_CONIC) return false;
            builder.ConicTo(control, Middle(control, next));
            control = next;
          }
          break;
        }
        default:  // cubic: two control points, then the end
          if (i + 1 > limit || tag(i + 1) != FT_CURVE_TAG_CUBIC) return false;
          if (i + 2 <= limit) {
            builder.CubicTo(points[i], points[i + 1], points[i + 2]);
            i += 2;
          } else {
            builder.CubicTo(points[i], points[i + 1], start);
            closedByCurve = true;
          }
          break;
      }
    }
    builder.Close();
    first = last + 1;
  }
  return true;
}

}  // namespace outline_walk
