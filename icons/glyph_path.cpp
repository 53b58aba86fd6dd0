#include "icons/glyph_path.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <climits>
#include <filesystem>
#include <type_traits>

namespace {

// Outline coordinates are 26.6 fixed point. A damaged font can hold any value there; keeping
// them within 2^24 pixels keeps every later sum and rounding inside int.
constexpr FT_Pos kMaxUnits = FT_Pos(1) << 30;

FT_Vector Clamped(const FT_Vector& v) {
  return {std::clamp(v.x, -kMaxUnits, kMaxUnits), std::clamp(v.y, -kMaxUnits, kMaxUnits)};
}

// numerator / kDenominator rounded half away from zero. The magnitude is divided and the sign
// put back without a branch: the signs of the coordinates of a glyph change too often for a
// branch to be guessed well. The magnitude is divided unsigned, so that a division by a
// constant needs no correction for negative values (by 64 it is a shift).
template <FT_Pos kDenominator>
int DivideRounded(FT_Pos numerator) {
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
bool AllInRange(const FT_Outline& outline) {
  FT_Pos folded = 0;
  for (int i = 0; i < outline.n_points; ++i) {
    const FT_Vector& v = outline.points[i];
    folded |= (v.x ^ (v.x >> (sizeof(FT_Pos) * 8 - 1))) | (v.y ^ (v.y >> (sizeof(FT_Pos) * 8 - 1)));
  }
  return (folded & ~(kMaxUnits - 1)) == 0;
}

// The most points an outline can give: each point becomes at most three (a quadratic control
// point becomes a whole cubic segment), and each figure adds its start.
size_t MaxPoints(const FT_Outline& outline) {
  if (outline.n_points <= 0 || outline.n_contours <= 0) return 0;
  return 3 * static_cast<size_t>(outline.n_points) + static_cast<size_t>(outline.n_contours);
}

// Collects an outline in whole pixels with y pointing down, one figure at a time, and its
// bounds. Coordinates stay in exact 26.6 units until each point is rounded. The points are
// written through a pointer into storage of MaxPoints, and the bounds kept in the writer: the
// one-byte point type may alias anything, so the vector's own pointers or bounds kept in
// memory would be read again after every point. With kClamp false, the outline is known to
// be within range and no coordinate is clamped.
template <bool kClamp>
class COutlineBuilder {
 public:
  explicit COutlineBuilder(CPathPoint* first) : m_first(first), m_next(first) {}

  void MoveTo(FT_Vector to) {
    m_figureStart = m_next;
    Add(to, kPathStart);
  }
  void LineTo(FT_Vector to) { Add(to, kPathLine); }
  // A quadratic segment is the cubic whose control points lie two thirds of the way from each
  // end towards the quadratic's control point: (end + 2 control) / 3.
  void ConicTo(FT_Vector control, FT_Vector to) {
    control = Fit(control), to = Fit(to);
    const FT_Pos qx = 2 * control.x, qy = 2 * control.y;
    constexpr FT_Pos kThirds = 3 * 64;
    const FT_Vector from = m_current;
    Put(DivideRounded<kThirds>(from.x + qx), DivideRounded<kThirds>(-(from.y + qy)), kPathBezier);
    Put(DivideRounded<kThirds>(to.x + qx), DivideRounded<kThirds>(-(to.y + qy)), kPathBezier);
    Add(to, kPathBezier);
  }
  void CubicTo(FT_Vector c1, FT_Vector c2, FT_Vector to) {
    Add(c1, kPathBezier);
    Add(c2, kPathBezier);
    Add(to, kPathBezier);
  }
  // The figure's last point closes it; the closing line back to the start is implied.
  void Close() {
    if (m_next - m_figureStart > 1) m_next[-1].type |= kPathCloseFlag;
  }

  size_t Count() const { return static_cast<size_t>(m_next - m_first); }
  const CPathBounds& Bounds() const { return m_bounds; }

 private:
  static FT_Vector Fit(FT_Vector v) {
    if constexpr (kClamp) return Clamped(v);
    return v;
  }
  void Add(FT_Vector point, uint8_t type) {
    m_current = Fit(point);
    Put(DivideRounded<64>(m_current.x), DivideRounded<64>(-m_current.y), type);
  }
  void Put(int x, int y, uint8_t type) {
    *m_next++ = {x, y, type};
    m_bounds.minX = std::min(m_bounds.minX, x);
    m_bounds.minY = std::min(m_bounds.minY, y);
    m_bounds.maxX = std::max(m_bounds.maxX, x);
    m_bounds.maxY = std::max(m_bounds.maxY, y);
  }

  CPathPoint* const m_first;
  CPathPoint* m_next;
  CPathPoint* m_figureStart = nullptr;
  FT_Vector m_current{};
  CPathBounds m_bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
};

FT_Vector Middle(FT_Vector a, FT_Vector b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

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

// Decomposes `source` into `outline`, sized to the points written, and gives their bounds.
// False for an outline that does not fit together or has no points.
template <bool kClamp>
bool Build(const FT_Outline& source, CGlyphOutline& outline, CPathBounds& bounds) {
  outline.resize(MaxPoints(source));
  COutlineBuilder<kClamp> builder(outline.data());
  const bool decomposed = Decompose(source, builder);
  outline.resize(builder.Count());
  if (!decomposed || outline.empty()) return false;
  bounds = builder.Bounds();
  return true;
}

}  // namespace

CPathBounds BoundsOf(const CGlyphOutline& outline) {
  CPathBounds bounds{outline.front().x, outline.front().y, outline.front().x, outline.front().y};
  for (const CPathPoint& point : outline) {
    bounds.minX = std::min(bounds.minX, point.x);
    bounds.minY = std::min(bounds.minY, point.y);
    bounds.maxX = std::max(bounds.maxX, point.x);
    bounds.maxY = std::max(bounds.maxY, point.y);
  }
  return bounds;
}

CFacePtr OpenFace(FT_Library library, const std::string& path) {
  // Only a regular file: opening a pipe or a device would wait or read without end.
  std::error_code error;
  if (!library || !std::filesystem::is_regular_file(path, error)) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
  CFacePtr owner(face);
  if (!FT_IS_SCALABLE(face)) return nullptr;
  return owner;
}

bool GetGlyphPathInPlace(FT_Face face, char32_t codePoint, int emSize, CGlyphOutline& outline,
                         CPathBounds& bounds) {
  outline.clear();
  if (!face || emSize <= 0) return false;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Index 0 is the font's missing-glyph shape, not the glyph that was asked for.
  if (index == 0) return false;
  // Setting the size costs more than loading a glyph, so it is set only when it changes.
  const FT_Size_Metrics& metrics = face->size->metrics;
  if (metrics.x_ppem != emSize || metrics.y_ppem != emSize || metrics.x_scale != metrics.y_scale) {
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emSize), static_cast<FT_UInt>(emSize)) != 0) return false;
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;

  const FT_Outline& source = face->glyph->outline;
  const bool built = AllInRange(source) ? Build<false>(source, outline, bounds) : Build<true>(source, outline, bounds);
  if (!built) outline.clear();
  return built;
}

bool GetGlyphPath(FT_Face face, char32_t codePoint, int emSize, CGlyphOutline& outline) {
  CPathBounds bounds;
  if (!GetGlyphPathInPlace(face, codePoint, emSize, outline, bounds)) return false;
  for (CPathPoint& point : outline) {
    point.x -= bounds.minX;
    point.y -= bounds.minY;
  }
  return true;
}
