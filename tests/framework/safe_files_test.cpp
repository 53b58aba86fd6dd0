/*
 * Checks file access below an opened folder against a real tree holding symbolic links, a hard
 * link and a fifo, along with the free functions that read or check one regular file up to a size
 * limit. The fixture builds the tree in a temporary folder and opens its site folder; the tests
 * then call through that handle and compare the kind of status returned. They also look at the
 * disk afterwards, since a refusal must leave nothing changed.
 */
#include "framework/safe_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using torrelux::CFolder;
using torrelux::FileStatus;

namespace {

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The span only points into the text, so the text has to outlive it; the string literals passed
// here do.
std::span<const uint8_t> AsBytes(std::string_view text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

class SafeFiles : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Path() / "site/sub");
    fs::create_directories(Path() / "outside");
    std::ofstream(Path() / "victim") << "victim";
    // A link's target is relative to the folder that holds the link: from site, ../victim is the
    // victim file beside site.
    fs::create_symlink("../victim", Path() / "site/file-link");
    fs::create_symlink("../outside", Path() / "site/folder-link");
    ASSERT_EQ(mkfifo((Path() / "site/fifo").c_str(), 0644), 0);
    ASSERT_TRUE(m_site.Open((Path() / "site").string(), false));
  }
  const fs::path& Path() const { return m_temp.Path(); }

  TempFolder m_temp;
  CFolder m_site;
};

}  // namespace

TEST_F(SafeFiles, WritesBelowAFolderNeverGoThroughALinkOrAFifo) {
  const struct Case {
    const char* folder;
    const char* name;
    FileStatus::Kind kind;
  } cases[] = {
      {"", "file-link", FileStatus::kSymlink},   {"folder-link", "a", FileStatus::kSymlink},
      {"sub/../folder-link", "a", FileStatus::kBadName}, {"", "fifo", FileStatus::kNotRegular},
      {"", "..", FileStatus::kBadName},          {"/tmp", "a", FileStatus::kBadName},
      {"sub", "new", FileStatus::kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.name);
    CFolder folder;
    FileStatus status = m_site.OpenFolder(c.folder, true, folder);
    // A failed open keeps its own status for the comparison, so one table covers refusals by
    // either call.
    if (status) status = folder.WriteFile(c.name, AsBytes("written"));
    EXPECT_EQ(status.kind, c.kind) << torrelux::Describe(status);
  }
  // The right status is not enough: a link followed before the refusal would show here as changed
  // contents or a new file.
  EXPECT_EQ(Contents(Path() / "victim"), "victim");
  EXPECT_TRUE(fs::is_empty(Path() / "outside"));
  EXPECT_EQ(Contents(Path() / "site/sub/new"), "written");
  // A name with a zero character is cut nowhere: it is refused whole.
  EXPECT_EQ(m_site.WriteFile(std::string_view("a\0b", 3), AsBytes("x")).kind, FileStatus::kBadName);
  EXPECT_FALSE(fs::exists(Path() / "site/a"));
}

TEST_F(SafeFiles, InspectNamesTheLinkOnTheWay) {
  const torrelux::FolderEntry entry = m_site.Inspect("folder-link/css/x.css");
  EXPECT_EQ(entry.kind, torrelux::FolderEntry::kSymlink);
  EXPECT_EQ(entry.path, "folder-link");
  // The rest of the path, css/x.css, lies beyond the link, so the entry stands for only the first
  // part of what was asked.
  EXPECT_FALSE(entry.whole);
  EXPECT_EQ(m_site.Inspect("sub//missing").kind, torrelux::FolderEntry::kMissing);
  EXPECT_EQ(m_site.Inspect("sub").kind, torrelux::FolderEntry::kFolder);
}

TEST_F(SafeFiles, CopyingAFileOntoItselfKeepsIt) {
  std::ofstream(Path() / "site/doc.pdf") << "document";
  // Both names now lead to the same data, which comparing paths cannot reveal. Emptying the target
  // before copying would destroy the source as well.
  fs::create_hard_link(Path() / "site/doc.pdf", Path() / "site/sub/same.pdf");
  CFolder sub;
  ASSERT_TRUE(m_site.OpenFolder("sub", false, sub));
  EXPECT_TRUE(m_site.CopyFile((Path() / "site/doc.pdf").string(), "doc.pdf"));
  EXPECT_TRUE(sub.CopyFile((Path() / "site/doc.pdf").string(), "same.pdf"));
  EXPECT_EQ(Contents(Path() / "site/doc.pdf"), "document");
  EXPECT_EQ(m_site.CopyFile((Path() / "site/fifo").string(), "copy").kind, FileStatus::kNotRegular);
}

TEST_F(SafeFiles, ReadsTakeRegularFilesUpToTheirLimit) {
  std::ofstream(Path() / "ten") << "0123456789";
  std::string bytes;
  // The limit is inclusive: ten bytes pass with a limit of 10, and the same file is too large with
  // the 9 used below.
  EXPECT_TRUE(torrelux::ReadRegularFile((Path() / "ten").string(), 10, bytes));
  EXPECT_EQ(bytes, "0123456789");
  const struct Case {
    fs::path file;
    FileStatus::Kind kind;
  } cases[] = {{Path() / "ten", FileStatus::kTooLarge},
               {Path() / "site/fifo", FileStatus::kNotRegular},
               {"/dev/zero", FileStatus::kNotRegular},
               {Path(), FileStatus::kNotRegular}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A marker to show that a failed read leaves the caller's string as it was.
    bytes = "kept";
    EXPECT_EQ(torrelux::ReadRegularFile(c.file.string(), 9, bytes).kind, c.kind);
    EXPECT_EQ(torrelux::CheckRegularFile(c.file.string(), 9).kind, c.kind);
    EXPECT_EQ(bytes, "kept");
  }
  // 4u << 20 is 4194304 bytes, written as 4 MiB.
  EXPECT_EQ(torrelux::Describe({FileStatus::kTooLarge, 0, 4u << 20}), "larger than 4 MiB, the most such a file may hold");
}
