// A throw-away icon-font library folder for tests, and the real fonts of the npm packages.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "torrelux/text.h"

inline std::filesystem::path NodeModule(const std::string& relative) {
  return std::filesystem::path(TORRELUX_SOURCE_DIR) / "node_modules" / relative;
}

class CIconLibraryFixture {
 public:
  CIconLibraryFixture() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torrelux-icons-XXXXXX").string();
    m_root = ::mkdtemp(pattern.data());
  }
  ~CIconLibraryFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  CIconLibraryFixture(const CIconLibraryFixture&) = delete;
  CIconLibraryFixture& operator=(const CIconLibraryFixture&) = delete;

  // The library folder as the host hands it over: with a trailing "/".
  std::u16string Folder() const { return torrelux::Utf8ToUtf16(m_root.string() + "/"); }
  std::filesystem::path Path(const std::string& relative) const { return m_root / relative; }

  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(Path(relative).parent_path());
    std::ofstream(Path(relative), std::ios::binary) << bytes;
  }
  void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(Path(relative)); }
  void CopyIn(const std::filesystem::path& source, const std::string& relative) const {
    std::filesystem::create_directories(Path(relative).parent_path());
    std::filesystem::copy_file(source, Path(relative));
  }

 private:
  std::filesystem::path m_root;
};
