// The host program as a user runs it: exit statuses and exact messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/host/host_run.h"

// Checks the torrelux command line from outside: each test hands arguments, and sometimes an
// environment setting, to Host and compares the status, out and err that come back. Status 2
// stands for a command line or module that cannot be used, status 1 for a sound command that the
// state of a file refuses. The module may come from the default, from --module or from
// TORRELUX_MODULE, and the tests use all three. Only the test of new names a project file that
// gets written, and it removes that file itself.
TEST(Host, InfoPrintsTheModuleAndTheDefaultMenu) {
  const HostRun run = Host("info");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Description:  Implements a 3D Torrelux.\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Toolbar text: Torrelux\n"), std::string::npos);
  EXPECT_NE(run.out.find("Version:      11\n"), std::string::npos);
  EXPECT_NE(run.out.find("Minimum size: 16 x 350\n"), std::string::npos);
  EXPECT_NE(run.out.find("   1. Home             icon home         colour #1ABC9C\n"), std::string::npos);
  EXPECT_NE(run.out.find("   7. Privacy Policy   icon lock         colour #E74C3C\n"), std::string::npos);
}

TEST(Host, HelpAndVersion) {
  const HostRun help = Host("--help");
  EXPECT_EQ(help.status, 0);
  // With a start position of 0, rfind can match only at the very beginning, so this tests a prefix
  // and leaves the rest of the help text free to change.
  EXPECT_EQ(help.out.rfind("Usage: torrelux [--module PATH] COMMAND [ARGS...]\n", 0), 0u);
}

// --version names the program's version, the module it would load with that module's version,
// and the data folder the commands would use; a module that cannot be loaded is an error.
TEST(Host, VersionNamesTheModuleAndTheDataFolder) {
  const std::string module = TORRELUX_BINARY_DIR "/torrelux.cvx64";
  const std::string data = TORRELUX_BINARY_DIR "/share/torrelux";
  const HostRun plain = Host("--version");
  EXPECT_EQ(plain.status, 0) << plain.err;
  // The whole output is compared, so an extra line or a different order fails.
  EXPECT_EQ(plain.out,
            "torrelux " TORRELUX_PROJECT_VERSION "\nmodule: " + module + ", version 11\ndata folder: " + data + "\n");

  const HostRun elsewhere =
      Host("--version --module /nonexistent/torrelux.cvx64", "TORRELUX_DATA_DIR=/nonexistent/data");
  EXPECT_EQ(elsewhere.status, 2);
  // A failed load drops only the module line: the program version and the data folder are still
  // printed, and the reason goes to err.
  EXPECT_EQ(elsewhere.out, "torrelux " TORRELUX_PROJECT_VERSION "\ndata folder: /nonexistent/data (missing)\n");
  // What follows the last colon is left open; only the start of the message is fixed.
  EXPECT_EQ(elsewhere.err.rfind("torrelux: cannot load module /nonexistent/torrelux.cvx64: ", 0), 0u) << elsewhere.err;
}

