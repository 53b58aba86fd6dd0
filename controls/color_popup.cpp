/*
 * Shows the palette below its picker and turns window events into calls on m_state, which decides
 * what they mean. Pointer positions first pass through m_layout's hit test. The results come back
 * through the IColorPopupEvents methods, which invalidate a cell, pass colours to the picker, run
 * the colour dialog or take the window down. Painting asks the state which cells are highlighted
 * and stores nothing itself. The pointer capture taken at the end of the constructor has to be
 * given up before the colour dialog runs and before the window is destroyed.
 */
#include "controls/color_popup.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/settings.h>

#include "controls/color_picker.h"
#include "controls/color_table.h"
#include "controls/colorref.h"
#include "controls/window_dpi.h"

namespace {

// The highlight of the hot and the chosen cell: a pale yellow fill and an orange frame. Plain
// values: nothing of the toolkit is made before a popup is.
constexpr COLORREF kHighlightFill = RGB(0xFC, 0xF1, 0xC2);
constexpr COLORREF kHighlightFrame = RGB(0xF2, 0x95, 0x36);

wxFont PopupFont() { return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT); }

int EdgeWidth(const wxWindow* window) {
  const int edge = wxSystemSettings::GetMetric(wxSYS_EDGE_X, window);
  // GTK has no 3D edge metric; the classic edge is 2 pixels.
  return edge > 0 ? edge : 2;
}

// Measures the caption through the picker but in the popup's font, since that is the font it is
// drawn in. An empty caption keeps 0 x 0 and yields a layout without the custom box.
CColorPopupLayout MakeLayout(CColorPicker* picker, const wxString& caption) {
  int width = 0, height = 0;
  if (!caption.empty()) {
    const wxFont font = PopupFont();
    picker->GetTextExtent(caption, &width, &height, nullptr, nullptr, &font);
  }
  return CColorPopupLayout(WindowDpi(picker), EdgeWidth(picker), width, height, !caption.empty());
}

