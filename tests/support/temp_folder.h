// A fresh folder under the system's temporary folder, removed with its contents at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "torrelux/text.h"

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "torrelux-test-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  // The folder as UTF-16 text, as the extension takes paths.
  std::u16string Text() const { return torrelux::Utf8ToUtf16(m_path.string()); }

 private:
  std::filesystem::path m_path;
};
