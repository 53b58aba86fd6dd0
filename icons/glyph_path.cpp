#include "icons/glyph_path.h"

#include <algorithm>
#include <climits>

#include "framework/safe_files.h"
#include "icons/outline_walk.h"

namespace {

using namespace outline_walk;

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

CFacePtr OpenFace(FT_Library library, const std::string& path) {
  // Only a regular file of a font's size: opening a pipe or a device would wait or read
  // without end.
  if (!library || !torrelux::CheckRegularFile(path, torrelux::kMaxFontFileBytes)) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return nullptr;
  CFacePtr owner(face);
  if (!FT_IS_SCALABLE(face)) return nullptr;
  return owner;
}

FT_GlyphSlot LoadGlyph(FT_Face face, char32_t codePoint, int emSize) {
  if (!face || emSize <= 0) return nullptr;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Index 0 is the font's missing-glyph shape, not the glyph that was asked for.
  if (index == 0) return nullptr;
  // Setting the size costs more than loading a glyph, so it is set only when it changes.
  const FT_Size_Metrics& metrics = face->size->metrics;
  if (metrics.x_ppem != emSize || metrics.y_ppem != emSize || metrics.x_scale != metrics.y_scale) {
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emSize), static_cast<FT_UInt>(emSize)) != 0) return nullptr;
  }
  // The advances are not used: FT_LOAD_LINEAR_DESIGN spares their scaling.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_LINEAR_DESIGN) != 0) return nullptr;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;
  return face->glyph;
}

bool BuildGlyphPath(const FT_Outline& source, CGlyphOutline& outline, CPathBounds& bounds) {
  const bool built = AllInRange(source) ? Build<false>(source, outline, bounds) : Build<true>(source, outline, bounds);
  if (!built) outline.clear();
  return built;
}
