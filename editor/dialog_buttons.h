// The OK and Cancel buttons of the editor's dialogs.
#pragma once

class wxButton;
class wxDialog;
class wxSizer;

// Adds OK (the default button, so Enter presses it) and Cancel (which Escape presses) to the
// bottom right of `sizer`, in the order the desktop puts them; returns OK.
wxButton* AddOkCancel(wxDialog* dialog, wxSizer* sizer);
// Makes Enter press `ok` (when it is enabled) wherever the focus is, except on another button,
// which Enter presses instead.
void AcceptOnEnter(wxDialog* dialog, wxButton* ok);
