#include "editor/dialog_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

wxButton* AddOkCancel(wxDialog* dialog, wxSizer* sizer) {
  auto* buttons = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(dialog, wxID_OK);
  ok->SetDefault();
  buttons->AddButton(ok);
  buttons->AddButton(new wxButton(dialog, wxID_CANCEL));
  buttons->Realize();
  sizer->Add(buttons, wxSizerFlags().Right().Border());
  return ok;
}
