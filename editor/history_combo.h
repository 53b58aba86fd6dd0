// CHistoryCombo: an editable combo box whose list offers the addresses entered before, kept
// in the settings store (see CUrlHistory).
#pragma once

#include <wx/combobox.h>

#include "editor/url_history.h"

class CHistoryCombo : public wxComboBox {
 public:
  CHistoryCombo(wxWindow* parent, wxWindowID id);

  // Loads the history `name` and lists it, oldest first. Without a store the list is empty.
  void LoadHistory(torrelux::CSettingsStore* store, std::u16string_view name);
  // Adds the box's text (see CUrlHistory::Add), lists it and saves the list; the entry's
  // index, or -1 when nothing was added.
  int AddToHistory();
  // Adds `text` in place of the box's text.
  int AddToHistory(std::u16string_view text);
  void SaveHistory();

  const CUrlHistory& History() const { return m_history; }

 private:
  void ListEntries();

  CUrlHistory m_history;
};