// The prefix shows how far parsing got. Before a command is recognised the message starts with
// "torrelux:" and points to the general help; after that it names the command and points to that
// command's help. An empty value, as in "--module= info", counts as a missing one.
TEST(Host, WrongCommandLines) {
  struct Case {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"", 2, "torrelux: no command given; try 'torrelux --help'\n"},
      {"frobnicate", 2, "torrelux: unknown command 'frobnicate'; try 'torrelux --help'\n"},
      {"--bogus info", 2, "torrelux: unknown option '--bogus'; try 'torrelux --help'\n"},
      // A near name is offered, for commands, the program's options and a command's options.
      {"publsh", 2, "torrelux: unknown command 'publsh' (did you mean 'publish'?); try 'torrelux --help'\n"},
      {"--verison", 2, "torrelux: unknown option '--verison' (did you mean '--version'?); try 'torrelux --help'\n"},
      {"--modul=x.cvx64 info", 2,
       "torrelux: unknown option '--modul=x.cvx64' (did you mean '--module'?); try 'torrelux --help'\n"},
      {"edit p.trlx --color '#123'", 2,
       "torrelux edit: unknown option '--color' (did you mean '--colour'?); try 'torrelux edit --help'\n"},
      {"publish --out=site --inline-svgs", 2,
       "torrelux publish: unknown option '--inline-svgs' (did you mean '--inline-svg'?); try 'torrelux publish "
       "--help'\n"},
      {"info extra", 2, "torrelux info: info takes no arguments; try 'torrelux info --help'\n"},
      {"--module", 2, "torrelux: --module needs the module's file; try 'torrelux --help'\n"},
      {"--module= info", 2, "torrelux: --module needs the module's file; try 'torrelux --help'\n"},
  };
  for (const Case& c : cases) {
    // All rows share the expectations below, so the trace is what tells which command line failed.
    SCOPED_TRACE(c.args);
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

// Help texts and refused command lines need no module: none is loaded before the command runs.
TEST(Host, EveryCommandHasHelpAndNamesItInItsUsageErrors) {
  // The module path leads nowhere, so a command that tried to load it before printing help would
  // fail here. The trailing space separates it from the command appended to it.
  const std::string noModule = "--module /nonexistent/torrelux.cvx64 ";
  for (const std::string command :
       {"info", "new", "edit", "icons", "check", "preview", "publish", "links", "set-link", "show", "export", "import"}) {
    SCOPED_TRACE(command);
    const HostRun help = Host(noModule + command + " --help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    const std::string usage = "Usage: torrelux " + command;
    // The command must be followed by a space or a line end, so a longer word that merely starts
    // with the command's name does not pass.
    EXPECT_TRUE(help.out.rfind(usage + " ", 0) == 0 || help.out.rfind(usage + "\n", 0) == 0) << help.out;
    // Help is shown beside a wrong option too, in either order.
    EXPECT_EQ(Host(noModule + command + " --bogus --help").out, help.out);
    const HostRun wrong = Host(noModule + command + " --bogus");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, "torrelux " + command + ": unknown option '--bogus'; try 'torrelux " + command + " --help'\n");
    EXPECT_EQ(wrong.out, "");
  }
  EXPECT_EQ(Host(noModule + "--help").status, 0);
}

TEST(Host, AModuleThatCannotBeUsedGivesOneLineAndStatus2) {
  const HostRun missing = Host("--module /nonexistent/torrelux.cvx64 info");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("torrelux: cannot load module /nonexistent/torrelux.cvx64: ", 0), 0u) << missing.err;
  // Exactly one line end: the reason for the failed load must not spread over several lines.
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);

  // A real shared object that is not a Torrelux module.
  const HostRun foreign = Host("info", "TORRELUX_MODULE=libz.so.1");
  EXPECT_EQ(foreign.status, 2);
  // The library itself is found and loaded, so this reaches the later check, the lookup of the
  // entry point.
  EXPECT_EQ(foreign.err, "torrelux: module libz.so.1 lacks the entry point CreateExtensionObject\n");
}

TEST(Host, NewCreatesAProjectAndRefusesToOverwriteIt) {
  // The process id keeps test processes that run at the same time from sharing one file.
  const auto path = std::filesystem::temp_directory_path() / ("torrelux-new-" + std::to_string(getpid()) + ".trlx");
  // Clears a file left by an earlier process with the same id, which would make the first new
  // fail. Removing a file that is not there is no error.
  std::filesystem::remove(path);
  const HostRun created = Host("new '" + path.string() + "'");
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(created.out, "created " + path.string() + " with the default menu\n");
  const HostRun again = Host("new '" + path.string() + "'");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "torrelux new: " + path.string() + " exists; add --force to replace it, or --add to add a menu\n");
  EXPECT_EQ(Host("new --force '" + path.string() + "'").status, 0);
  // Reached even after a failed check above, because those are EXPECT and not ASSERT.
  std::filesystem::remove(path);
}

TEST(Host, ModuleFromTheEnvironment) {
  const HostRun run = Host("info", "TORRELUX_MODULE='" TORRELUX_MODULE_PATH "'");
  EXPECT_EQ(run.status, 0) << run.err;
}
