#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "model/helpers.h"
#include "icons/inline_svg.h"
#include "icons/svg_text.h"

using namespace svg_text;

int IconWorkingSize(int fontSizePoints) { return 10 * LeadingInt(PointsToPixels(fontSizePoints)); }

namespace {

// The path data of the points, placed, from `p` on; returns the end. The points and the
// placement are taken by pointer and value, not through the outline, so that nothing is read
// again after the stores.
template <bool kShort>
char16_t* PutPlacedPathData(CTextWriter& text, char16_t* p, const CPathPoint* points, size_t count,
                            const CPlacement placement) {
  constexpr size_t kMostPerCommand = 3 * MaxCharsPerPoint(kShort ? 4 : kMaxIntChars);
  bool figureOpen = false;
  for (size_t i = 0; i < count; ++i) {
    p = text.Room(p, kMostPerCommand);
    if (i > 0) *p++ = u' ';
    const CPathPoint& point = points[i];
    switch (point.type & ~(kPathDashMode | kPathMarker)) {
      case kPathStart:
        if (figureOpen) p = PutPair(p, u"Z ");
        *p++ = u'M';
        p = PutPoint<kShort>(p, point, placement);
        figureOpen = true;
        break;
      case kPathLine:
        *p++ = u'L';
        p = PutPoint<kShort>(p, point, placement);
        break;
      case kPathLine | kPathCloseFlag:
        *p++ = u'L';
        p = PutPoint<kShort>(p, point, placement);
        p = PutPair(p, u"Z ");
        figureOpen = false;
        break;
      case kPathBezier:
      case kPathBezier | kPathCloseFlag:
        // A closing Bezier writes no "Z": its figure is closed by the next start.
        if (i + 2 >= count) break;
        *p++ = u'C';
        p = PutPoint<kShort>(p, point, placement);
        p = PutPair(p, u", ");
        p = PutPoint<kShort>(p, points[i + 1], placement);
        p = PutPair(p, u", ");
        p = PutPoint<kShort>(p, points[i + 2], placement);
        i += 2;
        break;
      default:
        break;
    }
  }
  return p;
}

// The path data of the outline with its points placed: a menu's icons make up most of the
// published markup, so no intermediate text is built per number, and the points are moved as
// they are written rather than in a pass of their own.
char16_t* PutPlacedPathData(CTextWriter& text, char16_t* p, const CGlyphOutline& outline,
                            const CPathBounds& bounds, const CPlacement& placement) {
  if (ShortNumbers(bounds, placement))
    return PutPlacedPathData<true>(text, p, outline.data(), outline.size(), placement);
  return PutPlacedPathData<false>(text, p, outline.data(), outline.size(), placement);
}

}  // namespace

void AppendEmptyIconSVG(std::u16string& out, const std::u16string& className, int size) {
  CTextWriter text(out);
  text.Finish(PutClosingLines(text, PutOpeningLines(text, text.Begin(), className, size)));
}

void AppendCentredIconSVG(std::u16string& out, const std::u16string& className, int size,
                          const CGlyphOutline& outline, const CPathBounds& bounds) {
  CTextWriter text(out);
  char16_t* p = PutOpeningLines(text, text.Begin(), className, size);
  p = PutPlacedPathData(text, p, outline, bounds, CentredPlacement(bounds, size));
  text.Finish(PutClosingLines(text, p));
}
