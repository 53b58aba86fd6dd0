/*
 * Checks that editing menu settings works on a copy which is written back only on OK.
 * EditProperties gets a callback in place of the sheet; the callback changes the copy and returns
 * true for OK or false for Cancel. The tests compare settings by the bytes they serialize to,
 * before and after the call.
 */
#include "editor/property_sheet_data.h"

#include <gtest/gtest.h>

#include "menu_items.h"
#include "parsers/xml_document.h"
#include "torrelux/archive.h"

namespace {

// Gives most fields a value of their own, so that a lost or swapped one shows in the bytes. The
// items are nested three deep to test that copies reach the lowest level.
CMenuSettings Settings() {
  CMenuSettings settings;
  settings.m_nID = 7;
  settings.m_MenuItems = MakeItems({MakeItem(u"A", {MakeItem(u"a1", {MakeItem(u"x")})}), MakeItem(u"B")});
  settings.m_strFont = u"Verdana";
  settings.m_nFontSize = 13;
  settings.m_nFontStyle = 2;
  settings.m_nAlignment = 1;
  settings.m_nBlockHeight = 50;
  settings.m_strPerspective = u"800px";
  settings.m_clrText = 0xFFFFFF;
  settings.m_clrTextHover = 0x00FF00;
  settings.m_nDuration = 300;
  settings.m_nEasing = 4;
  settings.m_nIconOffset = 5;
  settings.m_nAngleIncrement = 20;
  settings.m_BreakpointData[u"-1"] = u"13";
  settings.m_strIconFont = u"Glyphs";
  settings.m_bInlineSVG = 1;
  return settings;
}

// Takes the settings by value, so serializing works on a copy and cannot alter the caller's
// object.
std::vector<uint8_t> Record(CMenuSettings settings) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  settings.SerializeSettings(ar);
  return stream.Bytes();
}

}  // namespace

// The callback changes a list, texts and a number before it returns false; none of that may reach
// the caller's settings.
TEST(PropertySheetData, CancelLeavesTheSettingsUntouched) {
  CMenuSettings settings = Settings();
  const auto before = Record(settings);
  const bool accepted = EditProperties(settings, u"/library/", u"", nullptr, [](CPropertySheetData& data) {
    data.settings.m_MenuItems.RemoveAll();
    data.settings.m_strIconFont = u"Other";
    data.settings.m_nBlockHeight = 1;
    data.settings.m_strFont = u"Other";
    return false;
  });
  EXPECT_FALSE(accepted);
  EXPECT_EQ(Record(settings), before);
}

// Writing back an unchanged copy must give the same bytes, so nothing is lost or normalized on the
// way in or out.
TEST(PropertySheetData, OkWithoutChangesRewritesTheSameValues) {
  CMenuSettings settings = Settings();
  const auto before = Record(settings);
  EXPECT_TRUE(EditProperties(settings, u"", u"", nullptr, [](CPropertySheetData&) { return true; }));
  EXPECT_EQ(Record(settings), before);
}

TEST(PropertySheetData, OkWritesBackWhatThePagesEditAndNothingElse) {
  CMenuSettings settings = Settings();
  CXmlDocument site;
  CMenuSettings edited;
  // The identifier is not the sheet's to change: 99 must be dropped and 7 kept.
  edited.m_nID = 99;
  edited.m_MenuItems = MakeItems({MakeItem(u"P", {MakeItem(u"q")})});
  edited.m_strFont = u"Arial";
  edited.m_nFontSize = 4;
  edited.m_nFontStyle = 3;
  edited.m_nAlignment = 2;
  edited.m_nBlockHeight = 1;
  edited.m_strPerspective = u"";
  edited.m_clrText = 2;
  edited.m_clrTextHover = 3;
  edited.m_nDuration = 7;
  edited.m_nEasing = 12;
  edited.m_nIconOffset = 5;
  edited.m_nAngleIncrement = 6;
  // The map is also kept from the original, so this entry must not appear there, nor "-1" vanish.
  edited.m_BreakpointData[u"768"] = u"9";
  edited.m_strIconFont = u"Extra";
  edited.m_bInlineSVG = 0;
  EXPECT_TRUE(EditProperties(settings, u"/library/", u"", &site, [&](CPropertySheetData& data) {
    EXPECT_EQ(data.m_pSiteStructure, &site);
    EXPECT_EQ(data.m_strFontLibraryFolder, u"/library/");
    EXPECT_EQ(Record(data.settings), Record(Settings()));
    // The sheet's copy is deep: editing it leaves the settings alone while the sheet is open.
    data.settings.m_MenuItems[0].m_Children[0].m_Children[0].m_strText = u"y";
    EXPECT_EQ(settings.m_MenuItems[0].m_Children[0].m_Children[0].m_strText, u"x");
    // Replaces the whole copy, including the parts that must not be written back.
    data.settings = edited;
    return true;
  }));
  // Everything but the identifier and the breakpoint map is now the edited record's.
  edited.m_nID = 7;
  // Turns the edited record into the expected result by restoring the two parts that OK leaves
  // alone.
  edited.m_BreakpointData = Settings().m_BreakpointData;
  EXPECT_EQ(Record(settings), Record(edited));
}
