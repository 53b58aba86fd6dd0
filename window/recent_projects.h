// The projects opened or saved last, most recent first, kept in the per-user settings store.
#pragma once

#include <string>
#include <vector>

#include "framework/settings_store.h"

class CRecentProjects {
 public:
  static constexpr size_t kMaxProjects = 8;

  // Reads the list from `store` (entries "File1", "File2", ... of its section "Recent File
  // List"); an empty list without a store.
  explicit CRecentProjects(torrelux::CSettingsStore* store);

  const std::vector<std::string>& Paths() const { return m_paths; }
  // Puts `path` (made absolute) first, once, dropping the oldest beyond kMaxProjects, and saves.
  void Add(const std::string& path);
  // Drops `path`, a project that could not be opened, and saves.
  void Remove(const std::string& path);

 private:
  void Save();

  torrelux::CSettingsStore* m_pStore;
  std::vector<std::string> m_paths;
};
