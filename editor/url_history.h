// The list behind a URL box: addresses entered before, kept as numbered values of one key of
// the settings store ("<name>0", "<name>1", ..., oldest first), each the address, '|' and a
// data text that is carried along unchanged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/settings_store.h"

class CUrlHistory {
 public:
  struct Entry {
    std::u16string text;
    std::u16string data;
  };

  // Room for a value, terminator included, as the history reads it. A longer value is
  // skipped when loading, and an address whose value would be longer is not added.
  static constexpr int kValueBufferChars = 260;
  static constexpr int kMaxItems = 16;

  // Opens the key "Software\<registry key>\<profile name>\<name>" of `store` and appends its
  // values from "<name>0" up to the first missing or empty one. Without a store the list
  // stays empty and nothing is saved.
  void Load(torrelux::CSettingsStore* store, std::u16string_view name);
  // Adds `boxText`, trimmed, at the end (dropping the oldest entry when the list already has
  // kMaxItems), unless it is empty, holds "./" or is exactly "http://"; an address already
  // listed in any case keeps its place and data. Saves the list and returns the entry's
  // index, or -1 when nothing was added.
  int Add(std::u16string_view boxText);
  // Writes every entry as "<name><index>"; values numbered beyond the list stay as they are.
  void Save();

  const std::vector<Entry>& Entries() const { return m_entries; }

 private:
  std::u16string m_strHistoryName;
  torrelux::CRegKeyEx m_key;
  bool m_bOpen = false;
  std::vector<Entry> m_entries;
};
