// Colours that can be read: the palette that the host gives the menus it creates, and the
// nearest readable colours for a menu whose text or hover colour is hard to read on a block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/menu_settings.h"
#include "torrelux/types.h"

// The palette of the menus the host creates: the module's default hues, with each block dark
// enough that both the text colour (white) and the hover colour (a light grey) reach 4.5:1 on
// it, the contrast WCAG 2.2 AA asks of normal text.
//
//   text #FFFFFF, hover #E6E6E6
//   blocks #107461 #1B7642 #1D6CA2 #8E4BAA #7D6507 #9E5412 #C62918
//   (the module's #1ABC9C #2ECC71 #3498DB #9B59B6 #F1C40F #E67E22 #E74C3C, darker)
struct CReadablePalette {
  COLORREF text;
  COLORREF hover;
  std::vector<COLORREF> blocks;
};
const CReadablePalette& ReadablePalette();

// Gives `settings` the palette: its text and hover colours, and to the n-th top-level item the
// n-th block colour (the palette's colours in turn for a menu of more items).
void ApplyReadablePalette(CMenuSettings& settings);

// `colour` with its hue and saturation kept and its lightness (HSL) moved the least that makes
// its contrast with every colour of `others` at least `required`; none when no lightness does.
std::optional<COLORREF> NearestReadable(COLORREF colour, const std::vector<COLORREF>& others, double required);

// The hue of `colour` in degrees, 0 to 360 (0 for a grey).
double HueOf(COLORREF colour);

// Moves each colour of `settings` that check finds hard to read to the nearest colour of its
// hue that is not, on every block the page shows (with `submenus`, the sub-menus' items too): a
// block colour first (so that the menu's text and hover colours stay as the
// user chose them), and the hover colour where no block colour can carry both. Returns one line
// per change, with the item's path ("3: block colour #3498DB is now #1D6CA2 ..."); nothing for
// a menu that reads well.
struct CColourChange {
  std::string path;  // "3"; empty for the menu's own colours
  std::string text;
};
std::vector<CColourChange> FixContrast(CMenuSettings& settings, bool submenus);
