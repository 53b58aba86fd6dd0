// CStylePage: the property sheet's Style page, the look of the blocks and their animation.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <vector>

#include "editor/number_field.h"
#include "editor/property_sheet_data.h"

class CColorPicker;
class wxChoice;
class wxSizer;
class wxTextCtrl;

class CStylePage : public wxPanel {
 public:
  // The page over `data`'s settings, its controls showing them. The font and the size are
  // written back as soon as the user picks one; everything else in TransferDataFromWindow.
  CStylePage(wxWindow* parent, CPropertySheetData& data);

  // Reads the fields into the settings. A number field that does not hold a whole number is
  // refused: the message is shown, the field gets the focus, nothing is written and the answer
  // is false.
  bool TransferDataFromWindow() override;

 private:
  void CreateControls();
  wxSizer* CreateGeneralGroup();
  wxSizer* CreateAnimationGroup();
  void ShowSettings();
  void FontPicked();
  void SizePicked();

  CPropertySheetData& m_data;
  std::vector<std::u16string> m_fonts;
  std::unique_ptr<CNumberField> m_blockHeight;
  wxTextCtrl* m_perspective = nullptr;
  CColorPicker* m_text = nullptr;
  CColorPicker* m_textHover = nullptr;
  wxChoice* m_font = nullptr;
  wxChoice* m_size = nullptr;
  wxChoice* m_fontStyle = nullptr;
  wxChoice* m_alignment = nullptr;
  std::unique_ptr<CNumberField> m_iconOffset;
  std::unique_ptr<CNumberField> m_angleIncrement;
  wxChoice* m_easing = nullptr;
  std::unique_ptr<CNumberField> m_duration;
};
