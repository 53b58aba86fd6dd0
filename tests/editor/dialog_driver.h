// Driving modal dialogs as a user would: keys and clicks through the input simulator, dialogs
// found as they open, and a way out when a step fails, so that no test can hang.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/gui/support/gui_test.h"

namespace dialog_driver {

// The first shown modal top-level window of type T, or null.
template <typename T>
T* FindModal() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* found = dynamic_cast<T*>(window); found && found->IsShown() && found->IsModal()) return found;
  return nullptr;
}

// The timers of Every, with whether each is done. Done ones are deleted by ForgetDoneTimers,
// outside their own events.
struct DriverTimer {
  std::unique_ptr<wxTimer> timer;
  bool done = false;
};
inline std::vector<std::unique_ptr<DriverTimer>>& Timers() {
  static std::vector<std::unique_ptr<DriverTimer>> timers;
  return timers;
}
inline void ForgetDoneTimers() {
  auto& timers = Timers();
  std::erase_if(timers, [](const std::unique_ptr<DriverTimer>& t) { return t->done; });
}

// Runs `step` from the toolkit's main loop every `period` milliseconds until it answers true.
// Timer events, unlike CallAfter, also arrive while a step runs a nested modal loop.
inline void Every(int period, std::function<bool()> step) {
  auto& entry = Timers().emplace_back(std::make_unique<DriverTimer>());
  DriverTimer* driver = entry.get();
  driver->timer = std::make_unique<wxTimer>();
  driver->timer->Bind(wxEVT_TIMER, [driver, step, period](wxTimerEvent&) {
    driver->timer->Stop();
    if (step())
      driver->done = true;
    else
      driver->timer->Start(period, wxTIMER_ONE_SHOT);
  });
  driver->timer->Start(period, wxTIMER_ONE_SHOT);
}

// Once a modal T is open, focuses it and runs `drive` inside its modal loop; if the dialog is
// still open afterwards it is ended with wxID_ABORT. Gives up, with a failure, when no such
// dialog opens within ten seconds.
template <typename T>
void WhenOpen(std::function<void(T*)> drive) {
  const auto watch = std::make_shared<wxStopWatch>();
  Every(20, [drive, watch] {
    T* dialog = FindModal<T>();
    if (!dialog) {
      if (watch->Time() < 10000) return false;
      ADD_FAILURE() << "no dialog opened";
      return true;
    }
    if (!gui_test::ShowAndFocus(dialog))
      ADD_FAILURE() << "the dialog did not get the focus";
    else
      drive(dialog);
    if (dialog->IsModal()) dialog->EndModal(wxID_ABORT);
    return true;
  });
}

// Runs `dialog` modally with `drive` working in it; the code it ended with. Should the run
// take over a minute, every modal dialog is ended, so that a lost event fails the test rather
// than hanging it.
template <typename T>
int RunModal(T& dialog, std::function<void(T*)> drive) {
  WhenOpen<T>(std::move(drive));
  const auto watch = std::make_shared<wxStopWatch>();
  const auto done = std::make_shared<bool>(false);
  Every(500, [watch, done] {
    if (*done) return true;
    if (watch->Time() < 60000) return false;
    ADD_FAILURE() << "the dialog was still open after a minute";
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* open = dynamic_cast<wxDialog*>(window); open && open->IsModal()) open->EndModal(wxID_ABORT);
    return false;
  });
  const int result = dialog.ShowModal();
  *done = true;
  gui_test::WaitFor([] {
    ForgetDoneTimers();
    return Timers().empty();
  });
  return result;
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
