// The notifications of a colour picker to the window around it: command events (they travel up
// to the dialog) carrying the colour and the picker's id, each with its notification code.
#pragma once

#include <wx/event.h>

#include "torrelux/types.h"

enum ColorPickNotification : int {
  COLORPICK_CHANGE = 2025,    // the popup highlights another colour
  COLORPICK_DROPDOWN = 2026,  // the popup has been opened
  COLORPICK_CLOSEUP = 2027,   // the popup closes, before the result
  COLORPICK_ACCEPT = 2028,    // a colour was accepted
  COLORPICK_CANCEL = 2029,    // the choice was cancelled (the colour is the one the popup opened with)
};

class CColorPickerEvent : public wxCommandEvent {
 public:
  CColorPickerEvent(wxEventType type, int pickerId, COLORREF color, ColorPickNotification notification)
      : wxCommandEvent(type, pickerId), m_clrColor(color), m_nNotification(notification) {}

  COLORREF GetColor() const { return m_clrColor; }
  ColorPickNotification GetNotification() const { return m_nNotification; }
  wxEvent* Clone() const override { return new CColorPickerEvent(*this); }

 private:
  COLORREF m_clrColor;
  ColorPickNotification m_nNotification;
};

wxDECLARE_EVENT(EVT_COLORPICK_CHANGE, CColorPickerEvent);
wxDECLARE_EVENT(EVT_COLORPICK_DROPDOWN, CColorPickerEvent);
wxDECLARE_EVENT(EVT_COLORPICK_CLOSEUP, CColorPickerEvent);
wxDECLARE_EVENT(EVT_COLORPICK_ACCEPT, CColorPickerEvent);
wxDECLARE_EVENT(EVT_COLORPICK_CANCEL, CColorPickerEvent);

// The event type of a notification code.
wxEventType ColorPickEventType(ColorPickNotification notification);
