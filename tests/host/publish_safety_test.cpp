// A publish that fails leaves the old site whole: every file of the site is written beside its
// name and takes it only once all are complete, a copy that fails stops the publish naming the
// file, and a replaced file is never written through.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/host/folder_snapshot.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSeconds = 60;

class PublishSafety : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(W() / "docs");
    ASSERT_EQ(Run("new " + Quoted(m_project)).status, 0);
    Fill(m_linked, 100000, 'o');
    ASSERT_EQ(Run("set-link " + Quoted(m_project) + " 1 " + Quoted("file://" + m_linked.string())).status, 0);
    ASSERT_EQ(Publish().status, 0);
  }

  const fs::path& W() const { return m_temp.Path(); }
  static HostRun Run(const std::string& args, const std::string& env = "") { return Host(args, env, kSeconds); }
  HostRun Publish(const std::string& env = "") const {
    return Run("publish " + Quoted(m_project) + " --out " + Quoted(m_site), env);
  }
  static void Fill(const fs::path& file, size_t size, char c) {
    std::ofstream(file, std::ios::binary) << std::string(size, c);
  }

  // The entries of the site that a publish leaves behind when it is not whole.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(m_site)) {
      const std::string name = entry.path().filename().string();
      if (name.find(".tmp-") != std::string::npos || name.starts_with(".torrelux-copies-"))
        left.push_back(entry.path().string());
    }
    return left;
  }

  TempFolder m_temp;
  fs::path m_project = m_temp.Path() / "p.trlx";
  fs::path m_linked = m_temp.Path() / "docs/a.pdf";
  fs::path m_site = m_temp.Path() / "site";
};

}  // namespace

TEST_F(PublishSafety, AFailedCopyFailsThePublishAndLeavesTheOldSiteWhole) {
  const auto before = Snapshot(m_site);
  // The disk fills while the linked file is copied: a file size limit makes every write past
  // 200 KiB fail, as a full disk does.
  Fill(m_linked, 300000, 'n');
  const HostRun full = Publish("trap '' XFSZ; ulimit -f 400;");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err.substr(0, full.err.find(':', full.err.find("a.pdf"))),
            "torrelux publish: " + (m_site / "a.pdf").string());
  EXPECT_NE(full.err.find("the linked file " + m_linked.string() + " cannot be copied: File too large\n"),
            std::string::npos)
      << full.err;
  EXPECT_EQ(Snapshot(m_site), before);
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});

  // The linked file cannot be read: as a user without the permission (root reads anything).
  if (geteuid() == 0) {
    fs::permissions(W(), fs::perms(0755));
    fs::permissions(m_site, fs::perms(0777));
    fs::permissions(m_linked, fs::perms(0600));
    const std::string project = Quoted(W() / "p2.trlx");
    fs::copy_file(m_project, W() / "p2.trlx");
    fs::permissions(W() / "p2.trlx", fs::perms(0644));
    const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    const std::string command = asNobody + " '" TORRELUX_HOST_PATH "' publish " + project + " --out " + Quoted(m_site);
    const int raw = std::system((command + " >/dev/null 2>" + Quoted(W() / "err")).c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_NE(ReadAll(W() / "err").find(m_linked.string() + " cannot be copied: Permission denied"), std::string::npos)
        << ReadAll(W() / "err");
    EXPECT_EQ(Snapshot(m_site), before);
    const int check =
        std::system((asNobody + " '" TORRELUX_HOST_PATH "' check " + project + " >" + Quoted(W() / "out")).c_str());
    EXPECT_EQ(WIFEXITED(check) ? WEXITSTATUS(check) : -1, 0);
    EXPECT_NE(ReadAll(W() / "out")
                  .find("1: the linked file '" + m_linked.string() + "' cannot be read (Permission denied)\n"),
              std::string::npos)
        << ReadAll(W() / "out");
  }
}

TEST_F(PublishSafety, ARepublishReplacesFilesAndNeverWritesThroughThem) {
  // A backup made of hard links keeps the site as it was.
  const fs::path backup = W() / "backup";
  ASSERT_EQ(std::system(("cp -al " + Quoted(m_site) + " " + Quoted(backup)).c_str()), 0);
  const auto before = Snapshot(backup);
  Fill(m_linked, 1000, 'n');
  ASSERT_EQ(Run("edit " + Quoted(m_project) + " --item 2 --text Changed").status, 0);
  ASSERT_EQ(Publish().status, 0);
  EXPECT_EQ(ReadAll(m_site / "a.pdf"), std::string(1000, 'n'));
  EXPECT_NE(ReadAll(m_site / "index.html"), ReadAll(backup / "index.html"));
  EXPECT_EQ(Snapshot(backup), before);
}

TEST_F(PublishSafety, WhatKilledPublishesLeftIsRemovedByTheNext) {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child), live = std::to_string(getpid());
  const fs::path left[] = {m_site / (".a.pdf.tmp-" + ended), m_site / (".index.html.tmp-" + ended),
                           m_site / (".torrelux-copies-" + ended) / "a.pdf"};
  const fs::path kept[] = {m_site / (".a.pdf.tmp-" + live), m_site / (".other.tmp-" + ended)};
  for (const fs::path& file : left) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "left behind";
  }
  for (const fs::path& file : kept) std::ofstream(file) << "not ours to remove";
  ASSERT_EQ(Publish().status, 0);
  for (const fs::path& file : left) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_FALSE(fs::exists(m_site / (".torrelux-copies-" + ended)));
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}
