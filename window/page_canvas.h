// The page area of the editor window: draws the page at the screen's resolution, selects a menu
// by click or arrow keys, and reports double clicks and Enter as a request for the selected
// menu's properties. It takes the keyboard focus, and its accessible name describes the
// selected menu ("Menu 1: 7 items, 200 pixels wide").
#pragma once

#include <wx/scrolwin.h>

#include <functional>
#include <optional>

#include "window/editor_document.h"

class CPageCanvas : public wxScrolledCanvas {
 public:
  CPageCanvas(wxWindow* parent, const CEditorDocument& document);

  std::optional<size_t> Selection() const { return m_selected; }
  // Selects the menu `index` (none when out of range) and tells the listener.
  void Select(std::optional<size_t> index);
  // Follows a change of the document: its size, a selection past the last menu, the picture.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  // Device pixels per page pixel: the screen's resolution over 96.
  double Scale() const;

  std::function<void()> onSelectionChanged;
  std::function<void()> onOpenProperties;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftDouble(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  std::optional<size_t> MenuUnder(const wxPoint& point) const;
  void UpdateAccessibleText();

  const CEditorDocument& m_document;
  std::optional<size_t> m_selected;
};
