/*
 * Pins the values a new CCorvanoExtension starts with, then follows its font size through
 * breakpoint changes. The current size lives in m_nFontSize, while m_BreakpointData keeps one text
 * per breakpoint, keyed by the breakpoint's number in decimal. Loading a breakpoint copies from
 * the map into the member and storing copies back, so a changed size has to be stored before
 * another breakpoint is loaded or it is lost.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"

TEST(Settings, NewObjectHoldsTheDefaults) {
  const CCorvanoExtension object;
  EXPECT_EQ(object.m_nID, 0);
  EXPECT_EQ(object.m_strFont, u"Arial");
  EXPECT_EQ(object.m_nFontSize, 12);
  EXPECT_EQ(object.m_nFontStyle, 0);
  EXPECT_EQ(object.m_nAlignment, 1);
  EXPECT_EQ(object.m_nBlockHeight, 50);
  EXPECT_EQ(object.m_nIconOffset, 4);
  EXPECT_EQ(object.m_nAngleIncrement, 3);
  EXPECT_EQ(object.m_clrText, 0xFFFFFFu);
  EXPECT_EQ(object.m_clrTextHover, 0xC8C8C8u);
  EXPECT_EQ(object.m_strPerspective, u"2000");
  EXPECT_EQ(object.m_nDuration, 200);
  EXPECT_EQ(object.m_nEasing, 3);
  EXPECT_EQ(object.m_nBreakpoint, -1);
  EXPECT_EQ(object.m_strIconFont, u"Font Awesome");
  EXPECT_EQ(object.m_bInlineSVG, 0);
  EXPECT_TRUE(object.m_strFontLibraryFolder.empty() && object.m_strFontAwesomeFolder.empty());
  EXPECT_TRUE(object.m_PublishFolders.empty() && object.m_glyphCache.empty());
  // The OR of four integers is zero only when each of them is zero, so one check covers the whole
  // rectangle.
  EXPECT_EQ(object.m_rect.left | object.m_rect.top | object.m_rect.right | object.m_rect.bottom, 0);
  const std::map<std::u16string, std::u16string> breakpoints = {{u"-1", u"12"}};
  EXPECT_EQ(object.m_BreakpointData, breakpoints);
}

TEST(Settings, TheSevenDefaultItems) {
  struct Expected {
    const char16_t* text;
    const char16_t* icon;
    // A COLORREF holds blue, green and red from high byte to low: 0x9CBC1A is red 0x1A, green
    // 0xBC, blue 0x9C.
    COLORREF colour;
  } expected[] = {
      {u"Home", u"home", 0x9CBC1A},           {u"About", u"user", 0x71CC2E},
      {u"Services", u"gears", 0xDB9834},      {u"Products", u"picture-o", 0xB6599B},
      {u"Portfolio", u"briefcase", 0x0FC4F1}, {u"Contact", u"envelope", 0x227EE6},
      {u"Privacy Policy", u"lock", 0x3C4CE7},
  };
  const CCorvanoExtension object;
  ASSERT_EQ(object.m_MenuItems.GetSize(), 7);
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const CMenuItem& item = object.m_MenuItems[i];
    EXPECT_EQ(item.m_strText, expected[i].text);
    EXPECT_EQ(item.m_strIcon, expected[i].icon);
    EXPECT_EQ(item.m_clrBlock, expected[i].colour);
    EXPECT_TRUE(item.m_strUrl.empty() && item.m_strTarget.empty() && item.m_strTextCopy.empty());
    EXPECT_TRUE(item.m_Children.IsEmpty());
  }
}

TEST(Settings, SetDefaultsClearsTheLibraryFolderButKeepsTheFontAwesomeFolder) {
  CCorvanoExtension object;
  object.SetFontLibraryFolder(u"/lib/", u"/fa/");
  object.m_MenuItems.RemoveAll();
  object.SetDefaults();
  EXPECT_TRUE(object.m_strFontLibraryFolder.empty());
  EXPECT_EQ(object.m_strFontAwesomeFolder, u"/fa/");
}

TEST(Breakpoints, SwitchingTakesTheStoredFontSize) {
  CCorvanoExtension object;
  object.LoadBreakpointData(-1, 0);
  EXPECT_EQ(object.m_nFontSize, 12);
  // No entry exists for 768 yet, so the size in use, 12, carries over.
  object.LoadBreakpointData(768, 0);
  EXPECT_EQ(object.m_nBreakpoint, 768);
  EXPECT_EQ(object.m_nFontSize, 12);
  object.m_nFontSize = 10;  // as the property sheet's OK leaves it
  object.StoreBreakpointData();
  EXPECT_EQ(object.m_BreakpointData.at(u"768"), u"10");
  // The stored "12" wins over the 99 passed here, and the 10 stored under 768 has not touched the
  // entry for -1.
  object.LoadBreakpointData(-1, 99);
  EXPECT_EQ(object.m_nFontSize, 12);
  object.LoadBreakpointData(768, 0);
  EXPECT_EQ(object.m_nFontSize, 10);
}

// The number ends at the first character that cannot continue it, so "14|x" gives 14 and "9.3"
// gives 9. A sign is accepted but leading white space is not, and values out of range stop at the
// 32-bit limits.
TEST(Breakpoints, OnlyTheFirstFieldCounts) {
  struct Case {
    const char16_t* stored;
    int size;
  } cases[] = {{u"14|x", 14}, {u"abc", 0}, {u"-3", -3}, {u"", 0}, {u"9.3", 9}, {u"+7", 7},
               {u"99999999999", INT32_MAX}, {u"-99999999999", INT32_MIN}, {u" 14", 0}, {u"\t14|x", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.stored)));
    // A fresh object starts at size 12, so a result of 0 shows that an existing but unreadable
    // entry replaces the size, unlike a missing entry.
    CCorvanoExtension object;
    object.m_BreakpointData[u"5"] = c.stored;
    object.LoadBreakpointData(5, 0);
    EXPECT_EQ(object.m_nFontSize, c.size);
  }
  CCorvanoExtension object;
  EXPECT_EQ(object.GetBreakPointCSS(1, 2, 3, 4), u"");
}
