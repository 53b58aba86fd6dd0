// The preview's two fonts: the text font from the settings and the icon font known by its
// family name, as pango font descriptions; and making an icon font's file known to fontconfig.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>

struct CFontDescriptionDeleter {
  void operator()(PangoFontDescription* font) const { pango_font_description_free(font); }
};
using FontDescription = std::unique_ptr<PangoFontDescription, CFontDescriptionDeleter>;

// The logical-font height for a size in points on a device with `dpi` pixels per inch
// vertically: a = MulDiv(points, dpi, 72), then MulDiv(-a, 96, dpi). Negative: an em height.
int PreviewFontHeight(int points, int dpi);

// Face names are cut to 31 UTF-16 code units, never inside a surrogate pair.
std::u16string PreviewFaceName(const std::u16string& face);

// The text font: `face` (an empty face leaves the choice to fontconfig), the em height |height|
// in pixels, bold for style 2 and above, italic for styles 1 and 3.
FontDescription PreviewTextFont(const std::u16string& face, int height, int style);
// The icon font: family `family`, normal weight and slant, the same em height.
FontDescription PreviewIconFont(const std::u16string& family, int height);

// Adds the font file at the absolute path `file` to the application fonts of `fontMap`'s
// fontconfig configuration, unless it is there already, and tells the font map, which does not
// look for fonts added after it was made. False when the file is not absolute or is no font.
bool MakeFontFileKnown(PangoFontMap* fontMap, const std::string& file);
