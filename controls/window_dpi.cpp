#include "controls/window_dpi.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <cmath>

int WindowDpi(const wxWindow* window) {
  GdkScreen* screen = nullptr;
  if (window && window->GetHandle()) screen = gtk_widget_get_screen(window->GetHandle());
  if (!screen) screen = gdk_screen_get_default();
  // GDK answers the resolution that pango uses for text (Xft/DPI, GDK_DPI_SCALE), in logical
  // pixels; a negative answer means none was set, which GTK treats as 96.
  const double resolution = screen ? gdk_screen_get_resolution(screen) : -1.0;
  return resolution > 0 ? static_cast<int>(std::lround(resolution)) : 96;
}
