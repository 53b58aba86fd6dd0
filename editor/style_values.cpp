/*
 * Turns typed text into numbers and stored values into list positions. Stepping builds on the same
 * parser that checks a field, so both agree on what a number is.
 */
#include "editor/style_values.h"

#include <algorithm>
#include <limits>

#include "torrelux/text.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

int FirstWithPrefix(const std::vector<std::u16string>& names, std::u16string_view prefix) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].size() >= prefix.size() &&
        torrelux::EqualsNoCase(std::u16string_view(names[i]).substr(0, prefix.size()), prefix))
      return static_cast<int>(i);
  return -1;
}

}  // namespace

std::optional<int> ParseWholeNumber(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  const size_t digits = i;
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    // Lets 2147483648 through, one more than int holds, because the sign is applied later and
    // -2147483648 is valid; without the sign the last check refuses it. Stopping here also keeps
    // long digit strings from overflowing `value`.
    if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (i == digits) return std::nullopt;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return std::nullopt;
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

int StepWholeNumber(std::u16string_view text, int delta, SpinRange range) {
  // Added as long long, so a number near the limit of int cannot overflow. In a range of 0 to 100,
  // "250" stepped by 1 gives 100.
  const long long value = static_cast<long long>(ParseWholeNumber(text).value_or(range.min)) + delta;
  return static_cast<int>(std::clamp<long long>(value, range.min, range.max));
}

int FontEntryFor(const std::vector<std::u16string>& fonts, const std::u16string& font) {
  // An empty `font` is a prefix of every name and so finds entry 0.
  const int entry = FirstWithPrefix(fonts, font);
  return entry >= 0 ? entry : FirstWithPrefix(fonts, u"Arial");
}

int FontSizeIndex(int points) {
  const std::span<const int> sizes = ListedFontSizes();
  const auto found = std::find(sizes.begin(), sizes.end(), points);
  return found == sizes.end() ? -1 : static_cast<int>(found - sizes.begin());
}
