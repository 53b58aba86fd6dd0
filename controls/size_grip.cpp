/*
 * Draws a corner grip and turns dragging it into size changes of the top-level window. A press
 * stores the pointer's screen position and the window's size, then captures the mouse; motion
 * computes the new size from those two values until the capture ends. The capture itself is the
 * only sign that a drag is running.
 */
#include "controls/size_grip.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

wxSize GripSize(wxWindow* parent) {
  const int width = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, parent);
  const int height = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, parent);
  // GetMetric returns -1 for a metric the platform does not know; 16 then keeps the grip visible.
  return wxSize(width > 0 ? width : 16, height > 0 ? height : 16);
}

}  // namespace

CSizeGrip::CSizeGrip(wxWindow* parent, wxWindowID id) {
  const wxSize size = GripSize(parent);
  const wxSize client = parent->GetClientSize();
  Create(parent, id, wxPoint(client.x - size.x, client.y - size.y), size, wxBORDER_NONE | wxCLIP_SIBLINGS);
  // wxAutoBufferedPaintDC requires this style, and OnPaint therefore clears the whole background
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_SIZENWSE));
  Bind(wxEVT_PAINT, &CSizeGrip::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CSizeGrip::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CSizeGrip::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CSizeGrip::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSizeGrip::OnCaptureLost, this);
}

void CSizeGrip::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  // Three diagonal ridges towards the corner, each a shadow line with a highlight beside it.
  const wxSize size = GetClientSize();
  const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  const wxPen highlight(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  const int step = std::max(3, size.x / 4);
  // A width of 16 gives step 4 and ridges at offsets 4, 8 and 12. Each highlight runs one pixel
  // nearer the corner than its shadow.
  for (int offset = step; offset < size.x; offset += step) {
    dc.SetPen(shadow);
    dc.DrawLine(size.x - 1, size.y - 1 - offset, size.x - 1 - offset, size.y - 1);
    dc.SetPen(highlight);
    dc.DrawLine(size.x - 1, size.y - offset, size.x - offset, size.y - 1);
  }
}

void CSizeGrip::OnLeftDown(wxMouseEvent&) {
  wxWindow* top = wxGetTopLevelParent(this);
  if (!top) return;
  // The pointer on the screen, not relative to the grip, which moves with the corner.
  m_dragStart = wxGetMousePosition();
  m_startSize = top->GetSize();
  CaptureMouse();
}

// Works from the total movement since the press: a window of 400 x 300 with the pointer moved by
// (25, -10) becomes 425 x 290.
void CSizeGrip::OnMotion(wxMouseEvent&) {
  if (!HasCapture()) return;
  wxWindow* top = wxGetTopLevelParent(this);
  const wxPoint moved = wxGetMousePosition() - m_dragStart;
  // The window's own minimum size keeps it from shrinking further.
  top->SetSize(m_startSize.x + moved.x, m_startSize.y + moved.y);
}

void CSizeGrip::OnLeftUp(wxMouseEvent&) {
  if (HasCapture()) ReleaseMouse();
}

// wxWidgets requires a window that captures the mouse to handle this event. The capture is already
// gone, so OnMotion stops by itself and nothing needs undoing.
void CSizeGrip::OnCaptureLost(wxMouseCaptureLostEvent&) {}
