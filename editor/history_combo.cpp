/*
 * Keeps the drop-down list in step with a CUrlHistory: loading, and each add that takes, rebuilds
 * the whole list from the history's entries, so a list position equals an entry index.
 */
#include "editor/history_combo.h"

#include "editor/wx_text.h"

CHistoryCombo::CHistoryCombo(wxWindow* parent, wxWindowID id)
    : wxComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_DROPDOWN) {}

void CHistoryCombo::LoadHistory(torrelux::CSettingsStore* store, std::u16string_view name) {
  m_history.Load(store, name);
  ListEntries();
}

int CHistoryCombo::AddToHistory() { return AddToHistory(FromWx(GetValue())); }

int CHistoryCombo::AddToHistory(std::u16string_view text) {
  const int index = m_history.Add(text);
  if (index >= 0) ListEntries();
  return index;
}

void CHistoryCombo::SaveHistory() { m_history.Save(); }

void CHistoryCombo::ListEntries() {
  // Setting the items must not change what the box shows.
  const wxString text = GetValue();
  wxArrayString items;
  for (const CUrlHistory::Entry& entry : m_history.Entries()) items.Add(ToWx(entry.text));
  Set(items);
  // ChangeValue, unlike SetValue, sends no text event, so handlers do not mistake the refill for
  // typing.
  ChangeValue(text);
}
