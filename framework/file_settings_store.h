// The host's settings store: one configuration file per user, read once when the store is
// made and saved atomically on Flush. A file that cannot be read or is damaged gives empty
// values and is never written, so that nothing it holds is lost; a missing file is made on
// the first save, with its folder.
#pragma once

#include <memory>
#include <string>

#include "framework/settings_store.h"

namespace torrelux {

class TORRELUX_FRAMEWORK_API CFileSettingsStore : public CSettingsStore {
 public:
  enum class State {
    missing,     // no file yet: empty, saved on the first flush
    loaded,      // read and understood
    unreadable,  // the file exists but cannot be read: empty, never written
    damaged,     // the file is not a valid settings file: empty, never written
  };

  // Reads `path` (UTF-8 text in the wxFileConfig layout); an empty path gives a store that
  // neither reads nor writes.
  CFileSettingsStore(std::string path, std::u16string registryKey, std::u16string profileName);
  // Flushes.
  ~CFileSettingsStore() override;
  CFileSettingsStore(const CFileSettingsStore&) = delete;
  CFileSettingsStore& operator=(const CFileSettingsStore&) = delete;

  State GetState() const;
  const std::string& Path() const;

  std::u16string RegistryKey() const override;
  std::u16string ProfileName() const override;
  std::optional<std::u16string> ReadValue(std::u16string_view keyPath, std::u16string_view name) const override;
  bool WriteValue(std::u16string_view keyPath, std::u16string_view name, std::u16string_view value) override;
  // Reads the file again, so that what other programs saved meanwhile is kept, sets the
  // values written since the last flush and replaces the file atomically: the new contents
  // go to a temporary file in the same folder, are synced and renamed over the old one.
  // Nothing is written when no value was written, and never over a file that has become
  // unreadable or damaged.
  bool Flush() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The host's settings file: $XDG_CONFIG_HOME/torrelux/torrelux.conf, with ~/.config in place
// of a missing or relative XDG_CONFIG_HOME; empty when neither names a folder.
TORRELUX_FRAMEWORK_API std::string DefaultSettingsFile();

}  // namespace torrelux
