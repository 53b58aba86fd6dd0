/*
 * Keeps a text box and a spin button on the same number. The box is the source of truth: Value and
 * Step read its text, and the button follows it, clamped to the range. Programmatic changes to the
 * box raise no text event, so the two cannot set each other off in a loop.
 */
#include "editor/number_field.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include "editor/accessible_name.h"
#include "editor/template_size.h"
#include "editor/wx_text.h"
#include "torrelux/text.h"

CNumberField::CNumberField(wxWindow* parent, SpinRange range, const wxString& name) : m_range(range) {
  m_box = new wxTextCtrl(parent, wxID_ANY);
  SetTemplateSize(m_box, 40);
  // The button holds the box's number, kept within the range, so that it steps from it and tells
  // assistive technology the number and its range.
  m_spin = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
  m_spin->SetRange(range.min, range.max);
  SetAccessibleName(m_spin, name);
  m_sizer = new wxBoxSizer(wxHORIZONTAL);
  m_sizer->Add(m_box, wxSizerFlags().CenterVertical());
  m_sizer->Add(m_spin, wxSizerFlags().CenterVertical());

  // The handlers capture this, so the field must stay at its address while the controls can send
  // events.
  m_spin->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) { ShowNumber(event.GetPosition()); });
  m_box->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    event.Skip();
    // Text that is not a whole number leaves the button at its last number.
    if (const std::optional<int> typed = Value()) HoldInSpin(*typed);
  });
  m_box->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    // Returning without Skip consumes the key, so the box does not also act on it.
    if (event.GetKeyCode() == WXK_UP) return Step(1);
    if (event.GetKeyCode() == WXK_DOWN) return Step(-1);
    event.Skip();
  });
}

void CNumberField::Step(int delta) { SetValue(StepWholeNumber(FromWx(m_box->GetValue()), delta, m_range)); }

void CNumberField::SetValue(int value) {
  ShowNumber(value);
  // ShowNumber raises no text event, so the button has to be set here as well.
  HoldInSpin(value);
}

void CNumberField::ShowNumber(int value) { m_box->ChangeValue(ToWx(torrelux::IntToU16(value))); }

// With a range of 0 to 100, a typed 250 stays in the box while the button holds 100.
void CNumberField::HoldInSpin(int value) { m_spin->SetValue(std::clamp(value, m_range.min, m_range.max)); }

std::optional<int> CNumberField::Value() const { return ParseWholeNumber(FromWx(m_box->GetValue())); }
