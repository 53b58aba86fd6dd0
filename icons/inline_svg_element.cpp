#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "core/helpers.h"
#include "icons/inline_svg.h"

int IconWorkingSize(int fontSizePoints) { return 10 * LeadingInt(PointsToPixels(fontSizePoints)); }

namespace {

// The whole number nearest to value + room / 2, halves rounded away from zero: with an odd
// room, value + floor(room / 2) + 0.5 rounds up when it is positive and down otherwise.
inline int ShiftByHalf(int value, int room) {
  const int shifted = value + (room >> 1);
  return shifted + ((room & 1) & static_cast<int>(shifted >= 0));
}

}  // namespace

void CenterOutline(CGlyphOutline& outline, int size) {
  if (outline.empty()) return;
  int minX = outline.front().x, maxX = minX, minY = outline.front().y, maxY = minY;
  for (const CPathPoint& point : outline) {
    minX = std::min(minX, point.x);
    maxX = std::max(maxX, point.x);
    minY = std::min(minY, point.y);
    maxY = std::max(maxY, point.y);
  }
  // Only the width decides: a glyph as wide as the square stays where it is in both directions.
  const long long width = static_cast<long long>(maxX) - minX, height = static_cast<long long>(maxY) - minY;
  if (size <= width) return;
  // Outlines come from GetGlyphPath, whose coordinates lie within 2^24 pixels.
  const int roomX = static_cast<int>(size - width), roomY = static_cast<int>(size - height);
  for (CPathPoint& point : outline) {
    point.x = ShiftByHalf(point.x, roomX);
    point.y = ShiftByHalf(point.y, roomY);
  }
}

namespace {

// The decimal digits of 0 to 9999, four characters each with the length that counts: numbers
// of icon paths are written by copying one entry.
struct CDigits {
  char16_t text[4];
  uint32_t length;
};

constexpr std::array<CDigits, 10000> MakeDigitTable() {
  std::array<CDigits, 10000> table{};
  for (uint32_t value = 0; value < table.size(); ++value) {
    uint32_t length = value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
    table[value].length = length;
    for (uint32_t rest = value; length > 0; rest /= 10)
      table[value].text[--length] = static_cast<char16_t>(u'0' + rest % 10);
  }
  return table;
}

constexpr std::array<CDigits, 10000> kDigits = MakeDigitTable();

// Room for a number: a sign and ten digits, and always four characters for a table copy.
constexpr size_t kMaxIntChars = 11;

template <size_t N>
inline char16_t* Put(char16_t* p, const char16_t (&text)[N]) {
  for (size_t i = 0; i + 1 < N; ++i) *p++ = text[i];
  return p;
}

inline char16_t* PutInt(char16_t* p, int value) {
  if (static_cast<unsigned>(value) < kDigits.size()) {
    const CDigits& digits = kDigits[static_cast<unsigned>(value)];
    std::memcpy(p, digits.text, sizeof digits.text);
    return p + digits.length;
  }
  unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  if (value < 0) *p++ = u'-';
  char16_t text[10];
  int count = 0;
  do {
    text[count++] = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  while (count) *p++ = text[--count];
  return p;
}

inline char16_t* PutPoint(char16_t* p, const CPathPoint& point) {
  p = PutInt(p, point.x);
  *p++ = u' ';
  return PutInt(p, point.y);
}

// The most characters one point can add: a blank, "Z M" or "L" with "Z ", and two numbers with
// their separator; a Bezier's three points share one "C" and add two ", ".
constexpr size_t MaxCharsPerPoint(size_t intChars) { return 2 * intChars + 6; }

}  // namespace

// Writes straight into room reserved at the end of `out`: a menu's icons make up most of the
// published markup, so no intermediate text is built per number.
void AppendPathData(std::u16string& out, const CGlyphOutline& outline) {
  // Numbers of four digits at most are the rule; the room depends on whether others occur.
  bool shortNumbers = true;
  for (const CPathPoint& point : outline)
    shortNumbers &= static_cast<unsigned>(point.x) < kDigits.size() && static_cast<unsigned>(point.y) < kDigits.size();
  const size_t start = out.size();
  out.resize(start + outline.size() * MaxCharsPerPoint(shortNumbers ? 4 : kMaxIntChars));
  char16_t* const first = out.data() + start;
  char16_t* p = first;
  bool figureOpen = false;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) *p++ = u' ';
    const CPathPoint& point = outline[i];
    switch (point.type & ~(kPathDashMode | kPathMarker)) {
      case kPathStart:
        if (figureOpen) p = Put(p, u"Z ");
        *p++ = u'M';
        p = PutPoint(p, point);
        figureOpen = true;
        break;
      case kPathLine:
        *p++ = u'L';
        p = PutPoint(p, point);
        break;
      case kPathLine | kPathCloseFlag:
        *p++ = u'L';
        p = PutPoint(p, point);
        p = Put(p, u"Z ");
        figureOpen = false;
        break;
      case kPathBezier:
      case kPathBezier | kPathCloseFlag:
        // A closing Bezier writes no "Z": its figure is closed by the next start.
        if (i + 2 >= count) break;
        *p++ = u'C';
        p = PutPoint(p, point);
        p = Put(p, u", ");
        p = PutPoint(p, outline[i + 1]);
        p = Put(p, u", ");
        p = PutPoint(p, outline[i + 2]);
        i += 2;
        break;
      default:
        break;
    }
  }
  out.resize(start + static_cast<size_t>(p - first));
}

void AppendIconSVG(std::u16string& out, const std::u16string& className, int size, const CGlyphOutline* outline) {
  // The opening lines are built in one piece, then appended at once.
  char16_t size16[12];
  const size_t sizeLength = static_cast<size_t>(PutInt(size16, size) - size16);
  const std::u16string_view n(size16, sizeLength);
  std::u16string_view parts[] = {u"<svg class=\"", className, u"\" viewBox=\"0 0 ", n, u" ", n,
                                 u"\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\r\n"
                                 u"   <g transform=\"scale(1)\">\r\n"
                                 u"   <path d=\""};
  size_t length = 0;
  for (std::u16string_view part : parts) length += part.size();
  const size_t start = out.size();
  out.resize(start + length);
  char16_t* p = out.data() + start;
  for (std::u16string_view part : parts) p = std::copy(part.begin(), part.end(), p);
  if (outline) AppendPathData(out, *outline);
  out.append(u"\"/>\r\n"
             u"   </g>\r\n"
             u"</svg>\r\n");
}
