#include "editor/number_field.h"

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
  // The button's own position only tells the direction of a step: it sits in the middle of a
  // range of three and is put back after every step, so it never stops at an end.
  m_spin = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
  m_spin->SetRange(-1, 1);
  m_spin->SetValue(0);
  SetAccessibleName(m_spin, name);
  m_sizer = new wxBoxSizer(wxHORIZONTAL);
  m_sizer->Add(m_box, wxSizerFlags().CenterVertical());
  m_sizer->Add(m_spin, wxSizerFlags().CenterVertical());

  m_spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { Step(1); });
  m_spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { Step(-1); });
  m_box->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_UP) return Step(1);
    if (event.GetKeyCode() == WXK_DOWN) return Step(-1);
    event.Skip();
  });
}

void CNumberField::Step(int delta) {
  SetValue(StepWholeNumber(FromWx(m_box->GetValue()), delta, m_range));
  m_spin->SetValue(0);
}

void CNumberField::SetValue(int value) { m_box->ChangeValue(ToWx(torrelux::IntToU16(value))); }

std::optional<int> CNumberField::Value() const { return ParseWholeNumber(FromWx(m_box->GetValue())); }
