/*
 * Checks that a file is replaced as a whole or not at all. The new bytes come from a callback that
 * writes them piece by piece, and each test then looks at the file's contents and at the names
 * left in its folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/atomic_file.h"
#include "tests/support/temp_folder.h"

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names in `folder`, so that a leftover temporary file shows.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

}  // namespace

TEST(AtomicFile, PiecesMadeAsTheyAreWrittenReplaceTheFile) {
  TempFolder temp;
  // The unnamed stream is closed at the end of the statement, so the old text is on disk before
  // the replacement starts.
  std::ofstream(temp.Path() / "page.html") << "old";
  torrelux::CFolder folder;
  ASSERT_TRUE(folder.Open(temp.Path().string(), false));
  const auto pieces = [](const std::function<void(std::string_view)>& write) {
    write("one ");
    // An empty piece must not end the file: the pieces after it are still expected.
    write("");
    // The string lives only until this call returns, so write has to use or copy the bytes before
    // then.
    write(std::string(100000, 'x'));
    write(" three");
  };
  ASSERT_TRUE(WriteFileAtomically(folder, "page.html", pieces));
  EXPECT_EQ(Contents(temp.Path() / "page.html"), "one " + std::string(100000, 'x') + " three");
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"page.html"});
}

TEST(AtomicFile, BytesThatFailToBeMadeLeaveTheOldFile) {
  TempFolder temp;
  std::ofstream(temp.Path() / "page.html") << "old";
  torrelux::CFolder folder;
  ASSERT_TRUE(folder.Open(temp.Path().string(), false));
  const auto failing = [](const std::function<void(std::string_view)>& write) {
    // Some bytes are handed over before the exception, so the failure comes in the middle of the
    // writing. The exception must reach the caller, the old file must stay, and the partial one
    // must be gone.
    write("half of a page");
    throw std::runtime_error("the object failed");
  };
  EXPECT_THROW(WriteFileAtomically(folder, "page.html", failing), std::runtime_error);
  EXPECT_EQ(Contents(temp.Path() / "page.html"), "old");
  EXPECT_EQ(Names(temp.Path()), std::vector<std::string>{"page.html"});
}
