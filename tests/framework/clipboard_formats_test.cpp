/*
 * Checks that a name registered twice keeps its nonzero format, that another name gets a different
 * one, and that a format leads back to its name.
 */
#include "framework/clipboard_formats.h"

#include <gtest/gtest.h>

TEST(ClipboardFormats, AreRegisteredOncePerNameAndKeepTheirNames) {
  const torrelux::ClipboardFormat menu = torrelux::RegisterClipboardFormat("TEST_MENU_DATA");
  EXPECT_NE(menu, 0u);
  EXPECT_EQ(torrelux::RegisterClipboardFormat("TEST_MENU_DATA"), menu);
  const torrelux::ClipboardFormat other = torrelux::RegisterClipboardFormat("TEST_OTHER_DATA");
  EXPECT_NE(other, menu);
  EXPECT_EQ(torrelux::ClipboardFormatName(menu), "TEST_MENU_DATA");
  EXPECT_EQ(torrelux::ClipboardFormatName(other), "TEST_OTHER_DATA");
  // Neither 0 nor 999 was handed out here, so both have an empty name.
  for (torrelux::ClipboardFormat unknown : {0u, 999u}) EXPECT_EQ(torrelux::ClipboardFormatName(unknown), "");
}
