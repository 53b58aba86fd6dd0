// Walking FreeType glyph outlines: the contour decomposer that the outline builders and the
// path-data writer share, and the exact integer arithmetic they round coordinates with.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace outline_walk {

// Outline coordinates are 26.6 fixed point. A damaged font can hold any value there; keeping
// them within 2^24 pixels keeps every later sum and rounding inside int.
constexpr FT_Pos kMaxUnits = FT_Pos(1) << 30;

inline FT_Vector Clamped(const FT_Vector& v) {
  return {std::clamp(v.x, -kMaxUnits, kMaxUnits), std::clamp(v.y, -kMaxUnits, kMaxUnits)};
}

// numerator / kDenominator rounded half away from zero, for |numerator| below 2^40 (outline
// coordinates within kMaxUnits and small sums of them). With s = -1 for a negative numerator and
// 0 otherwise, that is floor((numerator + kDenominator / 2 + s) / kDenominator) for an even
// denominator: the floor needs no branch on the sign, which changes too often within a glyph
// for a branch to be guessed well. A power of two is an arithmetic shift; any other denominator
// is divided unsigned after adding a multiple of it that makes the sum positive, which a
// compiler turns into a multiplication.
template <FT_Pos kDenominator>
inline int DivideRounded(FT_Pos numerator) {
  static_assert(kDenominator > 0 && kDenominator % 2 == 0);
  const FT_Pos biased = numerator + kDenominator / 2 + (numerator >> (sizeof(FT_Pos) * 8 - 1));
  if constexpr ((kDenominator & (kDenominator - 1)) == 0) {
    return static_cast<int>(biased >> std::countr_zero(static_cast<uint64_t>(kDenominator)));  // floor
  } else {
    using Unsigned = std::make_unsigned_t<FT_Pos>;
    constexpr FT_Pos kLift = FT_Pos(1) << 41;
    return static_cast<int>(static_cast<FT_Pos>(static_cast<Unsigned>(biased + kLift * kDenominator) / kDenominator) -
                            kLift);
  }
}

// DivideRounded for a numerator below 2^29 in magnitude, in 32-bit arithmetic: the division by a
// constant is then a shorter multiplication. The same value as DivideRounded gives.
template <int32_t kDenominator>
inline int DivideRounded32(int32_t numerator) {
  static_assert(kDenominator > 0 && kDenominator % 2 == 0 && (kDenominator & (kDenominator - 1)) != 0);
  constexpr uint32_t kLift = (uint32_t(1) << 30) / kDenominator + 1;  // kLift * kDenominator > 2^30
  static_assert(uint64_t(kLift) * kDenominator + (uint32_t(1) << 30) < (uint64_t(1) << 32));
  const int32_t biased = numerator + kDenominator / 2 + (numerator >> 31);
  return static_cast<int>((static_cast<uint32_t>(biased) + kLift * kDenominator) / kDenominator) -
         static_cast<int>(kLift);
}

// Whether every point of the outline lies within kLimit (a power of two, kMaxUnits unless said),
// so that none needs clamping: x lies in [-kLimit, kLimit) exactly when x + kLimit, taken
// unsigned, lies in [0, 2 kLimit), so that the sums of all coordinates ORed together have no bit
// from 2 kLimit up. An addition and an OR per coordinate, without a branch, which the compiler
// vectorises. Rejecting kLimit itself only sends such an outline down a path for larger values,
// which gives the same points.
template <FT_Pos kLimit = kMaxUnits>
inline bool AllInRange(const FT_Outline& outline) {
  static_assert((kLimit & (kLimit - 1)) == 0 && kLimit <= kMaxUnits);
  using Unsigned = std::make_unsigned_t<FT_Pos>;
  constexpr Unsigned kLift = static_cast<Unsigned>(kLimit);
  Unsigned folded = 0;
  for (int i = 0; i < outline.n_points; ++i) {
    const FT_Vector& v = outline.points[i];
    folded |= (static_cast<Unsigned>(v.x) + kLift) | (static_cast<Unsigned>(v.y) + kLift);
  }
  return folded < 2 * kLift;
}

// The most points an outline can give: each point becomes at most three (a quadratic control
// point becomes a whole cubic segment), and each figure adds its start.
inline size_t MaxPoints(const FT_Outline& outline) {
  if (outline.n_points <= 0 || outline.n_contours <= 0) return 0;
  return 3 * static_cast<size_t>(outline.n_points) + static_cast<size_t>(outline.n_contours);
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

// Whether Decompose would walk the outline without failing and meets only on-curve points and
// quadratic control points: every contour ends after the one before, the last within the
// points, and no point is tagged cubic (nor with the undefined tag 3).
inline bool IsQuadratic(const FT_Outline& outline) {
  if (outline.n_contours <= 0) return false;
  int previous = -1;
  for (int contour = 0; contour < outline.n_contours; ++contour) {
    if (outline.contours[contour] <= previous) return false;
    previous = outline.contours[contour];
  }
  if (previous >= outline.n_points) return false;
  unsigned char tags = 0;  // the tags folded into one, a loop the compiler can vectorise
  for (int i = 0; i <= previous; ++i) tags |= static_cast<unsigned char>(outline.tags[i]);
  return (tags & FT_CURVE_TAG_CUBIC) == 0;
}

// Decompose for an outline that IsQuadratic accepts, making the same calls of the builder. The
// contour is walked point by point with the control point that waits for its end, rather than
// with a loop for each run of control points.
template <class Builder>
void DecomposeQuadratic(const FT_Outline& outline, Builder& builder) {
  const FT_Vector* const points = outline.points;
  const auto* const tags = reinterpret_cast<const unsigned char*>(outline.tags);
  int first = 0;
  for (int contour = 0; contour < outline.n_contours; ++contour) {
    const int last = outline.contours[contour];
    // The figure starts at its first point when that is on the curve, else at its last point
    // when that is, else midway between the two control points.
    FT_Vector start = points[first];
    int i = first, end = last;
    if (tags[first] & FT_CURVE_TAG_ON) {
      ++i;
    } else if (tags[last] & FT_CURVE_TAG_ON) {
      start = points[last];
      --end;
    } else {
      start = Middle(start, points[last]);
    }
    builder.MoveTo(start);
    bool waiting = false;  // whether `control` waits for the end of its curve
    FT_Vector control{};
    for (; i <= end; ++i) {
      const FT_Vector point = points[i];
      if (tags[i] & FT_CURVE_TAG_ON) {
        if (waiting)
          builder.ConicTo(control, point);
        else
          builder.LineTo(point);
        waiting = false;
      } else {
        if (waiting) builder.ConicTo(control, Middle(control, point));
        control = point;
        waiting = true;
      }
    }
    if (waiting) builder.ConicTo(control, start);
    builder.Close();
    first = last + 1;
  }
}

}  // namespace outline_walk
