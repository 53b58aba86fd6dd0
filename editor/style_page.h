// CStylePage: the property sheet's Style page, the look of the blocks and their animation.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <vector>

#include "editor/number_field.h"
#include "editor/property_sheet_data.h"

class CColorPicker;
class wxChoice;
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

  CNumberField& BlockHeight() { return *m_blockHeight; }
  CNumberField& Duration() { return *m_duration; }
  wxChoice* FontList() const { return m_font; }
  wxChoice* SizeList() const { return m_size; }

 private:
  void CreateControls();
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
