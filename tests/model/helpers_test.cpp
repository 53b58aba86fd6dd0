/*
 * Pins the model's small conversion helpers to literal results: colours to web text, points to
 * pixels, numbers to and from UTF-16, field splitting, class names and lists. Each test calls them
 * directly and shares no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "model/helpers.h"

TEST(Helpers, ColoursInWebForm) {
  // The red byte is the lowest, so 0x0FC4F1 prints as F1, C4, 0F.
  EXPECT_EQ(ColorToHtml(0x0000FF), u"#FF0000");
  EXPECT_EQ(ColorToHtml(0xC8C8C8), u"#C8C8C8");
  EXPECT_EQ(ColorToHtml(0x0FC4F1), u"#F1C40F");
  // With a second colour of zero, each channel is first * weight / 255, remainder dropped: 0xBC is
  // 188, and 188 * 192 / 255 gives 141, 0x8D.
  EXPECT_EQ(BlendColor(0x9CBC1A, 0, 192), 0x758D13u);
  EXPECT_EQ(BlendColor(0xFFFFFF, 0, 192), 0xC0C0C0u);
  EXPECT_EQ(BlendColor(0x123456, 0xABCDEF, 255), 0x123456u);
  EXPECT_EQ(BlendColor(0x123456, 0xABCDEF, 0), 0xABCDEFu);
}

TEST(Helpers, PointsToPixelsTable) {
  // The sizes below 7 give 8 pixels and those above 96 give 12.
  const std::pair<int, const char16_t*> cases[] = {
      {-5, u"8"},  {0, u"8"},   {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {12, u"16"},   {16, u"21"},
      {17, u"24"}, {18, u"24"}, {19, u"27"}, {32, u"43"}, {72, u"96"}, {96, u"128"}, {97, u"12"},
      {100, u"12"}};
  for (const auto& [points, pixels] : cases) EXPECT_EQ(PointsToPixels(points), pixels) << points;
}

TEST(Helpers, NumbersAndFields) {
  EXPECT_EQ(IntToText(-1), u"-1");
  EXPECT_EQ(IntToText(0), u"0");
  EXPECT_EQ(IntToText(INT32_MIN), u"-2147483648");
  // Every digit count, at both ends, with both signs.
  for (long long power = 1; power <= 1000000000LL; power *= 10) {
    for (const long long magnitude : {power - 1, power, power + 1, 10 * power - 1}) {
      // Only 9999999999, from the last power, is skipped; long long holds it.
      if (magnitude > INT32_MAX) continue;
      for (const long long value : {magnitude, -magnitude}) {
        const std::string expected = std::to_string(value);
        EXPECT_EQ(IntToText(static_cast<int>(value)), std::u16string(expected.begin(), expected.end()));
      }
    }
  }
  EXPECT_EQ(IntToText(INT32_MAX), u"2147483647");
  EXPECT_EQ(RoundToInt(2.5), 3);
  EXPECT_EQ(RoundToInt(-2.5), -3);
  EXPECT_EQ(RoundToInt(0.49), 0);
  EXPECT_EQ(RoundToInt(0.0), 0);
  EXPECT_EQ(ExtractField(u"12|x", 0, u'|'), u"12");
  EXPECT_EQ(ExtractField(u"12|x", 1, u'|'), u"x");
  EXPECT_EQ(ExtractField(u"12|x", 2, u'|'), u"");
  EXPECT_EQ(ExtractField(u"12", 0, u'|'), u"12");
  // An empty field still counts.
  EXPECT_EQ(ExtractField(u"a||c", 2, u'|'), u"c");
  EXPECT_EQ(LeadingInt(u"9.3"), 9);
  // Too many digits stop at INT32_MAX instead of wrapping.
  EXPECT_EQ(LeadingInt(u"99999999999"), INT32_MAX);
  EXPECT_EQ(LeadingInt(u"x1"), 0);
  EXPECT_EQ(LeadingInt(u" 14"), 0);
  EXPECT_EQ(LeadingIntAfterBlanks(u" \t-14px"), -14);
  EXPECT_EQ(LeadingIntAfterBlanks(u"  "), 0);
}

TEST(Helpers, NamesAndLists) {
  EXPECT_EQ(MakeClassName(u"arrow drop down"), u"arrow-drop-down");
  EXPECT_EQ(MakeClassName(u"a.b c"), u"a-b-c");
  std::vector<std::u16string> fonts = {u"arial"};
  AddUnique(fonts, u"Arial");
  AddUnique(fonts, u"Arial");
  EXPECT_EQ(fonts, (std::vector<std::u16string>{u"arial", u"Arial"}));
}
