/*
 * Keeps a list of entered addresses in memory and mirrors it to numbered values of a settings key.
 * Load must succeed before anything is saved; until then Add still works, but only in memory. Each
 * change rewrites the whole list, so an entry's number is simply its current position.
 */
#include "editor/url_history.h"

#include "torrelux/text.h"

namespace {

std::u16string StoredForm(const CUrlHistory::Entry& entry) { return entry.text + u"|" + entry.data; }

}  // namespace

void CUrlHistory::Load(torrelux::CSettingsStore* store, std::u16string_view name) {
  m_bOpen = false;
  if (!store) return;
  if (m_key.Create(store, torrelux::ApplicationKeyPath(*store) + u"\\" + std::u16string(name)) !=
      torrelux::CRegKeyEx::kSuccess)
    return;
  m_bOpen = true;
  m_strHistoryName = name;
  char16_t buffer[kValueBufferChars];
  for (long long i = 0;; ++i) {
    // Set again on each pass, because QueryValue receives its address. The size is in bytes, not
    // characters.
    uint32_t size = sizeof buffer;
    const long result = m_key.QueryValue(buffer, m_strHistoryName + torrelux::IntToU16(i), &size);
    // A value too long for the buffer is skipped, but the numbering goes on, so later entries are
    // still found. They move up one place in the list.
    if (result == torrelux::CRegKeyEx::kMoreData) continue;
    if (result != torrelux::CRegKeyEx::kSuccess || buffer[0] == u'\0') break;
    const std::u16string_view value(buffer);
    const size_t bar = value.find(u'|');
    // Without a bar, find returns npos and substr takes the whole value as the address.
    Entry entry{std::u16string(value.substr(0, bar)), {}};
    if (bar != std::u16string_view::npos) {
      const std::u16string_view rest = value.substr(bar + 1);
      // Data ends at a second bar: "a|b|c" loads as address "a" and data "b".
      entry.data = std::u16string(rest.substr(0, rest.find(u'|')));
    }
    m_entries.push_back(std::move(entry));
  }
}

// The longest address accepted has 258 characters, which with the bar and the terminator fills the
// 260 of the buffer. Duplicates are looked for before the length and the item limit are checked,
// so entering a listed address again never drops another.
int CUrlHistory::Add(std::u16string_view boxText) {
  const std::u16string text = torrelux::Trim(boxText);
  if (text.empty() || text.find(u"./") != std::u16string::npos || text == u"http://") return -1;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    if (torrelux::EqualsNoCase(m_entries[i].text, text)) {
      Save();
      return static_cast<int>(i);
    }
  }
  // An address that would be skipped when the list is next loaded is not kept at all.
  if (text.size() + 1 >= static_cast<size_t>(kValueBufferChars)) return -1;
  // Removing the first entry shifts the rest down by one, and Save then writes them under their
  // new numbers.
  if (m_entries.size() >= static_cast<size_t>(kMaxItems)) m_entries.erase(m_entries.begin());
  m_entries.push_back({text, {}});
  Save();
  return static_cast<int>(m_entries.size() - 1);
}

void CUrlHistory::Save() {
  if (!m_bOpen) return;
  for (size_t i = 0; i < m_entries.size(); ++i)
    m_key.SetValue(StoredForm(m_entries[i]), m_strHistoryName + torrelux::IntToU16(static_cast<long long>(i)));
  m_key.Flush();
}
