// The element of a glyph written straight from its TrueType outline, with no list of points
// between.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "icons/inline_svg.h"
#include "icons/outline_walk.h"
#include "icons/svg_text.h"

using namespace outline_walk;
using namespace svg_text;

namespace {

// The outlines written here have coordinates within 2^27 units of 1/64 pixel, some 2 million
// pixels: far more than any glyph at the sizes of icons.
constexpr FT_Pos kDirectUnits = FT_Pos(1) << 27;

// Room for the coordinates of the points written, on the stack.
struct CStoredPoints {
  static constexpr size_t kMost = 2048;
  // The x of each point, and kMost places on its y: one pointer reaches both, and the bounds
  // of each are taken in a loop of its own.
  int32_t xy[2 * kMost];
};

// The points that the outline builder of BuildGlyphPath makes, in whole pixels with y pointing
// down: the walk and the rounding the path-data writer repeats.
struct CPixelPoints {
  static int X(FT_Pos x) { return DivideRounded<64>(x); }
  static int Y(FT_Pos y) { return DivideRounded<64>(-y); }
  // The cubic control point two thirds of the way from `end` to the quadratic's `control`; the
  // outline's coordinates lie within kDirectUnits, so that the sums are within 2^29.
  static int ThirdX(FT_Pos end, FT_Pos control) { return DivideRounded32<3 * 64>(Third(end, control)); }
  static int ThirdY(FT_Pos end, FT_Pos control) { return DivideRounded32<3 * 64>(-Third(end, control)); }
  static int32_t Third(FT_Pos end, FT_Pos control) { return static_cast<int32_t>(end + 2 * control); }
};

// How the placed coordinates of an element are written: all below 1000 (icons up to some 70
// points), all table entries (below 10000), or any number.
enum class ENumbers { kThreeDigits, kFourDigits, kAny };

// Writes the path data as the walk goes, by the rules of the point-list writer for the points the
// outline builder would make: every figure starts with "M"; one that ends with a line is closed
// by "Z " after it, one that ends with a curve (or is a single point) by "Z " before the next
// start; commands are separated by a space. The coordinates written are also stored, for their
// bounds: kept in registers, the four bounds would push the walk's own state out to memory.
// The room for the whole path is taken before the walk (kMostPerPoint for each point).
template <ENumbers kNumbers>
class CPathDataWalker : CPixelPoints {
 public:
  // Every point costs at most this many characters, its share of the command and of the "Z ".
  static constexpr size_t kMostPerPoint = MaxCharsPerPoint(kNumbers == ENumbers::kAny ? kMaxIntChars : 4);

  CPathDataWalker(char16_t* p, const CPlacement& placement, CStoredPoints& stored)
      : m_p(p),
        m_placement(placement),
        m_dx(placement.x.offset + placement.x.roundUp),
        m_dy(placement.y.offset + placement.y.roundUp),
        m_next(stored.xy) {}

  void MoveTo(FT_Vector to) {
    char16_t* p = m_p;
    if (m_started) *p++ = u' ';
    if (m_open) p = PutPair(p, u"Z ");
    *p++ = u'M';
    m_p = Put(p, X(to.x), Y(to.y));
    m_started = m_open = true;
    m_endsWithLine = false;
    m_current = to;
  }
  void LineTo(FT_Vector to) {
    char16_t* p = PutPair(m_p, u" L");
    m_p = Put(p, X(to.x), Y(to.y));
    m_endsWithLine = true;
    m_current = to;
  }
  // Inlined at every call, so that the walker's state is never written to memory.
  [[gnu::always_inline]] void ConicTo(FT_Vector control, FT_Vector to) {
    char16_t* p = PutPair(m_p, u" C");
    p = PutPair(Put(p, ThirdX(m_current.x, control.x), ThirdY(m_current.y, control.y)), u", ");
    p = PutPair(Put(p, ThirdX(to.x, control.x), ThirdY(to.y, control.y)), u", ");
    m_p = Put(p, X(to.x), Y(to.y));
    m_endsWithLine = false;
    m_current = to;
  }
  void Close() {
    if (!m_endsWithLine) return;
    m_p = PutPair(m_p, u"Z ");
    m_open = false;
  }

  char16_t* End() const { return m_p; }
  int32_t* StoredEnd() const { return m_next; }

 private:
  char16_t* Put(char16_t* p, int x, int y) {
    m_next[0] = x;
    m_next[CStoredPoints::kMost] = y;
    ++m_next;
    if constexpr (kNumbers == ENumbers::kAny) return PutPoint<false>(p, x, y, m_placement);
    if constexpr (kNumbers == ENumbers::kThreeDigits)
      return PutSmallPoint(p, static_cast<unsigned>(x + m_dx), static_cast<unsigned>(y + m_dy));
    p = PutTableInt(p, static_cast<unsigned>(x + m_dx));
    *p++ = u' ';
    return PutTableInt(p, static_cast<unsigned>(y + m_dy));
  }

