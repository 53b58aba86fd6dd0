// What a folder tree holds, so that a test can tell that a run changed nothing there.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/host/host_run.h"

// Every entry below `folder`, except those below `skip`, with what it holds: a file's bytes, a
// link's target, or its kind. Links are not followed and FIFOs are not opened.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder,
                                                   const std::filesystem::path& skip = {}) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    if (!skip.empty() && path == skip) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::file_status status = it->symlink_status();
    std::string& held = entries[path.string()];
    if (fs::is_symlink(status)) {
      held = "link to " + fs::read_symlink(path).string();
    } else if (fs::is_regular_file(status)) {
      held = "file " + ReadAll(path);
    } else {
      held = fs::is_directory(status) ? "folder" : "other";
    }
  }
  return entries;
}
