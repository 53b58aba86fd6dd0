/*
 * Fills a native drop-down list during construction from the process-wide font list, turning each
 * UTF-8 family name into a toolkit string.
 */
#include "controls/font_combobox.h"

#include "controls/font_list.h"

CFontCombobox::CFontCombobox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxChoice(parent, id, pos, size) {
  const std::vector<std::string>& fonts = InstalledTrueTypeFonts();
  wxArrayString names;
  names.reserve(fonts.size());
  for (const std::string& font : fonts) names.push_back(wxString::FromUTF8(font));
  Append(names);
}
