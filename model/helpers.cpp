/*
 * Converts colours, sizes and separated fields between their stored values and their text forms.
 * No function keeps state between calls.
 */
#include "model/helpers.h"

#include <algorithm>

#include "torrelux/text.h"

// Writes exactly seven units and no terminating NUL, so the caller must supply the length. Red is
// the low byte: 0x0000FF gives "#FF0000".
void FormatColor(char16_t* out, COLORREF color) {
  constexpr char16_t kHex[] = u"0123456789ABCDEF";
  const unsigned channels[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
  out[0] = u'#';
  for (int i = 0; i < 3; ++i) {
    out[1 + 2 * i] = kHex[channels[i] >> 4];
    out[2 + 2 * i] = kHex[channels[i] & 0xF];
  }
}

std::u16string ColorToHtml(COLORREF color) {
  char16_t text[7];
  FormatColor(text, color);
  return std::u16string(text, 7);
}

COLORREF BlendColor(COLORREF a, COLORREF b, int weight) {
  const auto channel = [weight](unsigned x, unsigned y) {
    // The arithmetic is unsigned, so `weight` must lie in 0 to 255 or a factor wraps. Truncating
    // twice can lose one: two channels of 100 at weight 128 give 49 + 50 = 99.
    return y * (255 - weight) / 255 + x * weight / 255;
  };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

std::u16string PointsToPixels(int points) {
  struct Row {
    int upTo;
    const char16_t* pixels;
  };
  static constexpr Row kTable[] = {
      {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"}, {12, u"16"},
      {13, u"17"}, {14, u"19"}, {15, u"20"}, {16, u"21"}, {18, u"24"}, {20, u"27"}, {22, u"29"},
      {24, u"32"}, {26, u"35"}, {28, u"37"}, {32, u"43"}, {36, u"48"}, {40, u"53"}, {48, u"64"},
      {56, u"75"}, {64, u"85"}, {72, u"96"}, {80, u"107"}, {96, u"128"}};
  // The rows must stay in ascending order, because the first one that is large enough wins: 17
  // points takes the row for 18, "24". Zero and negative sizes take the first row; sizes above 96
  // fall through to "12".
  for (const Row& row : kTable)
    if (points <= row.upTo) return row.pixels;
  return u"12";
}

std::u16string IntToText(int value) {
  return torrelux::IntToU16(value);
}

int RoundToInt(double value) {
  // The cast truncates toward zero, so the half is added away from it: 2.5 gives 3 and -2.5 gives
  // -3. NaN fails both tests and gives 0. The result must fit an int.
  if (value > 0) return static_cast<int>(value + 0.5);
  if (value < 0) return static_cast<int>(value - 0.5);
  return 0;
}

std::u16string ExtractField(std::u16string_view text, int index, char16_t separator) {
  if (index < 0) return {};
  size_t start = 0;
  for (int field = 0; field < index; ++field) {
    const size_t next = text.find(separator, start);
    // Too few separators give empty text, which callers cannot tell from a field that is present
    // but empty.
    if (next == std::u16string_view::npos) return {};
    start = next + 1;
  }
  const size_t end = text.find(separator, start);
  return std::u16string(text.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start));
}

int LeadingInt(std::u16string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Capping at every digit keeps any number of digits from overflowing. The cap is one above the
    // largest int, so that "-2147483648" stays exact while "2147483648" is clamped to 2147483647.
    if (value > 0x80000000LL) value = 0x80000000LL;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int LeadingIntAfterBlanks(std::u16string_view text) {
  const size_t digits = text.find_first_not_of(u" \t");
  return digits == std::u16string_view::npos ? 0 : LeadingInt(text.substr(digits));
}

void AddUnique(std::vector<std::u16string>& list, const std::u16string& text) {
  // The linear search keeps entries in the order they were first added.
  if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

std::u16string MakeClassName(std::u16string_view text) {
  std::u16string name(text);
  std::replace_if(name.begin(), name.end(), [](char16_t c) { return c == u' ' || c == u'.'; }, u'-');
  return name;
}
