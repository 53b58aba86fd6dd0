/*
 * Checks that preparing and registering a format name agree on its number, and that clipboard
 * access reports failure when no GUI is running.
 */
#include "controls/clipboard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(Clipboard, PreparedFormatsAreTheRegisteredOnes) {
  const torrelux::ClipboardFormat format = torrelux::PrepareClipboardFormat("TEST_PREPARED_DATA");
  EXPECT_NE(format, 0u);
  EXPECT_EQ(torrelux::RegisterClipboardFormat("TEST_PREPARED_DATA"), format);
}

TEST(Clipboard, WithoutTheGuiNothingIsReached) {
  const torrelux::ClipboardFormat format = torrelux::RegisterClipboardFormat("TEST_MENU_DATA");
  const std::vector<uint8_t> bytes = {0, 0};
  // A format registered here fails just like 0 and an arbitrary number, so the refusal does not
  // depend on the format.
  for (torrelux::ClipboardFormat f : {format, torrelux::ClipboardFormat{0}, torrelux::ClipboardFormat{999}}) {
    EXPECT_FALSE(torrelux::SetClipboardBytes(f, bytes));
    EXPECT_FALSE(torrelux::ClipboardOffers(f));
    EXPECT_FALSE(torrelux::ClipboardBytes(f, 1 << 20));
  }
}
