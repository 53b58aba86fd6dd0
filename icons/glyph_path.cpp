#include "icons/glyph_path.h"

#include FT_OUTLINE_H

#include <algorithm>
#include <filesystem>

namespace {

// Outline coordinates are 26.6 fixed point. A damaged font can hold any value there; keeping
// them within 2^24 pixels keeps every later sum and rounding inside int.
constexpr FT_Pos kMaxUnits = FT_Pos(1) << 30;

FT_Pos Clamp(FT_Pos units) { return std::clamp(units, -kMaxUnits, kMaxUnits); }

// numerator / denominator rounded half away from zero (denominator > 0).
int DivideRounded(FT_Pos numerator, FT_Pos denominator) {
  const FT_Pos half = denominator / 2;
  return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : -((half - numerator) / denominator));
}

// Collects the decomposed outline in whole pixels with y pointing down, one figure at a time.
// Coordinates stay in exact 26.6 units until each point is rounded.
class COutlineBuilder {
 public:
  explicit COutlineBuilder(size_t expectedPoints) { m_points.reserve(expectedPoints); }

  void MoveTo(const FT_Vector* to) {
    EndFigure();
    m_figureStart = m_points.size();
    m_start = *to;
    Add(*to, kPathStart);
  }
  void LineTo(const FT_Vector* to) {
    Add(*to, kPathLine);
    m_lastIsLineToStart = to->x == m_start.x && to->y == m_start.y;
  }
  // A quadratic segment is the cubic whose control points lie two thirds of the way from each
  // end towards the quadratic's control point: (end + 2 control) / 3.
  void ConicTo(const FT_Vector* control, const FT_Vector* to) {
    const FT_Pos qx = 2 * Clamp(control->x), qy = 2 * Clamp(control->y);
    const FT_Pos x0 = Clamp(m_current.x), y0 = Clamp(m_current.y), x3 = Clamp(to->x), y3 = Clamp(to->y);
    m_points.push_back({DivideRounded(x0 + qx, 3 * 64), DivideRounded(-(y0 + qy), 3 * 64), kPathBezier});
    m_points.push_back({DivideRounded(x3 + qx, 3 * 64), DivideRounded(-(y3 + qy), 3 * 64), kPathBezier});
    Add(*to, kPathBezier);
  }
  void CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to) {
    Add(*c1, kPathBezier);
    Add(*c2, kPathBezier);
    Add(*to, kPathBezier);
  }

  // Ends the last figure; returns the points.
  CGlyphOutline Finish() {
    EndFigure();
    return std::move(m_points);
  }

 private:
  void Add(const FT_Vector& point, uint8_t type) {
    m_points.push_back({DivideRounded(Clamp(point.x), 64), DivideRounded(-Clamp(point.y), 64), type});
    m_current = point;
    m_lastIsLineToStart = false;
  }
  // The decomposer ends every figure whose last point lies on the curve with a line back to its
  // start; the close flag draws that line, so it is dropped and the point before it closes.
  void EndFigure() {
    if (m_points.size() == m_figureStart) return;
    if (m_lastIsLineToStart && m_points.size() - m_figureStart > 2) m_points.pop_back();
    m_lastIsLineToStart = false;
    if (m_points.size() - m_figureStart > 1) m_points.back().type |= kPathCloseFlag;
  }

  CGlyphOutline m_points;
  size_t m_figureStart = 0;
  FT_Vector m_start{};
  FT_Vector m_current{};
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
  // Setting the size costs more than loading a glyph, so it is set only when it changes.
  const FT_Size_Metrics& metrics = face->size->metrics;
  if (metrics.x_ppem != emSize || metrics.y_ppem != emSize || metrics.x_scale != metrics.y_scale) {
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emSize), static_cast<FT_UInt>(emSize)) != 0) return std::nullopt;
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return std::nullopt;

  // A quadratic segment of two outline points becomes three cubic points.
  COutlineBuilder builder(static_cast<size_t>(face->glyph->outline.n_points) * 3 / 2 + 8);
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
