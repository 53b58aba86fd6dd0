// What the editor window keeps between runs in the per-user settings store: its size and the
// folders the file choosers opened last. Without a store nothing is kept.
#pragma once

#include <string>

#include "framework/settings_store.h"

// The folders the window remembers, one per kind of file chosen.
enum class EFolder { kProject, kPublish, kSite };

class CWindowSettings {
 public:
  explicit CWindowSettings(torrelux::CSettingsStore* store) : m_pStore(store) {}

  // The window's size in pixels at 96 dpi; the fallback when none is kept or it is not a size
  // a screen shows (from 200 to 10000 either way).
  void Size(int& width, int& height) const;
  void SetSize(int width, int height);
  // The folder last used for `kind`; empty when none is kept.
  std::string Folder(EFolder kind) const;
  void SetFolder(EFolder kind, const std::string& folder);

 private:
  torrelux::CSettingsStore* m_pStore;
};
