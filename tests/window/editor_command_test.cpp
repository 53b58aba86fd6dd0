// `torrelux editor` as a user runs it: it hands its command line to the window's program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

TEST(EditorCommand, StartsTheWindowProgramWithTheModuleAndTheProject) {
  TempFolder temp;
  const auto window = temp.Path() / "window";
  // The script prints its arguments joined by spaces, so the output shows the command line it was
  // given. The stream is a temporary and closes here, before the file is run.
  std::ofstream(window) << "#!/bin/sh\necho \"$@\"\n";
  // A file written by a stream is not executable, and without that permission it could not be
  // started.
  std::filesystem::permissions(window, std::filesystem::perms::owner_all);
  const std::string env = "TORRELUX_WINDOW='" + window.string() + "' TORRELUX_MODULE='" TORRELUX_MODULE_PATH "'";

  HostRun run = Host("editor menu.trlx", env);
  EXPECT_EQ(run.status, 0) << run.err;
  // The project is passed after --, which keeps it apart from the options; without a project the
  // -- is left out too.
  EXPECT_EQ(run.out, "--module " TORRELUX_MODULE_PATH " -- menu.trlx\n");
  run = Host("editor", env);
  EXPECT_EQ(run.out, "--module " TORRELUX_MODULE_PATH "\n");

  // A wrong command line ends with 2, a window that cannot be started with 1. The last case uses
  // env -u to take both display variables away.
  const struct {
    std::string args, env;
    int status;
    std::string err;
  } failures[] = {
      {"editor a.trlx b.trlx", env, 2, "torrelux editor: one project file at a time; try 'torrelux editor --help'\n"},
      {"editor", "TORRELUX_WINDOW=/nonexistent/window", 1,
       "torrelux editor: cannot start /nonexistent/window: No such file or directory\n"},
      {"editor", "env -u DISPLAY -u WAYLAND_DISPLAY", 1,
       "torrelux editor: no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)\n"},
  };
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.args + " with " + failure.env);
    run = Host(failure.args, failure.env);
    EXPECT_EQ(run.status, failure.status);
    EXPECT_EQ(run.err, failure.err);
  }
  run = Host("editor --help");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("Usage: torrelux editor [PROJECT]\n", 0), 0u) << run.out;
}
