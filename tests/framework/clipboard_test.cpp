/*
 * Checks the clipboard calls in a run without a GUI: formats can still be registered by name, but
 * storing, asking and reading all report failure.
 */
#include "framework/clipboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Clipboard, FormatsAreRegisteredOncePerName) {
  const torrelux::ClipboardFormat menu = torrelux::RegisterClipboardFormat("TEST_MENU_DATA");
  EXPECT_NE(menu, 0u);
  EXPECT_EQ(torrelux::RegisterClipboardFormat("TEST_MENU_DATA"), menu);
  EXPECT_NE(torrelux::RegisterClipboardFormat("TEST_OTHER_DATA"), menu);
}

TEST(Clipboard, WithoutTheGuiNothingIsReached) {
  const torrelux::ClipboardFormat format = torrelux::RegisterClipboardFormat("TEST_MENU_DATA");
  const std::vector<uint8_t> bytes = {0, 0};
  // A registered format is tried beside 0 and an unregistered one, so that the failure cannot be
  // put down to a bad format alone.
  for (torrelux::ClipboardFormat f : {format, torrelux::ClipboardFormat{0}, torrelux::ClipboardFormat{999}}) {
    EXPECT_FALSE(torrelux::SetClipboardBytes(f, bytes));
    EXPECT_FALSE(torrelux::ClipboardOffers(f));
    EXPECT_FALSE(torrelux::ClipboardBytes(f, 1 << 20));
  }
}
