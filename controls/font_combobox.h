// CFontCombobox: the font list of the Style page, a native drop-down list of the installed
// TrueType fonts that are not symbol fonts, sorted; the dialog then selects the current font
// (SetStringSelection). The fonts are enumerated once per process.
#pragma once

#include <wx/choice.h>

class CFontCombobox : public wxChoice {
 public:
  CFontCombobox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
};
