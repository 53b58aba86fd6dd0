/*
 * Checks the path and file helpers on real temporary folders: splitting names, creating nested
 * directories, and reporting failed accesses. The failures come from the hook set with
 * SetFileAccessFault, which a guard object installs and removes. The same access runs first with
 * the hook and then without it, which shows that the hook caused the failure and that nothing of
 * it lingers.
 */
#include "framework/files.h"
#include "framework/safe_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <vector>

#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

TEST(Paths, FileNamesAndExtensions) {
  // Slash and backslash both end a folder name. The extension starts at the last dot and includes
  // it, so ".profile" is all extension. With its dot it may have 255 characters: 254 after the dot
  // are kept, while 255 give an empty result.
  struct Case {
    std::u16string path, name, extension;
  } cases[] = {
      {u"C:\\docs\\a.pdf", u"a.pdf", u".pdf"},
      {u"a.pdf", u"a.pdf", u".pdf"},
      {u"/home/ann/Price List.PDF", u"Price List.PDF", u".PDF"},
      {u"/home/ann/a.b\\c", u"c", u""},
      {u"C:\\a\\", u"", u""},
      {u"archive.tar.gz", u"archive.tar.gz", u".gz"},
      {u".profile", u".profile", u".profile"},
      {u"x." + std::u16string(255, u'e'), u"x." + std::u16string(255, u'e'), u""},
      {u"x." + std::u16string(254, u'e'), u"x." + std::u16string(254, u'e'), u"." + std::u16string(254, u'e')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.path).substr(0, 40));
    EXPECT_EQ(torrelux::FileNameFromPath(c.path), c.name);
    EXPECT_EQ(torrelux::FileExtension(c.path), c.extension);
  }
}

TEST(Paths, NestedDirectoriesSplitAtBothSeparators) {
  TempFolder temp;
  EXPECT_TRUE(torrelux::CreateNestedDirectory(temp.Text() + u"/site/docs/pdf"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "site/docs/pdf"));
  // The folder already exists, so nothing is created and the result is false. False therefore does
  // not mean that the folder is missing.
  EXPECT_FALSE(torrelux::CreateNestedDirectory(temp.Text() + u"/site/docs/pdf"));
  EXPECT_FALSE(torrelux::CreateNestedDirectory(temp.Text() + u"/site/"));

  // A backslash splits too; the names keep their characters.
  EXPECT_TRUE(torrelux::CreateNestedDirectory(temp.Text() + u"/win\\sub"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "win"));
  // The first cut gives "win" and the full path gives "win\sub". On Linux a backslash is an
  // ordinary character, so the two lie side by side, not one in the other.
  EXPECT_TRUE(fs::is_directory(temp.Path() / "win\\sub"));

  // A file in the way makes the last creation fail.
  std::ofstream(temp.Path() / "file").put('x');
  EXPECT_FALSE(torrelux::CreateNestedDirectory(temp.Text() + u"/file/sub"));
}

namespace {

// Fails every access of one kind with EIO while it lives.
class CFailingAccess {
 public:
  // The hook captures nothing, so the kind is passed through a static member, set before the hook
  // is installed. Two guards alive at once would share that kind.
  explicit CFailingAccess(torrelux::EFileAccess kind) {
    s_kind = kind;
    torrelux::SetFileAccessFault([](torrelux::EFileAccess access, const fs::path&) { return access == s_kind ? EIO : 0; });
  }
  // Removes the hook however the scope is left, so later accesses and tests are not affected.
  ~CFailingAccess() { torrelux::SetFileAccessFault(nullptr); }
  // Destroying a copy would remove the hook while the original still counted on it.
  CFailingAccess(const CFailingAccess&) = delete;
  CFailingAccess& operator=(const CFailingAccess&) = delete;

 private:
  static inline torrelux::EFileAccess s_kind{};
};

}  // namespace

// One hook makes each kind of access fail, as a full or broken disk would, and nothing else.
TEST(FileAccess, OneHookFailsEachKindOfAccess) {
  using torrelux::EFileAccess;
  TempFolder temp;
  std::ofstream(temp.Path() / "a.txt") << "text";
  torrelux::CFolder folder;
  ASSERT_TRUE(folder.Open(temp.Path().string(), false));
  // Each way of examining a file, on its own: the fault must stop every one of them.
  const std::vector<std::function<bool()>> examinations = {
      [&] { return bool(torrelux::CheckRegularFile((temp.Path() / "a.txt").string(), 100)); },
      [&] { return torrelux::ListFolder(temp.Path())[0].IsRegularFile(); },
      [&] { return torrelux::PathExists(temp.Path() / "a.txt"); },
      [&] { return torrelux::IsFolder(temp.Path()); },
  };
  // Carries out one access of the given kind and tells whether it worked, checking the content or
  // the result on disk besides the returned value. The faulted flag matters to kExamine alone.
  const auto works = [&](EFileAccess kind, bool faulted) {
    std::string bytes;
    switch (kind) {
      case EFileAccess::kRead:
        return torrelux::ReadRegularFile((temp.Path() / "a.txt").string(), 100, bytes) && bytes == "text";
      case EFileAccess::kList:
        return torrelux::ListFolder(temp.Path()).size() == 1;
      case EFileAccess::kCopy:
        return folder.CopyFile((temp.Path() / "a.txt").string(), "b.txt") && fs::exists(temp.Path() / "b.txt");
      case EFileAccess::kWrite:
        return folder.WriteFile("b.txt", std::span<const uint8_t>()) && fs::exists(temp.Path() / "b.txt");
      case EFileAccess::kCreateFolder:
        return torrelux::CreateNestedDirectory(temp.Text() + u"/new") && fs::is_directory(temp.Path() / "new");
      case EFileAccess::kExamine:
        // With the fault, one examination that still succeeds makes this return true and fails the
        // test. Without it, one that fails returns false. A plain "all succeeded" would miss an
        // examination that slips past the fault while the others stop.
        for (const auto& examine : examinations)
          if (examine() == faulted) return faulted;
        return !faulted;
    }
    return false;
  };
  for (EFileAccess kind : {EFileAccess::kRead, EFileAccess::kList, EFileAccess::kCopy, EFileAccess::kCreateFolder,
                           EFileAccess::kExamine, EFileAccess::kWrite}) {
    SCOPED_TRACE(static_cast<int>(kind));
    {
      // The inner block lifts the fault before the same access is tried again.
      CFailingAccess failing(kind);
      EXPECT_FALSE(works(kind, true));
    }
    EXPECT_TRUE(works(kind, false));
    // Without this, the b.txt left by the copy would satisfy the check that the write created it.
    fs::remove(temp.Path() / "b.txt");
    fs::remove(temp.Path() / "new");
  }

  // A failed read passes on the hook's error code and leaves the caller's buffer as it was.
  CFailingAccess failing(EFileAccess::kRead);
  std::string bytes = "kept";
  const torrelux::FileStatus status = torrelux::ReadRegularFile((temp.Path() / "a.txt").string(), 100, bytes);
  EXPECT_EQ(status.kind, torrelux::FileStatus::kSystem);
  EXPECT_EQ(status.error, EIO);
  EXPECT_EQ(bytes, "kept");
}
