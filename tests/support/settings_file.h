// A settings file in a fresh temporary folder, written and read back as bytes.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

// Creating the object makes no settings file: the config folder and the file come with the first
// Write, so a test can also begin without them.
class SettingsFile {
 public:
  std::string Path() const { return (m_folder.Path() / "config" / "torrelux.conf").string(); }
  void Write(const std::string& bytes) const {
    std::filesystem::create_directories(m_folder.Path() / "config");
    std::ofstream(Path(), std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, just like an empty one; Exists tells the two apart.
  std::string Read() const {
    std::ifstream in(Path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists() const { return std::filesystem::exists(Path()); }
  const std::filesystem::path& Folder() const { return m_folder.Path(); }

 private:
  TempFolder m_folder;
};
