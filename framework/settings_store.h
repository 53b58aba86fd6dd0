// The per-user settings store: string values under keys named by paths ("Software\A\B"), the
// host application's registry key name and profile name, and its profile strings. The host
// installs one store for the process; the module reads and writes through it and never
// learns where it lives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "torrelux/export.h"

namespace torrelux {

class TORRELUX_FRAMEWORK_API CSettingsStore {
 public:
  virtual ~CSettingsStore();

  // The names the host application keeps its settings under.
  virtual std::u16string RegistryKey() const = 0;
  virtual std::u16string ProfileName() const = 0;

  // The value `name` of the key `keyPath` (parts separated by '\'); nullopt when missing.
  virtual std::optional<std::u16string> ReadValue(std::u16string_view keyPath, std::u16string_view name) const = 0;
  // Sets a value in the store's memory; false when the store takes no writes (it could not
  // be read, or its contents are damaged). Flush makes the values written so far lasting.
  virtual bool WriteValue(std::u16string_view keyPath, std::u16string_view name, std::u16string_view value) = 0;
  // Saves the values written since the last flush; false when they could not be saved.
  virtual bool Flush() = 0;
};

// The store the host installed, or null when there is none (the history is then empty and
// nothing is saved). The host keeps the store alive while it is installed.
TORRELUX_FRAMEWORK_API CSettingsStore* InstalledSettingsStore();
TORRELUX_FRAMEWORK_API void InstallSettingsStore(CSettingsStore* store);

// Installs a store for its lifetime, then puts back the one installed before.
class CScopedSettingsStore {
 public:
  explicit CScopedSettingsStore(CSettingsStore* store) : m_pPrevious(InstalledSettingsStore()) { InstallSettingsStore(store); }
  ~CScopedSettingsStore() { InstallSettingsStore(m_pPrevious); }
  CScopedSettingsStore(const CScopedSettingsStore&) = delete;
  CScopedSettingsStore& operator=(const CScopedSettingsStore&) = delete;

 private:
  CSettingsStore* m_pPrevious;
};

// "Software\<registry key>\<profile name>", the key under which the host keeps its own
// settings; a profile section is a key below it.
TORRELUX_FRAMEWORK_API std::u16string ApplicationKeyPath(const CSettingsStore& store);
// The host's profile strings: entry `entry` of section `section`. Reading gives `fallback`
// when the entry is missing; writing saves at once and reports whether it was saved.
TORRELUX_FRAMEWORK_API std::u16string GetProfileString(const CSettingsStore* store, std::u16string_view section,
                                                       std::u16string_view entry, std::u16string_view fallback = {});
TORRELUX_FRAMEWORK_API bool WriteProfileString(CSettingsStore* store, std::u16string_view section,
                                               std::u16string_view entry, std::u16string_view value);

// One open key of a store, read and written the way registry values are: a value is read into
// a caller's buffer of a given size, and text that would not fit is refused, never cut.
class TORRELUX_FRAMEWORK_API CRegKeyEx {
 public:
  // Results, with the values of the registry's error codes.
  static constexpr long kSuccess = 0;
  static constexpr long kNotFound = 2;
  static constexpr long kAccessDenied = 5;
  static constexpr long kInvalidHandle = 6;
  static constexpr long kMoreData = 234;

  CRegKeyEx() = default;
  virtual ~CRegKeyEx();
  CRegKeyEx(const CRegKeyEx&) = delete;
  CRegKeyEx& operator=(const CRegKeyEx&) = delete;

  // Creates or opens the key `keyPath` of `store`, closing the key held before. kNotFound
  // without a store.
  long Create(CSettingsStore* store, std::u16string_view keyPath);
  // Reads the value `name` with its terminator into `buffer`, whose size in bytes `size`
  // gives on entry; on return `size` holds the bytes the value needs. kMoreData, leaving the
  // buffer untouched, when the value does not fit; kNotFound when it is missing.
  long QueryValue(char16_t* buffer, std::u16string_view name, uint32_t* size) const;
  // Writes a string value; kAccessDenied when the store takes no writes.
  long SetValue(std::u16string_view text, std::u16string_view name);
  // Saves the values written; kAccessDenied when they could not be saved.
  long Flush();
  // Saves and forgets the key.
  void Close();

 private:
  CSettingsStore* m_pStore = nullptr;
  std::u16string m_strPath;
};

}  // namespace torrelux
