// What the Style page offers and how it reads its fields: the list captions, the font sizes,
// the spin ranges and the whole-number fields.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Captions of the lists whose selected index is the stored value.
inline constexpr std::array<const char16_t*, 4> kFontStyleNames = {u"normal", u"italic", u"bold", u"bold italic"};
inline constexpr std::array<const char16_t*, 3> kAlignmentNames = {u"left", u"center", u"right"};
inline constexpr std::array<const char16_t*, 13> kEasingNames = {
    u"linear",         u"ease",           u"ease-in",        u"ease-out",       u"ease-in-out",
    u"cubic-bezier 1", u"cubic-bezier 2", u"cubic-bezier 3", u"cubic-bezier 4", u"cubic-bezier 5",
    u"cubic-bezier 6", u"cubic-bezier 7", u"cubic-bezier 8"};

// The sizes of the Size list, in points.
inline constexpr std::array<int, 26> kFontSizes = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                                   22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// The range within which a spin button steps its field. Typed numbers outside it are kept.
struct SpinRange {
  int min;
  int max;
};
inline constexpr SpinRange kBlockHeightRange = {0, 999};
inline constexpr SpinRange kIconOffsetRange = {0, 999};
inline constexpr SpinRange kAngleIncrementRange = {0, 360};
inline constexpr SpinRange kDurationRange = {0, 9999};

// The message that refuses a field that is not a whole number.
inline constexpr char16_t kWholeNumberMessage[] = u"Please enter an integer.";

// The value of a whole-number field: optional blanks, an optional sign, decimal digits, optional
// blanks, within the range of int. Anything else is no number.
std::optional<int> ParseWholeNumber(std::u16string_view text);

// The field's value after one spin step of `delta`: its number (the range's minimum when it is
// none) plus `delta`, kept within `range`.
int StepWholeNumber(std::u16string_view text, int delta, SpinRange range);

// The index of the first font name that begins with `font` ignoring case; failing that of the
// first beginning with "Arial"; failing that -1.
int FontEntryFor(const std::vector<std::u16string>& fonts, const std::u16string& font);

// The index of `points` in kFontSizes, or -1.
int FontSizeIndex(int points);
