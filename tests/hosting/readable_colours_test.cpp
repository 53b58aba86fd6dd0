/*
 * Checks that repairing a menu's colours brings text and hover text to at least 4.5:1 on the
 * blocks while their hue stays within 3 degrees. Menu builds settings from bare colours,
 * FixContrast or ApplyReadablePalette changes them in place, and ExpectReadable and HueDistance
 * measure the result. As the repair overwrites its argument, the tests work on a copy and keep the
 * original for the hue comparison. Colours are COLORREF values with red in the lowest byte, so
 * 0x3C4CE7 is #E74C3C.
 */
#include "hosting/readable_colours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hosting/contrast.h"
#include "hosting/menu_record.h"
#include "hosting/module_loader.h"

namespace {

// Hue is an angle, so the shorter way round the circle counts: 350 and 10 differ by 340 directly,
// but min(340, 20) gives 20.
double HueDistance(COLORREF a, COLORREF b) {
  const double d = std::abs(HueOf(a) - HueOf(b));
  return std::min(d, 360 - d);
}

CMenuSettings Menu(COLORREF text, COLORREF hover, const std::vector<COLORREF>& blocks) {
  CMenuSettings settings;
  settings.m_clrText = text;
  settings.m_clrTextHover = hover;
  settings.m_nFontSize = 12;
  for (const COLORREF block : blocks) {
    CMenuItem item;
    // The item gets a colour and no label. Top-level blocks are repaired all the same; the label
    // rule tested below concerns children.
    item.m_clrBlock = block;
    settings.m_MenuItems.Add(item);
  }
  return settings;
}

void ExpectReadable(const CMenuSettings& settings) {
  for (int i = 0; i < settings.m_MenuItems.GetSize(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_GE(ContrastRatio(settings.m_clrText, settings.m_MenuItems[i].m_clrBlock), 4.5);
    EXPECT_GE(ContrastRatio(settings.m_clrTextHover, settings.m_MenuItems[i].m_clrBlock), 4.5);
  }
}

}  // namespace

// The palette of new menus reads well and keeps the hues of the module's own defaults.
TEST(ReadableColours, ThePaletteKeepsTheModulesHuesAndReads) {
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  const CMenuSettings defaults = ReadRecord(*module.CreateObject());
  CMenuSettings readable = defaults;
  ApplyReadablePalette(readable);
  // The loop below indexes seven items, so a wrong count has to stop the test here.
  ASSERT_EQ(readable.m_MenuItems.GetSize(), 7);
  ExpectReadable(readable);
  for (int i = 0; i < 7; ++i)
    EXPECT_LE(HueDistance(readable.m_MenuItems[i].m_clrBlock, defaults.m_MenuItems[i].m_clrBlock), 3.0) << i + 1;
  EXPECT_EQ(readable.m_clrText, defaults.m_clrText);
}

// check --fix on menus that read badly: every colour then reads, with its hue kept.
TEST(ReadableColours, FixMovesEachFailingColourToTheNearestReadableOfItsHue) {
  // In the third case #777777 on white reads at about 4.48:1, just too little, so the block goes
  // dark; the black hover colour then no longer reads on it and must go light, which makes two
  // changes.
  const struct {
    const char* name;
    CMenuSettings menu;
    size_t changes;
  } cases[] = {
      {"the module's defaults",
       Menu(0xFFFFFF, 0xC8C8C8, {0x9CBC1A, 0x71CC2E, 0xDB9834, 0xB6599B, 0x0FC4F1, 0x227EE6, 0x3C4CE7}), 7},
      {"dark text on dark blocks", Menu(0x000000, 0x333333, {0x555555, 0x402010}), 2},
      {"grey text on white: the block goes dark, and the hover colour light", Menu(0x777777, 0x000000, {0xFFFFFF}), 2},
      {"dark text, light hover: the hover colour moves too", Menu(0x000000, 0xFFFFFF, {0x80C0FF, 0x2060A0}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CMenuSettings fixed = c.menu;
    const std::vector<CColourChange> changes = FixContrast(fixed, true);
    EXPECT_EQ(changes.size(), c.changes);
    ExpectReadable(fixed);
    for (int i = 0; i < fixed.m_MenuItems.GetSize(); ++i)
      EXPECT_LE(HueDistance(fixed.m_MenuItems[i].m_clrBlock, c.menu.m_MenuItems[i].m_clrBlock), 3.0) << i + 1;
    EXPECT_TRUE(FixContrast(fixed, true).empty()) << "a fixed menu needs nothing more";
  }
}

// The sub-menus' blocks are fixed where the page shows them: labelled, and only with sub-menus on.
TEST(ReadableColours, FixReachesTheBlocksOfTheShownSubMenus) {
  CMenuSettings menu = Menu(0xFFFFFF, 0xE6E6E6, {0x611074});
  CMenuItem child;
  child.m_strText = u"Birthday";
  child.m_clrBlock = 0x0000FF;  // #FF0000: white reads at 4.00:1
  CMenuItem unlabelled;
  unlabelled.m_clrBlock = 0x0000FF;
  menu.m_MenuItems[0].m_Children.Add(child);
  menu.m_MenuItems[0].m_Children.Add(unlabelled);

  // With sub-menus off nothing is reported, which also shows that the top block already reads. The
  // one change found below must therefore come from a child.
  CMenuSettings without = menu;
  EXPECT_TRUE(FixContrast(without, false).empty());

  const std::vector<CColourChange> changes = FixContrast(menu, true);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].path, "1.1");
  const COLORREF fixed = menu.m_MenuItems[0].m_Children[0].m_clrBlock;
  EXPECT_GE(ContrastRatio(0xFFFFFF, fixed), 4.5);
  // The hover grey sets the stricter limit: white allows a block luminance of about 0.183, #E6E6E6
  // only about 0.137, and pure red has about 0.213.
  EXPECT_GE(ContrastRatio(0xE6E6E6, fixed), 4.5);
  EXPECT_LE(HueDistance(fixed, 0x0000FF), 3.0);
  EXPECT_EQ(menu.m_MenuItems[0].m_Children[1].m_clrBlock, 0x0000FFu) << "an unlabelled child is not shown";
}

TEST(ReadableColours, NearestReadableMovesOnlyTheLightness) {
  EXPECT_EQ(NearestReadable(0x000000, {0xFFFFFF}, 4.5), 0x000000u);  // already reads
  // No grey can do this: 4.5:1 against the middle grey needs a near-black, which then fails
  // against black.
  EXPECT_EQ(NearestReadable(0x808080, {0x808080, 0x000000, 0xFFFFFF}, 4.5), std::nullopt);
  const std::optional<COLORREF> moved = NearestReadable(0x3C4CE7, {0xFFFFFF}, 4.5);  // #E74C3C
  ASSERT_TRUE(moved);
  EXPECT_GE(ContrastRatio(*moved, 0xFFFFFF), 4.5);
  EXPECT_LT(ContrastRatio(*moved, 0xFFFFFF), 4.6) << "the nearest, not any darker one";
  EXPECT_LE(HueDistance(*moved, 0x3C4CE7), 1.0);
}
