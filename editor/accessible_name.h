// Names for controls that no label names in the accessibility tree.
#pragma once

class wxString;
class wxWindow;

// Gives `window` (for a data view, its tree view) the accessible name `name`.
void SetAccessibleName(wxWindow* window, const wxString& name);
