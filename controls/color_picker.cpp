#include "controls/color_picker.h"

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include "controls/color_popup.h"
#include "controls/window_dpi.h"
#include "framework/dpi_scale.h"

namespace {

// The metric, or `fallback` where GTK has none (it answers -1).
int Metric(wxSystemMetric metric, const wxWindow* window, int fallback) {
  const int value = wxSystemSettings::GetMetric(metric, window);
  return value > 0 ? value : fallback;
}

// GTK's metrics stay the same when text grows with the resolution, so they are scaled like the
// other lengths of the dialogs.
CPickerMetrics PlatformMetrics(const wxWindow* window, int dpi) {
  const auto scaled = [dpi](int length) { return torrelux::Scaled(length, dpi); };
  const int edgeX = Metric(wxSYS_EDGE_X, window, 2);
  const int edgeY = Metric(wxSYS_EDGE_Y, window, 2);
  // A scroll-bar thumb is as thick as the scroll bar.
  const int thumbX = Metric(wxSYS_HTHUMB_X, window, Metric(wxSYS_VSCROLL_X, window, 16));
  const int thumbY = Metric(wxSYS_VTHUMB_Y, window, Metric(wxSYS_HSCROLL_Y, window, 16));
  return CPickerMetrics{scaled(edgeX), scaled(edgeY), scaled(thumbX), scaled(thumbY)};
}

wxRect ToWxRect(const RECT& r) { return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

wxColour ButtonFace() { return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE); }

// The face: drop-down arrow, frame and swatch, on a transparent ground so that the native
// button's own background shows around them.
wxBitmap DrawFace(wxWindow* window, const CPickerGeometry& g, COLORREF color, bool enabled, bool pushed) {
  wxBitmap face;
  face.CreateWithDIPSize(wxSize(g.width, g.height), window->GetContentScaleFactor(), 32);
  face.UseAlpha();
  {
    wxMemoryDC dc(face);
    dc.SetBackground(*wxTRANSPARENT_BRUSH);
    dc.Clear();
    int flags = 0;
    if (pushed) flags |= wxCONTROL_PRESSED;
    if (!enabled) flags |= wxCONTROL_DISABLED;
    wxRendererNative::Get().DrawComboBoxDropButton(window, dc, ToWxRect(g.arrow), flags);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, g.width, g.height);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(!enabled || IsNoColor(color) ? ButtonFace() : ToWxColour(color)));
    dc.DrawRectangle(ToWxRect(g.swatch));
  }
  return face;
}

wxString ColorDescription(COLORREF color) {
  return IsNoColor(color) ? wxString("no colour") : ColorText(color);
}

AtkObject* Accessible(wxWindow* window) {
  return window->GetHandle() ? gtk_widget_get_accessible(window->GetHandle()) : nullptr;
}

}  // namespace

CColorPicker::CColorPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxButton(parent, id, wxString(), pos, wxDefaultSize, wxBU_EXACTFIT),
      m_clrColor(FromWxColour(ButtonFace())),
      m_strCustomText("More Colors...") {
  const int dpi = WindowDpi(parent);
  const int presentWidth = size.x > 0 ? size.x : torrelux::Scaled(60, dpi);
  m_geometry = PickerGeometry(PlatformMetrics(this, dpi), presentWidth);
  UpdateFace();
  // A label made just before the picker names it, as it names the control after it.
  if (auto* label = dynamic_cast<wxStaticText*>(GetPrevSibling())) SetAccessibleName(label->GetLabelText());
  UpdateAccessibleDescription();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPopup(); });
  Bind(wxEVT_KEY_DOWN, &CColorPicker::OnKey, this);
  Bind(wxEVT_KILL_FOCUS, &CColorPicker::OnKillFocus, this);
}

CColorPicker::~CColorPicker() {
  if (!m_popup) return;
  if (wxWindow* top = wxGetTopLevelParent(this)) top->Unbind(wxEVT_CHAR_HOOK, &CColorPicker::OnKey, this);
  m_popup->Destroy();
}

void CColorPicker::SetColor(COLORREF color) {
  m_clrColor = color;
  UpdateFace();
  UpdateAccessibleDescription();
}

void CColorPicker::SetAccessibleName(const wxString& name) {
  if (AtkObject* accessible = Accessible(this)) atk_object_set_name(accessible, name.utf8_str());
}

