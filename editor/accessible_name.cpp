/*
 * Sets the accessible name on the GTK widget behind a wxWidgets control and ties a static text to
 * that widget as its mnemonic label; LabelControl ends in SetAccessibleName, so both strip the
 * text alike.
 */
#include "editor/accessible_name.h"

#include <gtk/gtk.h>
#include <wx/dataview.h>
#include <wx/stattext.h>
#include <wx/window.h>

namespace {

// The widget that takes the focus and that assistive technologies see for a control.
GtkWidget* FocusWidget(wxWindow* control) {
  if (auto* view = dynamic_cast<wxDataViewCtrl*>(control)) return view->GtkGetTreeView();
  GtkWidget* widget = control->GetConnectWidget();
  return widget ? widget : control->GetHandle();
}

GtkWidget* LabelWidget(wxStaticText* label) {
  GtkWidget* widget = label->GetHandle();
  // If the handle is a single-child container, the GtkLabel is looked for one level down.
  if (widget && !GTK_IS_LABEL(widget) && GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  return widget && GTK_IS_LABEL(widget) ? widget : nullptr;
}

}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name) {
  GtkWidget* widget = FocusWidget(control);
  if (!widget) return;
  wxString plain = wxStripMenuCodes(name, wxStrip_Mnemonics);
  // Trailing spaces go before the colon test: "&URL: " becomes "URL: ", then "URL:", then "URL".
  plain.Trim();
  if (plain.EndsWith(":")) plain.RemoveLast();
  atk_object_set_name(gtk_widget_get_accessible(widget), plain.utf8_str());
}

void LabelControl(wxStaticText* label, wxWindow* control) {
  if (GtkWidget* widget = LabelWidget(label)) gtk_label_set_mnemonic_widget(GTK_LABEL(widget), FocusWidget(control));
  SetAccessibleName(control, label->GetLabel());
}
