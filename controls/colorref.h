// Colours of the dialog controls: COLORREF (0x00BBGGRR) and the toolkit's wxColour.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include "torrelux/types.h"

// The colour value that stands for "no colour": a colour picker paints it as the button face.
constexpr COLORREF kNoColor = 0xFF000000;

constexpr bool IsNoColor(COLORREF color) { return color == kNoColor; }

// The toolkit's colour of a COLORREF (the top byte is ignored).
inline wxColour ToWxColour(COLORREF color) { return wxColour(GetRValue(color), GetGValue(color), GetBValue(color)); }

// The COLORREF of a toolkit colour (its alpha is ignored).
inline COLORREF FromWxColour(const wxColour& color) { return RGB(color.Red(), color.Green(), color.Blue()); }

// The colour as on the web, "#RRGGBB" (red first, upper case).
inline wxString ColorText(COLORREF color) {
  return wxString::Format("#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
}
