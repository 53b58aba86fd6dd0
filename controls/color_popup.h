// CColorPopup: the drop-down palette of a colour picker, a borderless popup window with the 140
// named colours and a "More Colors..." box that opens the toolkit's colour dialog. It holds the
// pointer while it is open; its picker hands it the keys. It tells the picker each highlighted
// colour and how it ended, then goes by itself.
#pragma once

#include <wx/popupwin.h>

#include "controls/color_popup_layout.h"
#include "controls/color_popup_state.h"

class CColorPicker;

class CColorPopup : public wxPopupWindow, private IColorPopupEvents {
 public:
  // Opens at `origin` (screen coordinates, the picker's bottom-left corner; above the picker
  // when there is no room below), showing `start` as the chosen colour.
  CColorPopup(CColorPicker* picker, const wxPoint& origin, COLORREF start, const wxString& caption);
  ~CColorPopup() override;

  // A key for the popup; false when it leaves it alone.
  bool HandleKey(ColorPopupKey key) { return m_state.KeyDown(key); }
  // The application or the picker lost the input: the popup cancels.
  void Deactivate() { m_state.Deactivate(); }

  // A click in the popup leaves the keyboard focus with the picker.
  bool AcceptsFocus() const override { return false; }

  const CColorPopupState& State() const { return m_state; }
  const CColorPopupLayout& PopupLayout() const { return m_layout; }

 private:
  // IColorPopupEvents
  void RedrawCell(int index) override;
  void ColorChanged(COLORREF color) override;
  void ColorAccepted(COLORREF color) override;
  void ColorCancelled(COLORREF color) override;
  std::optional<COLORREF> ChooseColor(COLORREF start) override;
  void Close() override;

  void OnPaint(wxPaintEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnAppActivate(wxActivateEvent& event);
  void DrawCell(wxDC& dc, int index);
  void DrawCustomBox(wxDC& dc);
  RECT CellRect(int index) const;

  CColorPicker* m_picker;
  wxString m_strCaption;
  CColorPopupLayout m_layout;
  CColorPopupState m_state;
};
