// The corner handle of a resizable dialog: dragging it resizes its top-level window.
#pragma once

#include <wx/window.h>

class CSizeGrip : public wxWindow {
 public:
  // A grip of the platform's scroll-bar size in the bottom-right corner of `parent`'s client area.
  CSizeGrip(wxWindow* parent, wxWindowID id);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  // Where the drag started: the pointer on the screen and the window's size.
  wxPoint m_dragStart;
  wxSize m_startSize;
};
