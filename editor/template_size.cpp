/*
 * Converts dialog units to pixels and sets the larger of that and the control's best size as its
 * minimum, separately for width and height.
 */
#include "editor/template_size.h"

#include <wx/window.h>

#include <algorithm>

void SetTemplateSize(wxWindow* control, int width) {
  const wxSize units = control->ConvertDialogToPixels(wxSize(width, 12));
  const wxSize best = control->GetBestSize();
  control->SetMinSize(wxSize(std::max(best.x, units.x), std::max(best.y, units.y)));
}
