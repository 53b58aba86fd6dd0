/*
 * Builds the row of OK and Cancel and turns Enter into a click on OK; AcceptOnEnter is given the
 * button that AddOkCancel returns.
 */
#include "editor/dialog_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

wxButton* AddOkCancel(wxDialog* dialog, wxSizer* sizer) {
  auto* buttons = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(dialog, wxID_OK);
  ok->SetDefault();
  buttons->AddButton(ok);
  // Without the stock label's mnemonic, which would take Alt+C from a label of the dialog;
  // Escape presses it.
  buttons->AddButton(new wxButton(dialog, wxID_CANCEL, "Cancel"));
  buttons->Realize();
  sizer->Add(buttons, wxSizerFlags().Right().Border());
  return ok;
}

void AcceptOnEnter(wxDialog* dialog, wxButton* ok) {
  // The handler keeps a plain pointer to `ok`, so the button must live as long as the dialog
  // handles keys.
  dialog->Bind(wxEVT_CHAR_HOOK, [ok](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const wxWindow* focus = wxWindow::FindFocus();
    const bool onAnotherButton = dynamic_cast<const wxButton*>(focus) && focus != ok;
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() || onAnotherButton) {
      event.Skip();
      return;
    }
    // Returning without Skip swallows Enter, so the focused control does not get it while OK is
    // disabled.
    if (!ok->IsEnabled()) return;
    wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
  });
}
