// How the Style page reads its fields: the spin ranges (the settings table's) and the
// whole-number fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/setting_table.h"

// The range within which a spin button steps its field, the setting's range in the settings
// table. Typed numbers outside it are kept.
using SpinRange = CSettingRange;
inline SpinRange SpinRangeOf(int CMenuSettings::*member) { return SettingOf(member).range; }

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

// The index of `points` in the listed font sizes, or -1.
int FontSizeIndex(int points);
