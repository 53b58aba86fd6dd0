// Writing inline SVG text: where an icon's points go in its square, and the fast number and text
// writers the element is made with.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/text_writer.h"
#include "icons/glyph_path.h"
#include "torrelux/text.h"

namespace svg_text {

// How the coordinates along one axis are moved: by `offset`, then by one more when `roundUp` is
// 1 and the moved value is not negative.
struct CAxisShift {
  int offset = 0;
  int roundUp = 0;
  int Apply(int value) const {
    const int shifted = value + offset;
    return shifted + (roundUp & static_cast<int>(shifted >= 0));
  }
};

struct CPlacement {
  CAxisShift x, y;
};

// Moving by half of `room` as the whole number nearest to value + room / 2, halves rounded away
// from zero: with an odd room, value + floor(room / 2) + 0.5 rounds up when it is positive and
// down otherwise.
inline CAxisShift HalfOf(int room) { return {room >> 1, room & 1}; }

// How the points of an outline whose smallest coordinates are 0 are moved to the middle of the
// square.
inline CPlacement Centring(const CPathBounds& bounds, int size) {
  // Only the width decides: a glyph as wide as the square stays where it is in both directions.
  const long long width = static_cast<long long>(bounds.maxX) - bounds.minX;
  const long long height = static_cast<long long>(bounds.maxY) - bounds.minY;
  if (size <= width) return {};
  // Outlines come from BuildGlyphPath, whose coordinates lie within 2^24 pixels.
  return {HalfOf(static_cast<int>(size - width)), HalfOf(static_cast<int>(size - height))};
}

// How the points of an outline with these bounds are written: moved so that the smallest x and y
// are 0, then centred (Centring), as one move.
inline CPlacement CentredPlacement(const CPathBounds& bounds, int size) {
  CPlacement placement = Centring(bounds, size);
  placement.x.offset -= bounds.minX;
  placement.y.offset -= bounds.minY;
  return placement;
}

// The decimal digits of 0 to 9999, four characters each, and the length that counts: numbers
// of icon paths are written by copying one entry. The texts and the lengths are tables of their
// own, so that each is reached with one scaled index. The tables go on to the next power of two
// (entries of no use, with the digits of the number less 10000), so that an index masked to it
// stays within them whatever the value.
inline constexpr unsigned kTableNumbers = 10000;
inline constexpr unsigned kTableMask = 16383;

using CDigitText = std::array<char16_t, 4>;

constexpr unsigned DigitCount(unsigned value) { return value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1; }

constexpr std::array<CDigitText, kTableMask + 1> MakeDigitTexts() {
  std::array<CDigitText, kTableMask + 1> table{};
  for (unsigned index = 0; index < table.size(); ++index) {
    const unsigned value = index % kTableNumbers;
    unsigned length = DigitCount(value);
    for (unsigned rest = value; length > 0; rest /= 10) table[index][--length] = static_cast<char16_t>(u'0' + rest % 10);
  }
  return table;
}

constexpr std::array<uint8_t, kTableMask + 1> MakeDigitLengths() {
  std::array<uint8_t, kTableMask + 1> table{};
  for (unsigned index = 0; index < table.size(); ++index) table[index] = static_cast<uint8_t>(DigitCount(index % kTableNumbers));
  return table;
}

inline constexpr std::array<CDigitText, kTableMask + 1> kDigitTexts = MakeDigitTexts();
inline constexpr std::array<uint8_t, kTableMask + 1> kDigitLengths = MakeDigitLengths();

// The numbers below 1000 followed by a blank, four characters each with the length that counts
// in kDigitLengths (one more): the x of a point and the blank before its y as one copy. The
// table goes on to 1023, as the other tables do.
inline constexpr unsigned kSpacedNumbers = 1000;
inline constexpr unsigned kSpacedMask = 1023;

constexpr std::array<CDigitText, kSpacedMask + 1> MakeSpacedTexts() {
  std::array<CDigitText, kSpacedMask + 1> table{};
  for (unsigned index = 0; index < table.size(); ++index) {
    const unsigned value = index % kSpacedNumbers;
    unsigned length = DigitCount(value);
    table[index][length] = u' ';
    for (unsigned rest = value; length > 0; rest /= 10) table[index][--length] = static_cast<char16_t>(u'0' + rest % 10);
  }
  return table;
}

inline constexpr std::array<CDigitText, kSpacedMask + 1> kSpacedTexts = MakeSpacedTexts();

// A point whose coordinates are both below 1000 (other values write some digits, and read
// nothing outside the tables).
inline char16_t* PutSmallPoint(char16_t* p, unsigned x, unsigned y) {
  const unsigned xIndex = x & kSpacedMask, yIndex = y & kSpacedMask;
  std::memcpy(p, kSpacedTexts[xIndex].data(), sizeof(CDigitText));
  p += kDigitLengths[xIndex] + 1;
  std::memcpy(p, kDigitTexts[yIndex].data(), sizeof(CDigitText));
  return p + kDigitLengths[yIndex];
}

// Room for a number: a sign and ten digits, and always four characters for a table copy.
constexpr size_t kMaxIntChars = 11;

// A number that is a table entry (0 to 9999). Any other value writes some digits, and reads
// nothing outside the table.
inline char16_t* PutTableInt(char16_t* p, unsigned value) {
  const unsigned index = value & kTableMask;
  std::memcpy(p, kDigitTexts[index].data(), sizeof(CDigitText));
  return p + kDigitLengths[index];
}

inline char16_t* PutInt(char16_t* p, int value) {
  if (static_cast<unsigned>(value) < kTableNumbers) return PutTableInt(p, static_cast<unsigned>(value));
  return torrelux::FormatDecimal(p, value);
}

// With kShort, every placed coordinate is known to be a table entry and is written without a
// check. Such a coordinate was not negative before its round-up either (Apply keeps negative
// values), so it is placed with two additions.
template <bool kShort>
inline char16_t* PutCoordinate(char16_t* p, int value, const CAxisShift& shift) {
  if constexpr (kShort) return PutTableInt(p, static_cast<unsigned>(value + shift.offset + shift.roundUp));
  return PutInt(p, shift.Apply(value));
}

template <bool kShort>
inline char16_t* PutPoint(char16_t* p, int x, int y, const CPlacement& placement) {
  p = PutCoordinate<kShort>(p, x, placement.x);
  *p++ = u' ';
  return PutCoordinate<kShort>(p, y, placement.y);
}
template <bool kShort>
inline char16_t* PutPoint(char16_t* p, const CPathPoint& point, const CPlacement& placement) {
  return PutPoint<kShort>(p, point.x, point.y, placement);
}

// Two characters as one store.
inline char16_t* PutPair(char16_t* p, const char16_t (&pair)[3]) {
  std::memcpy(p, pair, 2 * sizeof(char16_t));
  return p + 2;
}

// The most characters one point can add: a blank, "Z M" or "L" with "Z ", and two numbers with
// their separator; a Bezier's three points share one "C" and add two ", ".
inline constexpr size_t MaxCharsPerPoint(size_t intChars) { return 2 * intChars + 6; }

// Whether every coordinate of an outline with these bounds, once placed, is below `limit` and not
// negative.
inline bool PlacedBelow(const CPathBounds& bounds, const CPlacement& placement, unsigned limit) {
  auto below = [limit](int value) { return static_cast<unsigned>(value) < limit; };
  return below(placement.x.Apply(bounds.minX)) && below(placement.x.Apply(bounds.maxX)) &&
         below(placement.y.Apply(bounds.minY)) && below(placement.y.Apply(bounds.maxY));
}

// Whether every coordinate of an outline with these bounds, once placed, is a table entry: the
// rule for icon paths, which then need less room.
inline bool ShortNumbers(const CPathBounds& bounds, const CPlacement& placement) {
  return PlacedBelow(bounds, placement, kTableNumbers);
}

// Room enough for an element's lines other than its class name and its path data.
inline constexpr size_t kElementLinesRoom = 256;

inline char16_t* PutOpeningLines(CTextWriter& text, char16_t* p, std::u16string_view className, int size) {
  p = text.Put(p, u"<svg class=\"");
  p = text.Put(p, className);
  p = text.Put(p, u"\" viewBox=\"0 0 ");
  p = text.Room(p, 2 * kMaxIntChars + 1);
  p = PutInt(p, size);
  *p++ = u' ';
  p = PutInt(p, size);
  return text.Put(p,
                  u"\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\r\n"
                  u"   <g transform=\"scale(1)\">\r\n"
                  u"   <path d=\"");
}

inline char16_t* PutClosingLines(CTextWriter& text, char16_t* p) {
  return text.Put(p,
                  u"\"/>\r\n"
                  u"   </g>\r\n"
                  u"</svg>\r\n");
}

}  // namespace svg_text
