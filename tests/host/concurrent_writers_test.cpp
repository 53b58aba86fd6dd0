// Writers at the same time: two commands changing one project, or publishing into one site,
// take turns, so that no change is lost; a writer that waits too long says who holds the file.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/host/folder_snapshot.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the program with its output kept apart from every other run, so runs can overlap.
int RunAlone(const std::string& args, const fs::path& log) {
  // A run that hangs on a lock is ended after 60 seconds, by force 5 seconds later, and then
  // counts as a failure instead of blocking the test. The log is opened before 2>&1, so both
  // streams end up in it.
  const std::string command = "timeout -k 5 60 '" TORRELUX_HOST_PATH "' " + args + " >'" + log.string() + "' 2>&1";
  const int raw = std::system(command.c_str());
  // -1 means the shell did not exit normally; it cannot be mistaken for an exit status, which is 0
  // or more.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

// Each round starts two edits of the same file together. If both read the same state, the later
// save would drop the other's item, so all 16 labels must be there at the end.
TEST(ConcurrentWriters, SimultaneousEditsOfOneProjectAreAllKept) {
  TempFolder temp;
  const fs::path project = temp.Path() / "p.trlx";
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  constexpr int kRounds = 8;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::future<int>> edits;
    for (const char* who : {"a", "b"}) {
      const std::string label = std::string(who) + std::to_string(round);
      // The launch policy forces a real thread; a deferred call would run only at get(), one edit
      // after the other. The label is copied because it goes out of scope before the thread may
      // read it.
      edits.push_back(std::async(std::launch::async, [&, label] {
        return RunAlone("edit " + Quoted(project) + " --add " + label, temp.Path() / (label + ".log"));
      }));
    }
    for (std::future<int>& edit : edits) EXPECT_EQ(edit.get(), 0);
  }
  const std::string shown = Host("show " + Quoted(project)).out;
  for (int round = 0; round < kRounds; ++round)
    for (const char* who : {"a", "b"}) {
      const std::string label = std::string(who) + std::to_string(round);
      // The spaces on both sides make the label match as a whole column, not as part of another
      // word.
      EXPECT_NE(shown.find("  " + label + "  "), std::string::npos) << label << " was lost";
    }
}

TEST(ConcurrentWriters, AWriterThatWaitsTooLongNamesTheHolderAndChangesNothing) {
  TempFolder temp;
  const fs::path project = temp.Path() / "p.trlx";
  const fs::path site = temp.Path() / "site";
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  ASSERT_EQ(Host("publish " + Quoted(project) + " --out " + Quoted(site)).status, 0);
  // The test process takes the lock itself, so its own id must appear in the message.
  const std::string holder = "process " + std::to_string(getpid());
  const struct Case {
    fs::path held;
    std::string command;
    std::string err;
  } cases[] = {
      {project, "edit " + Quoted(project) + " --add x",
       "torrelux edit: " + project.string() + ": being changed by " + holder + "; nothing was changed, try again\n"},
      {project, "new --add " + Quoted(project),
       "torrelux new: " + project.string() + ": being changed by " + holder + "; nothing was changed, try again\n"},
      {site, "publish " + Quoted(project) + " --out " + Quoted(site),
       "torrelux publish: " + site.string() + ": being published by " + holder +
           "; nothing was published, try again\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Opening for reading is enough for flock and also works for the site, which is a folder.
    // O_CLOEXEC keeps the started program from inheriting the descriptor and with it the lock.
    const int fd = open(c.held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    const auto before = Snapshot(temp.Path());
    const HostRun run = Host(c.command, "TORRELUX_LOCK_WAIT_MS=200", 30);
    // Closing releases the lock; the first two cases lock the same project, so the second depends
    // on this.
    close(fd);
    EXPECT_EQ(run.status, 1);
    // Cuts out the bracketed part after the process id: "process 42 (x); nothing" becomes "process
    // 42; nothing". Without brackets the text would be doubled and the comparison would fail.
    EXPECT_EQ(run.err.substr(0, run.err.find(" (")) + run.err.substr(run.err.find(')') + 1), c.err);
    EXPECT_EQ(Snapshot(temp.Path()), before);
  }
}
