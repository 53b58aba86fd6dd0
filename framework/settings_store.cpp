/*
 * Keeps one process-wide pointer to the installed store and reaches values through the store's
 * ReadValue, WriteValue and Flush. The profile functions build a full key path on each call, while
 * CRegKeyEx holds a store pointer and a path from Create to Close. It does not own the store,
 * which must outlive the open key, because Close and the destructor still flush through it.
 */
#include "framework/settings_store.h"

#include <cstring>

namespace torrelux {
namespace {

CSettingsStore* g_installedStore = nullptr;

}  // namespace

CSettingsStore::~CSettingsStore() = default;

CSettingsStore* InstalledSettingsStore() { return g_installedStore; }
void InstallSettingsStore(CSettingsStore* store) { g_installedStore = store; }

std::u16string ApplicationKeyPath(const CSettingsStore& store) {
  return u"Software\\" + store.RegistryKey() + u"\\" + store.ProfileName();
}

std::u16string GetProfileString(const CSettingsStore* store, std::u16string_view section, std::u16string_view entry,
                                std::u16string_view fallback) {
  if (!store) return std::u16string(fallback);
  const std::u16string key = ApplicationKeyPath(*store) + u"\\" + std::u16string(section);
  return store->ReadValue(key, entry).value_or(std::u16string(fallback));
}

bool WriteProfileString(CSettingsStore* store, std::u16string_view section, std::u16string_view entry,
                        std::u16string_view value) {
  if (!store) return false;
  const std::u16string key = ApplicationKeyPath(*store) + u"\\" + std::u16string(section);
  // A refused write ends here with false and skips the flush.
  return store->WriteValue(key, entry, value) && store->Flush();
}

CRegKeyEx::~CRegKeyEx() { Close(); }

long CRegKeyEx::Create(CSettingsStore* store, std::u16string_view keyPath) {
  // Tested before Close, so a call without a store leaves the key held before open.
  if (!store) return kNotFound;
  Close();
  m_pStore = store;
  m_strPath = keyPath;
  return kSuccess;
}

long CRegKeyEx::QueryValue(char16_t* buffer, std::u16string_view name, uint32_t* size) const {
  if (!m_pStore) return kInvalidHandle;
  const std::optional<std::u16string> value = m_pStore->ReadValue(m_strPath, name);
  if (!value) return kNotFound;
  const uint64_t needed = (uint64_t{value->size()} + 1) * sizeof(char16_t);
  // Taken before `size` is overwritten, since the test below needs the caller's room. "abc" needs
  // (3 + 1) * 2 = 8 bytes: with 6 on entry the result is kMoreData and `size` becomes 8, ready for
  // a second call.
  const uint32_t room = *size;
  *size = needed > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(needed);
  if (!buffer || needed > room) return kMoreData;
  std::memcpy(buffer, value->c_str(), needed);
  return kSuccess;
}

long CRegKeyEx::SetValue(std::u16string_view text, std::u16string_view name) {
  if (!m_pStore) return kInvalidHandle;
  return m_pStore->WriteValue(m_strPath, name, text) ? kSuccess : kAccessDenied;
}

long CRegKeyEx::Flush() {
  if (!m_pStore) return kInvalidHandle;
  return m_pStore->Flush() ? kSuccess : kAccessDenied;
}

void CRegKeyEx::Close() {
  if (m_pStore) m_pStore->Flush();
  m_pStore = nullptr;
  m_strPath.clear();
}

}  // namespace torrelux
