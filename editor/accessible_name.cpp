#include "editor/accessible_name.h"

#include <gtk/gtk.h>
#include <wx/dataview.h>
#include <wx/window.h>

void SetAccessibleName(wxWindow* window, const wxString& name) {
  GtkWidget* widget = window->GetHandle();
  // A data view's handle is the scrolled window around the tree view that assistive
  // technology reads.
  if (auto* view = dynamic_cast<wxDataViewCtrl*>(window)) widget = view->GtkGetTreeView();
  if (!widget) return;
  if (AtkObject* accessible = gtk_widget_get_accessible(widget)) atk_object_set_name(accessible, name.utf8_str());
}
