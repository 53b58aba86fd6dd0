#include "framework/program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

TEST(Program, OpenerGetsTheNameAsOneArgument) {
  TempFolder temp;
  const fs::path record = temp.Path() / "arguments";
  const fs::path opener = temp.Path() / "xdg-open";
  {
    std::ofstream script(opener);
    // The arguments go to a .tmp file that is then renamed, so once the record exists it is
    // complete and the polling below cannot read half of it.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string() << ".tmp'\n"
           << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(opener, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (temp.Path().string() + ":" + oldPath).c_str(), 1);

  // Read by a shell, this name would split at its blanks and semicolon and create pwned.
  const std::string file = "/tmp/a b/$(touch pwned); 'q'.pdf";
  EXPECT_TRUE(torrelux::OpenWithDefaultApplication(file));
  setenv("PATH", oldPath.c_str(), 1);

  // The opener runs detached; wait for what it wrote.
  for (int i = 0; i < 500 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  const std::string written(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(written, file + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST(Program, NoOpenerNoLaunch) {
  TempFolder temp;
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", temp.Path().c_str(), 1);
  EXPECT_FALSE(torrelux::OpenWithDefaultApplication("/tmp/x.pdf"));
  setenv("PATH", oldPath.c_str(), 1);
}
