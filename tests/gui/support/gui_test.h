// Support for tests that open real windows (registered with torrelux_add_gui_test): the
// program's main starts wxWidgets once before the tests and ends it after them.
#pragma once

#include <wx/window.h>

#include <functional>
#include <string>

namespace gui_test {

// The resolution the test runs at (TORRELUX_GUI_DPI, 96 when unset).
int Dpi();

// Processes pending events for about `milliseconds`.
void Pump(int milliseconds = 50);

// Processes events until `done` answers true or `timeoutMilliseconds` have passed; whether it
// answered true. Input from the simulator arrives late or not at all; never sleep instead.
bool WaitFor(const std::function<bool()>& done, int timeoutMilliseconds = 3000);

// Shows `window` and gives it the keyboard focus. The virtual X server has no window manager,
// which would do that; the test waits until the window is mapped and focused.
bool ShowAndFocus(wxWindow* window);

// Saves what `window` shows (its client area, through a window DC, in logical pixels) as
// <artifacts>/<program>_<what>_<variant>.png (variant: "96dpi", "192dpi", "96dpi_scale2"); the
// path written, or empty text on failure.
std::string SaveScreenshot(wxWindow* window, const std::string& what);

// The first window of type Control at or below `window` (depth first) that `match` accepts.
template <typename Control>
Control* FindControl(wxWindow* window, const std::function<bool(Control*)>& match = nullptr) {
  if (auto* control = dynamic_cast<Control*>(window); control && (!match || match(control))) return control;
  for (wxWindow* child : window->GetChildren())
    if (Control* found = FindControl<Control>(child, match)) return found;
  return nullptr;
}

// The centre of `window` in screen coordinates, where a simulated click lands.
wxPoint ScreenCentre(const wxWindow* window);

}  // namespace gui_test
