#include "icons/glyph_path.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Outline coordinates are 26.6 fixed point. A damaged font can hold any value there; keeping
// pixels within this bound keeps every later sum and rounding inside int.
constexpr double kMaxPixels = 1 << 24;

struct CPoint {
  double x;
  double y;
};

// Collects the decomposed outline in pixels (y already pointing down), one figure at a time.
class COutlineBuilder {
 public:
  void MoveTo(const FT_Vector* to) {
    EndFigure();
    m_figureStart = m_points.size();
    m_start = *to;
    Add(Pixels(to), kPathStart);
  }
  void LineTo(const FT_Vector* to) {
    m_lastIsLineToStart = to->x == m_start.x && to->y == m_start.y;
    Add(Pixels(to), kPathLine);
  }
  // A quadratic segment is the cubic whose control points lie two thirds of the way from each
  // end towards the quadratic's control point.
  void ConicTo(const FT_Vector* control, const FT_Vector* to) {
    const CPoint p0 = m_current, q = Pixels(control), p3 = Pixels(to);
    AddBezier({p0.x + (q.x - p0.x) * 2 / 3, p0.y + (q.y - p0.y) * 2 / 3},
              {p3.x + (q.x - p3.x) * 2 / 3, p3.y + (q.y - p3.y) * 2 / 3}, p3);
  }
  void CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to) {
    AddBezier(Pixels(c1), Pixels(c2), Pixels(to));
  }

  // Ends the last figure; returns the points in whole pixels.
  CGlyphOutline Finish() {
    EndFigure();
    CGlyphOutline outline;
    outline.reserve(m_points.size());
    for (const auto& [point, type] : m_points)
      outline.push_back({static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y)), type});
    return outline;
  }

 private:
  static CPoint Pixels(const FT_Vector* v) {
    return {std::clamp(v->x / 64.0, -kMaxPixels, kMaxPixels), std::clamp(-v->y / 64.0, -kMaxPixels, kMaxPixels)};
  }
  void Add(CPoint point, uint8_t type) {
    m_points.push_back({point, type});
    m_current = point;
    if (type != kPathLine) m_lastIsLineToStart = false;
  }
  void AddBezier(CPoint c1, CPoint c2, CPoint end) {
    Add(c1, kPathBezier);
    Add(c2, kPathBezier);
    Add(end, kPathBezier);
  }
  // The decomposer ends every figure whose last point lies on the curve with a line back to its
  // start; the close flag draws that line, so it is dropped and the point before it closes.
  void EndFigure() {
    if (m_points.size() == m_figureStart) return;
    if (m_lastIsLineToStart && m_points.size() - m_figureStart > 2) m_points.pop_back();
    m_lastIsLineToStart = false;
    if (m_points.size() - m_figureStart > 1) m_points.back().second |= kPathCloseFlag;
  }

  std::vector<std::pair<CPoint, uint8_t>> m_points;
  size_t m_figureStart = 0;
  FT_Vector m_start{};
  CPoint m_current{};
  bool m_lastIsLineToStart = false;
};

COutlineBuilder& Builder(void* user) { return *static_cast<COutlineBuilder*>(user); }

constexpr FT_Outline_Funcs kDecomposeFuncs = {
    [](const FT_Vector* to, void* user) {
      Builder(user).MoveTo(to);
      return 0;
    },
    [](const FT_Vector* to, void* user) {
      Builder(user).LineTo(to);
      return 0;
    },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
      Builder(user).ConicTo(control, to);
      return 0;
    },
    [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
      Builder(user).CubicTo(c1, c2, to);
      return 0;
    },
    0,
    0,
};

}  // namespace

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

std::optional<CGlyphOutline> GetGlyphPath(FT_Face face, char32_t codePoint, int emSize) {
  if (!face || emSize <= 0) return std::nullopt;
  const FT_UInt index = FT_Get_Char_Index(face, codePoint);
  // Index 0 is the font's missing-glyph shape, not the glyph that was asked for.
  if (index == 0) return std::nullopt;
  if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emSize), static_cast<FT_UInt>(emSize)) != 0) return std::nullopt;
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;

  COutlineBuilder builder;
  if (FT_Outline_Decompose(&face->glyph->outline, &kDecomposeFuncs, &builder) != 0) return std::nullopt;
  CGlyphOutline outline = builder.Finish();
  if (outline.empty()) return std::nullopt;

  int minX = outline.front().x, minY = outline.front().y;
  for (const CPathPoint& point : outline) {
    minX = std::min(minX, point.x);
    minY = std::min(minY, point.y);
  }
  for (CPathPoint& point : outline) {
    point.x -= minX;
    point.y -= minY;
  }
  return outline;
}
