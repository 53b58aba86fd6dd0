/*
 * Shows a menu's style settings in two groups of controls and writes the user's changes back into
 * the same settings. The constructor creates the controls before it fills them, since filling uses
 * all of them and the list of font names. Font and size go back only through their choice events,
 * because their lists may show a substitute or nothing for the stored value, which has to survive
 * until the user picks. The other controls are read together in TransferDataFromWindow.
 */
#include "editor/style_page.h"

#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/color_picker.h"
#include "controls/font_combobox.h"
#include "editor/accessible_name.h"
#include "editor/template_size.h"
#include "editor/wx_text.h"
#include "torrelux/text.h"

namespace {

// The list of a choice setting's captions, in the order of their stored values.
wxChoice* MakeChoice(wxWindow* parent, int CMenuSettings::*member) {
  auto* choice = new wxChoice(parent, wxID_ANY);
  for (const CSettingChoice& entry : SettingOf(member).choices) choice->Append(wxString::FromUTF8(entry.caption));
  return choice;
}

// Selects entry `index`, or none when the stored value is no entry's.
void SelectIndex(wxChoice* choice, int index) {
  // With four entries, 3 selects the last one, while 4 or -1 clears the selection.
  choice->SetSelection(index >= 0 && index < static_cast<int>(choice->GetCount()) ? index : wxNOT_FOUND);
}

// The selected entry's index; `stored` when none is selected, so that a stored value no entry
// shows comes back unchanged.
int SelectedIndex(const wxChoice* choice, int stored) {
  // A stored 9 in a list of four shows no selection and comes back as 9; once the user picks the
  // first entry, the answer is 0.
  const int selection = choice->GetSelection();
  return selection == wxNOT_FOUND ? stored : selection;
}

}  // namespace

CStylePage::CStylePage(wxWindow* parent, CPropertySheetData& data) : wxPanel(parent), m_data(data) {
  CreateControls();
  ShowSettings();
}

void CStylePage::CreateControls() {
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(CreateGeneralGroup(), wxSizerFlags().Expand().Border(wxALL));
  page->Add(CreateAnimationGroup(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
  SetSizerAndFit(page);
  // Bound only now, since the general group creates both lists.
  m_font->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FontPicked(); });
  m_size->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SizePicked(); });
}

// Lays ten fields out in a grid of four columns, two fields to a row. Each field adds exactly two
// items, its label and its control, so the calls below run in screen order; one item more or less
// would shift all later fields into the wrong columns.
wxSizer* CStylePage::CreateGeneralGroup() {
  auto* general = new wxStaticBoxSizer(wxVERTICAL, this, "General");
  wxStaticBox* box = general->GetStaticBox();
  auto* grid = new wxFlexGridSizer(4, wxSize(box->ConvertDialogToPixels(wxSize(6, 4))));
  // Columns count from zero: 1 and 3 hold the controls, which take up the extra width.
  grid->AddGrowableCol(1);
  grid->AddGrowableCol(3);
  // Each label is created just before its control and names it for assistive technology.
  auto caption = [&](const char* text) {
    auto* label = new wxStaticText(box, wxID_ANY, text);
    grid->Add(label, wxSizerFlags().CenterVertical());
    return label;
  };
  // Takes a function instead of a finished control, because an argument is evaluated before the
  // call and the control would then exist before its label.
  auto cell = [&](const char* text, auto makeControl) {
    wxStaticText* label = caption(text);
    wxWindow* control = makeControl();
    LabelControl(label, control);
    SetTemplateSize(control, 85);
    grid->Add(control, wxSizerFlags().Expand());
  };
  auto numberCell = [&](const char* text, std::unique_ptr<CNumberField>& field, SpinRange range, const char* name) {
    wxStaticText* label = caption(text);
    // The page owns the field object through `field`; the grid gets only its sizer, and the label
    // is tied to its box.
    field = std::make_unique<CNumberField>(box, range, name);
    LabelControl(label, field->Box());
    grid->Add(field->Sizer(), wxSizerFlags().CenterVertical());
  };
  // A colour picker names itself by the label before it.
  auto colorCell = [&](const char* text, CColorPicker*& picker) {
    caption(text);
    picker = new CColorPicker(box, wxID_ANY, wxDefaultPosition, box->ConvertDialogToPixels(wxSize(85, 0)));
    grid->Add(picker, wxSizerFlags().CenterVertical());
  };

  numberCell("Block height:", m_blockHeight, SpinRangeOf(&CMenuSettings::m_nBlockHeight), "Block height");
  cell("Perspective:", [&] { return m_perspective = new wxTextCtrl(box, wxID_ANY); });
  colorCell("Text:", m_text);
  colorCell("Text hover:", m_textHover);
  cell("Font:", [&] {
    m_font = new CFontCombobox(box, wxID_ANY);
    // Keeps the names in list order, so that a selection index also finds the name in m_fonts.
    for (unsigned i = 0; i < m_font->GetCount(); ++i) m_fonts.push_back(FromWx(m_font->GetString(i)));
    return m_font;
  });
  cell("Size:", [&] {
    m_size = new wxChoice(box, wxID_ANY);
    for (int points : ListedFontSizes()) m_size->Append(ToWx(torrelux::IntToU16(points)));
    return m_size;
  });
  cell("Style:", [&] { return m_fontStyle = MakeChoice(box, &CMenuSettings::m_nFontStyle); });
  cell("Alignment:", [&] { return m_alignment = MakeChoice(box, &CMenuSettings::m_nAlignment); });
  numberCell("Icon offset:", m_iconOffset, SpinRangeOf(&CMenuSettings::m_nIconOffset), "Icon offset");
  numberCell("Angle increment:", m_angleIncrement, SpinRangeOf(&CMenuSettings::m_nAngleIncrement), "Angle increment");
  general->Add(grid, wxSizerFlags(1).Expand().Border(wxALL));
  return general;
}

