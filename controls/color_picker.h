// CColorPicker: the colour field of the property dialogs. A native push button whose face shows
// the colour as a swatch with a frame and a drop-down arrow; a click opens the colour popup below
// it, and the colour chosen there becomes the picker's. While the popup is open the picker keeps
// the keyboard focus and hands the popup its keys. It tells the window around it with
// CColorPickerEvent (color_picker_event.h): EVT_COLORPICK_DROPDOWN when the popup opens,
// EVT_COLORPICK_CHANGE for each highlighted colour, then EVT_COLORPICK_CLOSEUP followed by
// EVT_COLORPICK_ACCEPT or EVT_COLORPICK_CANCEL. A click is not passed on as a button event.
// Screen readers know it by the text of the label created just before it (or the name given)
// and read the colour ("#FFFFFF", "no colour") as its description; while the popup is open the
// description names the highlighted cell ("Red, #FF0000", "More Colors...").
#pragma once

#include <wx/button.h>
#include <wx/weakref.h>

#include "controls/color_picker_event.h"
#include "controls/color_picker_geometry.h"
#include "controls/colorref.h"

class CColorPopup;

class CColorPicker : public wxButton {
 public:
  // `size.x`, when given, is the smallest width of the face; the height follows the platform's
  // metrics. The colour starts as the button face colour.
  CColorPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
  ~CColorPicker() override;

  COLORREF GetColor() const { return m_clrColor; }
  // Shows `color` (kNoColor paints the button face).
  void SetColor(COLORREF color);
  // The caption of the popup's last box, "More Colors..." unless set.
  const wxString& GetCustomText() const { return m_strCustomText; }
  void SetCustomText(const wxString& text) { m_strCustomText = text; }
  // The name screen readers give the picker.
  void SetAccessibleName(const wxString& name);

  bool IsPopupOpen() const { return m_bPopupOpen; }
  // The open popup, or null.
  CColorPopup* GetPopup() const { return m_popup.get(); }
  // Opens the popup below the picker, as a click does.
  void OpenPopup();

  bool Enable(bool enable = true) override;
  const CPickerGeometry& Geometry() const { return m_geometry; }

  // --- from the popup ---
  // `hotName` describes the highlighted cell to screen readers.
  void PopupChanged(COLORREF color, const wxString& hotName = wxString());
  void PopupAccepted(COLORREF color);
  void PopupCancelled(COLORREF color);

 private:
  void Notify(ColorPickNotification notification, COLORREF color);
  void EndPopup(COLORREF color, ColorPickNotification result);
  void UpdateFace();
  void UpdateAccessibleDescription();
  void OnKey(wxKeyEvent& event);
  void OnKillFocus(wxFocusEvent& event);

  COLORREF m_clrColor;
  wxString m_strCustomText;
  CPickerGeometry m_geometry;
  bool m_bPopupOpen = false;
  wxWeakRef<CColorPopup> m_popup;
};

// Dialog data exchange of a picker, for a dialog's TransferDataToWindow/FromWindow: when
// `saving`, `value` receives the colour of the picker with id `id` in `dialog`; else the picker
// shows `value`. A dialog without such a picker leaves both alone.
void DDX_Color(wxWindow* dialog, int id, COLORREF& value, bool saving);

// The same as a validator: SetValidator(CColorValidator(&m_clrText)).
class CColorValidator : public wxValidator {
 public:
  explicit CColorValidator(COLORREF* value) : m_pValue(value) {}
  wxObject* Clone() const override { return new CColorValidator(*this); }
  bool TransferToWindow() override;
  bool TransferFromWindow() override;
  bool Validate(wxWindow*) override { return true; }

 private:
  COLORREF* m_pValue;
};
