#include "window/screen_dpi.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <cmath>

int ScreenDpi(const wxWindow* window) {
  GdkScreen* screen = window && window->GetHandle() ? gtk_widget_get_screen(window->GetHandle()) : nullptr;
  if (!screen) screen = gdk_screen_get_default();
  // A negative resolution means none was set, which GTK treats as 96.
  const double resolution = screen ? gdk_screen_get_resolution(screen) : -1.0;
  return resolution > 0 ? static_cast<int>(std::lround(resolution)) : 96;
}
