/*
 * Checks the helpers behind the style page's fields: reading whole numbers from text, stepping
 * them within a range, and finding the list entry for a font or a size.
 */
#include "editor/style_values.h"

#include <gtest/gtest.h>

// The whole text has to be one decimal number. Blanks around it and a sign are accepted, but
// units, inner blanks, fractions, hex and digits outside ASCII are not. A value beyond int gives
// no result and is not cut to the limit.
TEST(StyleValues, WholeNumbers) {
  struct Case {
    const char16_t* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {u"50", 50},
      {u" \t-12 ", -12},
      {u"+7", 7},
      {u"10000", 10000},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"2147483648", std::nullopt},
      {u"99999999999999999999", std::nullopt},
      {u"", std::nullopt},
      {u" ", std::nullopt},
      {u"-", std::nullopt},
      {u"12px", std::nullopt},
      {u"1 2", std::nullopt},
      {u"0x10", std::nullopt},
      {u"1.5", std::nullopt},
      {u"\u0664\u0662", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.text)));
    EXPECT_EQ(ParseWholeNumber(c.text), c.expected);
  }
}

// The result is held to the range even if the text was outside it: 10000 plus 1 gives 9999. Text
// that is no number counts as 0, so "abc" steps to 1. The last case would overflow if the sum were
// made in int.
TEST(StyleValues, SpinStepsStayInTheirRange) {
  EXPECT_EQ(StepWholeNumber(u"359", 1, SpinRangeOf(&CMenuSettings::m_nAngleIncrement)), 360);
  EXPECT_EQ(StepWholeNumber(u"360", 1, SpinRangeOf(&CMenuSettings::m_nAngleIncrement)), 360);
  EXPECT_EQ(StepWholeNumber(u"10000", 1, SpinRangeOf(&CMenuSettings::m_nDuration)), 9999);
  EXPECT_EQ(StepWholeNumber(u"0", -1, SpinRangeOf(&CMenuSettings::m_nBlockHeight)), 0);
  EXPECT_EQ(StepWholeNumber(u"abc", 1, SpinRangeOf(&CMenuSettings::m_nIconOffset)), 1);
  EXPECT_EQ(StepWholeNumber(u"2147483647", 1, {0, 2147483647}), 2147483647);
}

// The start of a name is enough, so the fallback search for Arial stops at "Arial Black", entry 0.
// With no such font either, the result is -1.
TEST(StyleValues, FontEntryPrefersTheStoredFontThenArial) {
  const std::vector<std::u16string> fonts = {u"Arial Black", u"Arial", u"DejaVu Sans", u"Verdana"};
  EXPECT_EQ(FontEntryFor(fonts, u"verdana"), 3);
  EXPECT_EQ(FontEntryFor(fonts, u"DejaVu"), 2);
  EXPECT_EQ(FontEntryFor(fonts, u"Not Installed"), 0);
  EXPECT_EQ(FontEntryFor({u"DejaVu Sans"}, u"Not Installed"), -1);
}

// Indexes count from 0, and a size that is not listed, such as 17, gives -1.
TEST(StyleValues, FontSizes) {
  EXPECT_EQ(ListedFontSizes().front(), 6);
  EXPECT_EQ(FontSizeIndex(80), 24);
  EXPECT_EQ(FontSizeIndex(96), 25);
  EXPECT_EQ(FontSizeIndex(17), -1);
}