void CColorPicker::UpdateAccessibleDescription() {
  if (AtkObject* accessible = Accessible(this))
    atk_object_set_description(accessible, ColorDescription(m_clrColor).utf8_str());
}

bool CColorPicker::Enable(bool enable) {
  const bool changed = wxButton::Enable(enable);
  if (changed) UpdateFace();
  return changed;
}

void CColorPicker::UpdateFace() {
  SetBitmap(DrawFace(this, m_geometry, m_clrColor, IsThisEnabled(), m_bPopupOpen));
}

void CColorPicker::OpenPopup() {
  if (m_bPopupOpen) return;
  m_bPopupOpen = true;
  UpdateFace();
  const wxRect rect = GetScreenRect();
  m_popup = new CColorPopup(this, rect.GetBottomLeft() + wxPoint(0, 1), m_clrColor, m_strCustomText);
  // Where the dialog sees keys before its controls (and would close on Escape), the popup's
  // keys are taken there while it is open.
  if (wxWindow* top = wxGetTopLevelParent(this)) top->Bind(wxEVT_CHAR_HOOK, &CColorPicker::OnKey, this);
  Notify(COLORPICK_DROPDOWN, m_clrColor);
}

void CColorPicker::PopupChanged(COLORREF color, const wxString& hotName) {
  if (AtkObject* accessible = Accessible(this); accessible && !hotName.empty())
    atk_object_set_description(accessible, hotName.utf8_str());
  Notify(COLORPICK_CHANGE, color);
}

void CColorPicker::PopupAccepted(COLORREF color) { EndPopup(color, COLORPICK_ACCEPT); }

// The popup sends the colour it was opened with when cancelled.
void CColorPicker::PopupCancelled(COLORREF color) { EndPopup(color, COLORPICK_CANCEL); }

void CColorPicker::EndPopup(COLORREF color, ColorPickNotification result) {
  if (wxWindow* top = wxGetTopLevelParent(this)) top->Unbind(wxEVT_CHAR_HOOK, &CColorPicker::OnKey, this);
  m_bPopupOpen = false;
  m_popup = nullptr;
  SetColor(color);
  Notify(COLORPICK_CLOSEUP, color);
  Notify(result, color);
}

void CColorPicker::Notify(ColorPickNotification notification, COLORREF color) {
  CColorPickerEvent event(ColorPickEventType(notification), GetId(), color, notification);
  event.SetEventObject(this);
  ProcessWindowEvent(event);
}

void CColorPicker::OnKey(wxKeyEvent& event) {
  CColorPopup* popup = m_popup.get();
  if (!m_bPopupOpen || !popup) {
    event.Skip();
    return;
  }
  std::optional<ColorPopupKey> key;
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: key = ColorPopupKey::Enter; break;
    case WXK_SPACE: key = ColorPopupKey::Space; break;
    case WXK_ESCAPE: key = ColorPopupKey::Escape; break;
    case WXK_LEFT: key = ColorPopupKey::Left; break;
    case WXK_UP: key = ColorPopupKey::Up; break;
    case WXK_RIGHT: key = ColorPopupKey::Right; break;
    case WXK_DOWN: key = ColorPopupKey::Down; break;
    default: break;
  }
  // Keys the popup does not take are not passed on either: the dialog must not act on them
  // while the popup is open.
  if (key) popup->HandleKey(*key);
}

void CColorPicker::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  if (CColorPopup* popup = m_popup.get(); popup && !popup->State().IsColorDialogOpen()) popup->Deactivate();
}

void DDX_Color(wxWindow* dialog, int id, COLORREF& value, bool saving) {
  auto* picker = dynamic_cast<CColorPicker*>(dialog ? dialog->FindWindow(id) : nullptr);
  if (!picker) return;
  if (saving)
    value = picker->GetColor();
  else
    picker->SetColor(value);
}

bool CColorValidator::TransferToWindow() {
  auto* picker = dynamic_cast<CColorPicker*>(GetWindow());
  if (!picker || !m_pValue) return false;
  picker->SetColor(*m_pValue);
  return true;
}

bool CColorValidator::TransferFromWindow() {
  auto* picker = dynamic_cast<CColorPicker*>(GetWindow());
  if (!picker || !m_pValue) return false;
  *m_pValue = picker->GetColor();
  return true;
}
