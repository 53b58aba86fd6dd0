/*
 * Checks how the help file's name is made from the module's path.
 */
#include "framework/help_document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(HelpFile, NameBesideTheModule) {
  // Every ".cvx" part is replaced, in folder names too: "/opt/a.cvx/" becomes "/opt/a.pdf/". A
  // path without one stays unchanged.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"/opt/torrelux/torrelux.cvx64", u"/opt/torrelux/torrelux.pdf"},
      {u"/opt/a.cvx/torrelux.cvx", u"/opt/a.pdf/torrelux.pdf"},
      {u"/opt/torrelux.ucvx", u"/opt/torrelux.pdf"},
      {u"/opt/torrelux.so", u"/opt/torrelux.so"},
  };
  for (const auto& [module, help] : cases) EXPECT_EQ(torrelux::HelpFileName(module), help);
}
