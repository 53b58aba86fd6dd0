// Kills the host part way through saves of a large project, at delays spread over the whole run,
// and checks that the project on disk is always the old or the new one and never anything else.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Starts `torrelux set-link PROJECT 1 URL` with its output thrown away.
pid_t StartSetLink(const std::string& project, const std::string& url) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words = {TORRELUX_HOST_PATH, "set-link", project, "1", url};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, TORRELUX_HOST_PATH, &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? pid : -1;
}

// The bytes of the project after `torrelux set-link PROJECT 1 URL`, made without the host.
std::string ProjectWithLink(const ExtensionModule& module, Project project, const std::string& path,
                            const char16_t* url) {
  auto object = module.CreateObject();
  LoadMenu(project.menus[0], *object, path);
  object->SetURL(0, url);
  StoreMenu(*object, project.menus[0]);
  const std::vector<uint8_t> bytes = EncodeProject(project);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

TEST(InterruptedSave, TheProjectIsAlwaysTheOldOrTheNewOne) {
  TempFolder temp;
  const std::string path = (temp.Path() / "large.trlx").string();
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  {
    auto object = module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    for (int i = 0; i < 60000; ++i) record.m_MenuItems.Add(record.m_MenuItems[i % 7]);
    WriteRecord(*object, record);
    SaveProject(path, NewProject(*object));
  }
  const Project base = ReadProject(path);
  const std::string first = ProjectWithLink(module, base, path, u"https://example.com/first");
  const std::string second = ProjectWithLink(module, base, path, u"https://example.com/second");
  ASSERT_GT(first.size(), 2'000'000u);

  // The fastest of three whole runs tells how long a save takes on this machine; the kills are
  // spread over the first three quarters of it, so that a busy machine still interrupts most runs.
  auto duration = Clock::duration::max();
  int status = 0;
  for (int i = 0; i < 3; ++i) {
    const auto started = Clock::now();
    const pid_t whole = StartSetLink(path, "https://example.com/first");
    ASSERT_GT(whole, 0);
    waitpid(whole, &status, 0);
    duration = std::min(duration, Clock::now() - started);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ASSERT_EQ(ReadAll(path), first);

  constexpr int kRuns = 60;
  int killed = 0;
  bool isFirst = true;
  for (int run = 0; run < kRuns; ++run) {
    const pid_t pid = StartSetLink(path, isFirst ? "https://example.com/second" : "https://example.com/first");
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(duration * 3 * run / (4 * kRuns));
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    killed += WIFSIGNALED(status) ? 1 : 0;
    const std::string now = ReadAll(path);
    ASSERT_TRUE(now == first || now == second) << "run " << run << ": " << now.size() << " bytes on disk";
    isFirst = now == first;
  }
  EXPECT_GT(killed, kRuns / 2) << "too few runs were interrupted to show anything";
  // The host still saves over whatever the killed runs left.
  const pid_t last = StartSetLink(path, "https://example.com/first");
  waitpid(last, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadAll(path), first);
}