// The pen and brush of a cell's ground: the highlight for the hot and the chosen cell, else
// the window colour without a frame.
void SelectCellGround(wxDC& dc, bool highlighted) {
  dc.SetPen(highlighted ? wxPen(ToWxColour(kHighlightFrame)) : *wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(highlighted ? ToWxColour(kHighlightFill) : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
}

wxRect ToWxRect(const RECT& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// A point on no display falls back to display 0. wxRect's right and bottom are inclusive, RECT's
// exclusive, hence the + 1: a display at 0 that is 1920 wide has GetRight() 1919 and gives right =
// 1920.
RECT ScreenOf(const wxPoint& point) {
  const int index = wxDisplay::GetFromPoint(point);
  const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry();
  return RECT{area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
}

}  // namespace

CColorPopup::CColorPopup(CColorPicker* picker, const wxPoint& origin, COLORREF start, const wxString& caption)
    : wxPopupWindow(picker, wxBORDER_NONE),
      m_picker(picker),
      m_strCaption(caption),
      m_layout(MakeLayout(picker, caption)),
      m_state(start, *this) {
  // Required by the auto-buffered paint DC in OnPaint, which draws the whole background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetFont(PopupFont());
  const RECT placed = PlaceColorPopup(origin.x, origin.y, m_layout.Width(), m_layout.Height(), ScreenOf(origin),
                                      picker->GetSize().y);
  SetSize(ToWxRect(placed));
  // A modal dialog's grab sends the pointer events of every window of its group to the dialog;
  // in a group of its own the popup gets its clicks also when opened from a modal dialog.
  GtkWindowGroup* group = gtk_window_group_new();
  gtk_window_group_add_window(group, GTK_WINDOW(m_widget));
  // The window added to the group holds its own reference, so the local one can go.
  g_object_unref(group);
  Bind(wxEVT_PAINT, &CColorPopup::OnPaint, this);
  Bind(wxEVT_MOTION, &CColorPopup::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CColorPopup::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CColorPopup::OnCaptureLost, this);
  // Bound on the application object, not on the popup, so the destructor has to unbind it.
  wxTheApp->Bind(wxEVT_ACTIVATE_APP, &CColorPopup::OnAppActivate, this);
  Show();
  // With the capture, motion and button releases outside the popup arrive here too, which lets
  // OnLeftUp see a click elsewhere.
  CaptureMouse();
}

CColorPopup::~CColorPopup() {
  wxTheApp->Unbind(wxEVT_ACTIVATE_APP, &CColorPopup::OnAppActivate, this);
  if (HasCapture()) ReleaseMouse();
}

RECT CColorPopup::CellRect(int index) const {
  return index == CColorPopupLayout::kCustomBox ? m_layout.CustomBox() : m_layout.CellRect(index);
}

void CColorPopup::RedrawCell(int index) { RefreshRect(ToWxRect(CellRect(index)), false); }

// Any negative hot index takes the caption alone. A table cell gives the tooltip its name, "Red",
// and the picker the name with its value, "Red, #FF0000".
void CColorPopup::ColorChanged(COLORREF color) {
  const int hot = m_state.HotIndex();
  const wxString name = hot >= 0 ? wxString(ColorTable()[hot].name) : m_strCaption;
  SetToolTip(name);
  m_picker->PopupChanged(color, hot >= 0 ? name + ", " + ColorText(color) : name);
}

void CColorPopup::ColorAccepted(COLORREF color) { m_picker->PopupAccepted(color); }

void CColorPopup::ColorCancelled(COLORREF color) { m_picker->PopupCancelled(color); }

std::optional<COLORREF> CColorPopup::ChooseColor(COLORREF start) {
  // While the popup held the pointer, the dialog could not be used with the mouse.
  if (HasCapture()) ReleaseMouse();
  Hide();
  wxColourData data;
  data.SetChooseFull(true);
  // ToWxColour drops the top byte, so a start of kNoColor (0xFF000000) presets black.
  data.SetColour(ToWxColour(start));
  wxColourDialog dialog(wxGetTopLevelParent(m_picker), &data);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return FromWxColour(dialog.GetColourData().GetColour());
}

void CColorPopup::Close() {
  // ChooseColor may have released the capture already, and releasing it twice is an error in
  // wxWidgets.
  if (HasCapture()) ReleaseMouse();
  Hide();
  // Not deleted at once: this may run inside one of the popup's own event handlers.
  wxTheApp->ScheduleForDestruction(this);
}

void CColorPopup::OnMotion(wxMouseEvent& event) {
  m_state.PointerAt(m_layout.HitTest(event.GetX(), event.GetY()));
}

// Compares screen coordinates, as the captured pointer may be anywhere on the screen.
void CColorPopup::OnLeftUp(wxMouseEvent&) { m_state.ButtonUp(GetScreenRect().Contains(wxGetMousePosition())); }

void CColorPopup::OnCaptureLost(wxMouseCaptureLostEvent&) { m_state.Deactivate(); }

void CColorPopup::OnAppActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) m_state.Deactivate();
}

void CColorPopup::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  for (int i = 0; i < CColorPopupLayout::kColorCount; ++i) DrawCell(dc, i);
  if (m_layout.HasCustomBox()) DrawCustomBox(dc);
  // The outline comes last so that no cell paints over it.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(GetClientRect());
}

void CColorPopup::DrawCell(wxDC& dc, int index) {
  const wxRect cell = ToWxRect(m_layout.CellRect(index));
  const bool highlighted = m_state.IsHighlighted(index);
  SelectCellGround(dc, highlighted);
  dc.DrawRectangle(cell);
  // One pixel more than the margin keeps the highlight visible around the swatch: with a margin of
  // 2, a cell 18 wide gets a swatch 12 wide.
  const int inset = m_layout.Margin() + 1;
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(wxBrush(ToWxColour(ColorTable()[index].color)));
  dc.DrawRectangle(wxRect(cell).Deflate(inset));
}

void CColorPopup::DrawCustomBox(wxDC& dc) {
  const wxRect box = ToWxRect(m_layout.CustomBox());
  const int margin = m_layout.Margin();
  wxRect area = box;
  // Leaves a strip for the etched line while the bottom edge stays put: with a margin of 2 and the
  // box top at 100, the line takes rows 100 and 101 and the area starts at 104.
  area.y += 2 * margin;
  area.height -= 2 * margin;
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.DrawRectangle(area);
  // An etched line across the top of the box.
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  // DrawLine leaves out its end point, so the gap is equal on both sides: a box 100 wide at x = 0
  // with a margin of 2 gets pixels 4 to 95.
  dc.DrawLine(box.x + 2 * margin, box.y, box.GetRight() + 1 - 2 * margin, box.y);
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawLine(box.x + 2 * margin, box.y + 1, box.GetRight() + 1 - 2 * margin, box.y + 1);

  area.Deflate(1);
  const bool highlighted = m_state.IsHighlighted(CColorPopupLayout::kCustomBox);
  SelectCellGround(dc, highlighted);
  dc.DrawRectangle(area);
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc.DrawLabel(m_strCaption, area, wxALIGN_CENTER);
}
