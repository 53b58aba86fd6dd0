// The 140 named colours of the colour popup, in the order of its grid (row by row, 14 columns).
#pragma once

#include <optional>
#include <span>

#include "torrelux/types.h"

struct CColorTableEntry {
  COLORREF color;
  const char* name;
};

// The CSS named colours of the same names, except "Dark Slate Gray" (#4F4F4F), "Fuchsia"
// (#FE00FE) and "Aqua" (#00FEFE), so that the last two differ from "Magenta" and "Cyan".
std::span<const CColorTableEntry> ColorTable();

// The first row whose colour equals `color` exactly, or none.
std::optional<int> FindTableColor(COLORREF color);
