// Names that a screen reader reads for controls whose label is not the one standing before
// them, or that change with the dialog's state.
#pragma once

class wxStaticText;
class wxWindow;
class wxString;

// Gives `control` the accessible name `name` (mnemonic markers and a trailing colon removed).
void SetAccessibleName(wxWindow* control, const wxString& name);
// Makes `label` the label of `control`: its mnemonic focuses the control and a screen reader
// names the control by it.
void LabelControl(wxStaticText* label, wxWindow* control);
