// Glyph outlines as the SVG fonts of the Font Awesome and Material Icons folders write them.
#pragma once

#include <string>

#include "model/host_context.h"

// The "d" attribute of the icon's glyph in the Font Awesome folder's "fontawesome-webfont.svg"
// (font units, y up), or empty text. The font's units per em and default advance are written
// when the file has them; otherwise the arguments keep their values.
std::u16string FontAwesomeSVGPath(const CHostContext& host, const std::u16string& iconName, int& unitsPerEm,
                                  int& defaultAdvance);
// The same from "Material Icons/MaterialIcons-Regular.svg" in the library folder, for names of
// the Material Icons table; glyph names match with "_" read as a space, ignoring case.
std::u16string MaterialIconSVGPath(const CHostContext& host, const std::u16string& iconName, int& unitsPerEm,
                                   int& defaultAdvance);
