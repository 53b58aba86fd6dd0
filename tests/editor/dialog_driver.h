// Driving modal dialogs as a user would: keys through the input simulator, dialogs found as
// they open, and a way out when a step fails, so that no test can hang.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>

#include "gui_test.h"

namespace dialog_driver {

// The first shown top-level window of type T, or null.
template <typename T>
T* FindShown() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* found = dynamic_cast<T*>(window); found && found->IsShown()) return found;
  return nullptr;
}

// Once a modal T is open, focuses it and runs `drive` inside its modal loop; if the dialog is
// still open afterwards it is ended with wxID_ABORT. Gives up (with a failure) after a few
// seconds without such a dialog.
template <typename T>
void WhenOpen(std::function<void(T*)> drive, int triesLeft = 300) {
  wxTheApp->CallAfter([drive, triesLeft] {
    T* dialog = FindShown<T>();
    if (!dialog || !dialog->IsModal()) {
      if (triesLeft == 0) {
        ADD_FAILURE() << "no dialog opened";
        return;
      }
      wxMilliSleep(10);
      WhenOpen<T>(drive, triesLeft - 1);
      return;
    }
    if (!gui_test::ShowAndFocus(dialog)) ADD_FAILURE() << "the dialog did not get the focus";
    else drive(dialog);
    if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
  });
}

// Runs `dialog` modally with `drive` working in it; the code it ended with.
template <typename T>
int RunModal(T& dialog, std::function<void(T*)> drive) {
  WhenOpen<T>(std::move(drive));
  return dialog.ShowModal();
}

// Presses a key (with modifiers) on the focused window and lets it arrive.
inline void Press(int key, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator keys;
  keys.Char(key, modifiers);
  gui_test::Pump(60);
}

inline void Type(const wxString& text) {
  wxUIActionSimulator keys;
  keys.Text(text.utf8_str());
  gui_test::Pump(60);
}

}  // namespace dialog_driver
