// Control sizes from the dialog templates, in dialog units, so that they follow the font.
#pragma once

class wxWindow;

// Makes `control` at least `width` dialog units wide (when given) and at least the templates'
// 12 units of a field high. The toolkit answers its entries' and lists' heights for the
// unscaled font, which clips their text where text is drawn larger.
void SetTemplateSize(wxWindow* control, int width = 0);