  char16_t* m_p;
  const CPlacement m_placement;
  // With table numbers every placed coordinate is a table entry, not negative before its
  // round-up either, so that it is placed with one addition.
  const int m_dx, m_dy;
  int32_t* m_next;
  FT_Vector m_current{};
  bool m_started = false;
  bool m_open = false;
  bool m_endsWithLine = false;
};

// The smallest and largest of `count` values.
inline std::pair<int32_t, int32_t> Extent(const int32_t* values, size_t count) {
  int32_t least = INT32_MAX, most = INT32_MIN;
  for (size_t i = 0; i < count; ++i) {
    least = std::min(least, values[i]);
    most = std::max(most, values[i]);
  }
  return {least, most};
}

// The bounds of the points stored up to `end`. Processors with AVX2 take eight values at a
// time with their own minimum and maximum instructions; without, each takes four.
[[gnu::target_clones("avx2", "default")]] CPathBounds StoredBounds(const CStoredPoints& stored, const int32_t* end) {
  const size_t count = static_cast<size_t>(end - stored.xy);
  const auto [minX, maxX] = Extent(stored.xy, count);
  const auto [minY, maxY] = Extent(stored.xy + CStoredPoints::kMost, count);
  return {minX, minY, maxX, maxY};
}

// The path data with the points placed, from `p` on; returns the end, and the bounds of the
// points written.
// Room for the path data of the outline.
template <ENumbers kNumbers>
size_t PathRoom(const FT_Outline& source) {
  return MaxPoints(source) * CPathDataWalker<kNumbers>::kMostPerPoint;
}

template <ENumbers kNumbers>
char16_t* PutPathData(CTextWriter& text, char16_t* p, const FT_Outline& source, const CPlacement& placement,
                      CStoredPoints& stored, CPathBounds& written) {
  CPathDataWalker<kNumbers> writer(text.Room(p, PathRoom<kNumbers>(source)), placement, stored);
  DecomposeQuadratic(source, writer);
  written = StoredBounds(stored, writer.StoredEnd());
  return writer.End();
}

// Writes the element with the points placed as for an outline of these bounds, and gives the
// bounds of the points written.
CPathBounds PutElement(CTextWriter& text, const std::u16string& className, int size, const FT_Outline& source,
                       const CPathBounds& bounds, CStoredPoints& stored) {
  const CPlacement placement = CentredPlacement(bounds, size);
  const ENumbers numbers = PlacedBelow(bounds, placement, kSpacedNumbers) ? ENumbers::kThreeDigits
                           : ShortNumbers(bounds, placement)            ? ENumbers::kFourDigits
                                                                        : ENumbers::kAny;
  // The room for the whole element is taken at once.
  const size_t room = kElementLinesRoom + className.size() +
                      (numbers == ENumbers::kAny ? PathRoom<ENumbers::kAny>(source) : PathRoom<ENumbers::kFourDigits>(source));
  char16_t* p = PutOpeningLines(text, text.Begin(room), className, size);
  CPathBounds written;
  switch (numbers) {
    case ENumbers::kThreeDigits:
      p = PutPathData<ENumbers::kThreeDigits>(text, p, source, placement, stored, written);
      break;
    case ENumbers::kFourDigits:
      p = PutPathData<ENumbers::kFourDigits>(text, p, source, placement, stored, written);
      break;
    case ENumbers::kAny:
      p = PutPathData<ENumbers::kAny>(text, p, source, placement, stored, written);
      break;
  }
  text.Finish(PutClosingLines(text, p));
  return written;
}

// The bounds the points are likely to have: those of all the outline's points, which FreeType
// gives as the glyph's metrics. The points lie within them, and almost always reach them: a
// curve's control points seldom stick out beyond the curve by half a pixel or more. Metrics out
// of the outlines' range give a box at the origin, which the points written then correct.
CPathBounds ExpectedBounds(const FT_Glyph_Metrics& metrics) {
  const FT_Pos values[] = {metrics.horiBearingX, metrics.horiBearingY, metrics.width, metrics.height};
  for (FT_Pos value : values)
    if (value < -kMaxUnits || value > kMaxUnits) return {};
  return {CPixelPoints::X(metrics.horiBearingX), CPixelPoints::Y(metrics.horiBearingY),
          CPixelPoints::X(metrics.horiBearingX + metrics.width), CPixelPoints::Y(metrics.horiBearingY - metrics.height)};
}

// Whether the outline has room on the stack, only quadratic segments and contours that fit
// together, and coordinates within kDirectUnits. The tests are loops that the compiler
// vectorises, wider with AVX2.
[[gnu::target_clones("avx2", "default")]] bool DirectlyWritable(const FT_Outline& source) {
  return MaxPoints(source) <= CStoredPoints::kMost && IsQuadratic(source) && AllInRange<kDirectUnits>(source);
}

}  // namespace

bool AppendDirectIconSVG(std::u16string& out, const std::u16string& className, int size, const FT_GlyphSlotRec& glyph) {
  // Outlines that need clamping, that have cubic segments, that do not fit together or have no
  // points go the way of the point list, which handles them; so do the few with more points
  // than the room for them on the stack (an icon has some tens).
  const FT_Outline& source = glyph.outline;
  if (!DirectlyWritable(source)) return false;
  CStoredPoints stored;
  // The element is written for the expected bounds, and once more for the bounds of the points
  // when they turn out to differ: the text depends on the bounds, which are only known once
  // every point has been worked out.
  const size_t start = out.size();
  CTextWriter text(out);
  const CPathBounds expected = ExpectedBounds(glyph.metrics);
  const CPathBounds written = PutElement(text, className, size, source, expected, stored);
  if (written == expected) return true;
  out.resize(start);
  PutElement(text, className, size, source, written, stored);
  return true;
}