wxSizer* CStylePage::CreateAnimationGroup() {
  auto* animation = new wxStaticBoxSizer(wxHORIZONTAL, this, "Animation");
  wxStaticBox* box = animation->GetStaticBox();
  auto caption = [&](const char* text) {
    auto* label = new wxStaticText(box, wxID_ANY, text);
    animation->Add(label, wxSizerFlags().CenterVertical().Border(wxALL));
    return label;
  };
  wxStaticText* easing = caption("Easing:");
  m_easing = MakeChoice(box, &CMenuSettings::m_nEasing);
  LabelControl(easing, m_easing);
  SetTemplateSize(m_easing, 85);
  // The proportion of 1 gives the easing list the spare width of the row.
  animation->Add(m_easing, wxSizerFlags(1).CenterVertical().Border(wxALL));
  wxStaticText* duration = caption("Duration:");
  m_duration = std::make_unique<CNumberField>(box, SpinRangeOf(&CMenuSettings::m_nDuration), "Duration");
  LabelControl(duration, m_duration->Box());
  animation->Add(m_duration->Sizer(), wxSizerFlags().CenterVertical().Border(wxTOP | wxBOTTOM));
  caption("ms");
  return animation;
}

void CStylePage::ShowSettings() {
  const CMenuSettings& settings = m_data.settings;
  m_blockHeight->SetValue(settings.m_nBlockHeight);
  m_perspective->ChangeValue(ToWx(settings.m_strPerspective));
  m_text->SetColor(settings.m_clrText);
  m_textHover->SetColor(settings.m_clrTextHover);
  // A font that is not in the list may show as Arial, yet its stored name stays: SetSelection
  // sends no event, so FontPicked does not run. With no match at all the list is left as it is.
  const int font = FontEntryFor(m_fonts, settings.m_strFont);
  if (font >= 0) m_font->SetSelection(font);
  SelectIndex(m_size, FontSizeIndex(settings.m_nFontSize));
  SelectIndex(m_fontStyle, settings.m_nFontStyle);
  SelectIndex(m_alignment, settings.m_nAlignment);
  m_iconOffset->SetValue(settings.m_nIconOffset);
  m_angleIncrement->SetValue(settings.m_nAngleIncrement);
  SelectIndex(m_easing, settings.m_nEasing);
  m_duration->SetValue(settings.m_nDuration);
}

void CStylePage::FontPicked() {
  const int selection = m_font->GetSelection();
  if (selection != wxNOT_FOUND) m_data.settings.m_strFont = m_fonts[static_cast<size_t>(selection)];
}

void CStylePage::SizePicked() {
  const int selection = m_size->GetSelection();
  if (selection != wxNOT_FOUND) m_data.settings.m_nFontSize = ListedFontSizes()[static_cast<size_t>(selection)];
}

// Checks all four number fields before writing any setting, so a bad duration does not leave a new
// block height behind. The first bad field in the array's order gets the message and the focus. A
// font or size picked earlier is already stored and stays so even when the answer is false.
bool CStylePage::TransferDataFromWindow() {
  CNumberField* fields[] = {m_blockHeight.get(), m_iconOffset.get(), m_angleIncrement.get(), m_duration.get()};
  for (CNumberField* field : fields) {
    if (field->Value()) continue;
    wxMessageBox(ToWx(kWholeNumberMessage), "Torrelux", wxOK | wxICON_EXCLAMATION, this);
    field->Box()->SetFocus();
    field->Box()->SelectAll();
    return false;
  }
  CMenuSettings& settings = m_data.settings;
  // The loop above has made sure that each Value() holds a number, so it can be dereferenced here.
  settings.m_nBlockHeight = *m_blockHeight->Value();
  settings.m_nIconOffset = *m_iconOffset->Value();
  settings.m_nAngleIncrement = *m_angleIncrement->Value();
  settings.m_nDuration = *m_duration->Value();
  settings.m_strPerspective = FromWx(m_perspective->GetValue());
  settings.m_clrText = m_text->GetColor();
  settings.m_clrTextHover = m_textHover->GetColor();
  settings.m_nFontStyle = SelectedIndex(m_fontStyle, settings.m_nFontStyle);
  settings.m_nAlignment = SelectedIndex(m_alignment, settings.m_nAlignment);
  settings.m_nEasing = SelectedIndex(m_easing, settings.m_nEasing);
  return true;
}
