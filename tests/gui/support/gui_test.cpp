/*
 * Drives real GTK windows from tests that run their own event loop, so queued events wait until a
 * helper here dispatches them. Pump does that work, WaitFor repeats it in short steps until a
 * condition holds, and the focus and screenshot helpers wait through these two. wxTheApp must
 * exist first, and the settings are read from environment variables at each call.
 */
#include "tests/gui/support/gui_test.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cstdlib>

namespace gui_test {

// atoi gives 0 for text that does not start with a number, so unset, unreadable, zero and negative
// values all end at 96, while "192" gives 192.
int Dpi() {
  const char* dpi = std::getenv("TORRELUX_GUI_DPI");
  const int value = dpi ? std::atoi(dpi) : 0;
  return value > 0 ? value : 96;
}

void Pump(int milliseconds) {
  wxStopWatch watch;
  do {
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    // CallAfter's calls and other queued events.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxMilliSleep(5);
  } while (watch.Time() < milliseconds);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMilliseconds) {
  wxStopWatch watch;
  // The condition is tested before the clock, so one that already holds returns without pumping,
  // and one met during the last Pump still counts.
  while (!done()) {
    if (watch.Time() > timeoutMilliseconds) return false;
    Pump(10);
  }
  return true;
}

bool ShowAndFocus(wxWindow* window) {
  wxWindow* top = wxGetTopLevelParent(window);
  top->Show();
  top->Raise();
  GtkWidget* widget = top->GetHandle();
  if (!WaitFor([&] { return gtk_widget_get_mapped(widget) && gtk_widget_get_window(widget); })) return false;
  GdkWindow* gdkWindow = gtk_widget_get_window(widget);
  if (!GDK_IS_X11_WINDOW(gdkWindow)) return false;
  GdkDisplay* display = gdk_window_get_display(gdkWindow);
  // No window manager gives focus to a newly mapped window on the virtual server; asking before
  // the server has made the window viewable fails, so ask until it is focused.
  const bool focused = WaitFor([&] {
    // X answers a focus request for a window that is not yet viewable with an error, which GDK
    // would treat as fatal; the trap discards it so that the next round can ask again.
    gdk_x11_display_error_trap_push(display);
    XSetInputFocus(GDK_WINDOW_XDISPLAY(gdkWindow), GDK_WINDOW_XID(gdkWindow), RevertToParent, CurrentTime);
    gdk_x11_display_error_trap_pop_ignored(display);
    Pump(20);
    return gtk_window_has_toplevel_focus(GTK_WINDOW(widget)) == TRUE;
  });
  if (window != top) window->SetFocus();
  Pump(100);
  return focused;
}

std::string SaveScreenshot(wxWindow* window, const std::string& what) {
  const char* folder = std::getenv("TORRELUX_GUI_ARTIFACTS");
  const char* program = std::getenv("TORRELUX_GUI_NAME");
  if (!folder) return {};
  window->Refresh();
  window->Update();
  Pump(100);
  const wxSize size = window->GetClientSize();
  if (size.x <= 0 || size.y <= 0) return {};
  wxBitmap bitmap(size);
  {
    // The block ends both DCs before the bitmap is converted, because a bitmap should not be read
    // while a memory DC still has it selected.
    wxClientDC source(window);
    wxMemoryDC target(bitmap);
    target.Blit(0, 0, size.x, size.y, &source, 0, 0);
  }
  if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) return {};
  const char* variant = std::getenv("TORRELUX_GUI_VARIANT");
  const std::string path = std::string(folder) + "/" + (program ? program : "gui") + "_" + what + "_" +
                           (variant ? variant : std::to_string(Dpi()) + "dpi") + ".png";
  return bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

wxPoint ScreenCentre(const wxWindow* window) {
  const wxSize size = window->GetClientSize();
  return window->ClientToScreen(wxPoint(size.x / 2, size.y / 2));
}

}  // namespace gui_test
