// CNumberField: a whole-number edit box with a spin button beside it. The spin button and the
// Up and Down keys step the number within a range; a number typed outside it is kept as typed.
#pragma once

#include <optional>

#include "editor/style_values.h"

class wxSizer;
class wxSpinButton;
class wxString;
class wxTextCtrl;
class wxWindow;

class CNumberField {
 public:
  // The box and its spin button as children of `parent`; `name` names the spin button for
  // assistive technology (the box is named by the label created just before it).
  CNumberField(wxWindow* parent, SpinRange range, const wxString& name);

  // The box and the button, side by side, for the page's sizer.
  wxSizer* Sizer() const { return m_sizer; }
  wxTextCtrl* Box() const { return m_box; }
  wxSpinButton* Spin() const { return m_spin; }

  void SetValue(int value);
  // The number in the box, or nothing when its text is not a whole number.
  std::optional<int> Value() const;

 private:
  void Step(int delta);
  // Shows `value` in the box, without a text event.
  void ShowNumber(int value);
  // Sets the spin button to `value`, within the range.
  void HoldInSpin(int value);

  SpinRange m_range;
  wxTextCtrl* m_box;
  wxSpinButton* m_spin;
  wxSizer* m_sizer;
};
