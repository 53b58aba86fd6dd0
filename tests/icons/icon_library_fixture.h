// A throw-away icon-font library folder for tests, and the real fonts of the npm packages.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

inline std::filesystem::path NodeModule(const std::string& relative) {
  return std::filesystem::path(TORRELUX_SOURCE_DIR) / "node_modules" / relative;
}

class CIconLibraryFixture {
 public:
  // The library folder as the host hands it over: with a trailing "/".
  std::u16string Folder() const { return m_root.Text() + u"/"; }
  std::filesystem::path Path(const std::string& relative) const { return m_root.Path() / relative; }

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
  TempFolder m_root;
};
