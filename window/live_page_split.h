// The editor window's page beside its "Live page" pane: a splitter that holds the page canvas
// alone or with the pane, shown or hidden by View > Live page (F11) and remembered in the
// user's settings store. The pane, and with it the web view, is made the first time it shows.
#pragma once

#include <wx/splitter.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/settings_store.h"
#include "window/editor_document.h"

class CLivePagePane;

class CLivePageSplit : public wxSplitterWindow {
 public:
  CLivePageSplit(wxWindow* parent, const CEditorDocument& document, torrelux::CSettingsStore* store);

  // Puts `canvas`, a child of this window, on the left; the pane beside it when the store says
  // it was shown last.
  void SetCanvas(wxWindow* canvas);

  bool IsLiveShown() const { return IsSplit(); }
  // Shows or hides the pane and remembers which.
  void ShowLive(bool show);
  // Shows the document's menu `index` (or nothing) in the pane, if it shows: after a change or
  // a new selection.
  void ShowMenu(std::optional<size_t> index);

  // Text for the status bar, from the pane.
  std::function<void(const std::string&)> onStatus;
  CLivePagePane* Pane() const { return m_pane; }

 private:
  const CEditorDocument& m_document;
  torrelux::CSettingsStore* m_store;
  wxWindow* m_canvas = nullptr;
  CLivePagePane* m_pane = nullptr;
  std::optional<size_t> m_menu;
};
