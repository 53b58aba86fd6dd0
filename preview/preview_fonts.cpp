/*
 * Turns font settings into pango descriptions and registers font files with fontconfig. Both kinds
 * of font go through NewFont, which cuts the family name and turns the signed height into a
 * bounded pixel size; the callers add only weight and slant. PreviewFontHeight supplies such a
 * height from a size in points.
 */
#include "preview/preview_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <climits>
#include <cstdlib>

#include "framework/safe_files.h"
#include "preview/mul_div.h"
#include "torrelux/text.h"

namespace {

constexpr size_t kMaxFaceLength = 31;
// FreeType refuses em sizes near 65536 device pixels; a font size beyond any use is drawn at
// this em height instead, so that a damaged size still draws.
constexpr int kMaxEmPixels = 8192;

// Drops the sign, widening first because the absolute value of INT_MIN does not fit an int. A
// height of 0 becomes 1, so the size is never zero.
int EmPixels(int height) {
  const long long em = std::llabs(static_cast<long long>(height));
  return em < 1 ? 1 : em > kMaxEmPixels ? kMaxEmPixels : static_cast<int>(em);
}

FontDescription NewFont(const std::u16string& family, int height) {
  FontDescription font(pango_font_description_new());
  const std::u16string face = PreviewFaceName(family);
  if (!face.empty()) pango_font_description_set_family(font.get(), torrelux::Utf16ToUtf8(face).c_str());
  // An absolute size is in device units, so pango does not scale it by the resolution again:
  // height -16 becomes 16 * PANGO_SCALE.
  pango_font_description_set_absolute_size(font.get(), static_cast<double>(EmPixels(height)) * PANGO_SCALE);
  return font;
}

bool IsApplicationFont(FcConfig* config, const std::string& file) {
  // The set can be null while no application font has been added.
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  if (!fonts) return false;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* known = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &known) == FcResultMatch &&
        file == reinterpret_cast<const char*>(known))
      return true;
  }
  return false;
}

}  // namespace

int PreviewFontHeight(int points, int dpi) {
  // 12 points at 144 dpi: a = 24, then -24 * 96 / 144 = -16. A dpi of 0 ends as -1, through
  // MulDiv's zero check.
  const int a = MulDiv(points, dpi, 72);
  // -INT_MIN does not exist; such a size is far beyond any font anyway.
  return MulDiv(a == INT_MIN ? INT_MAX : -a, 96, dpi);
}

std::u16string PreviewFaceName(const std::u16string& face) {
  if (face.size() <= kMaxFaceLength) return face;
  size_t length = kMaxFaceLength;
  // If the 31st unit opens a surrogate pair, the name is cut to 30 units.
  if (torrelux::IsHighSurrogate(face[length - 1])) --length;
  return face.substr(0, length);
}

FontDescription PreviewTextFont(const std::u16string& face, int height, int style) {
  FontDescription font = NewFont(face, height);
  pango_font_description_set_weight(font.get(), style >= 2 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font.get(), style == 1 || style == 3 ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return font;
}

FontDescription PreviewIconFont(const std::u16string& family, int height) {
  FontDescription font = NewFont(family, height);
  pango_font_description_set_weight(font.get(), PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font.get(), PANGO_STYLE_NORMAL);
  return font;
}

bool MakeFontFileKnown(PangoFontMap* fontMap, const std::string& file) {
  if (file.empty() || file[0] != '/' || !PANGO_IS_FC_FONT_MAP(fontMap)) return false;
  if (!torrelux::CheckRegularFile(file, torrelux::kMaxFontFileBytes)) return false;
  PangoFcFontMap* fcMap = PANGO_FC_FONT_MAP(fontMap);
  FcConfig* config = pango_fc_font_map_get_config(fcMap);
  // A font map without a configuration of its own uses fontconfig's current one, so the file has
  // to be added there.
  if (!config) config = FcConfigGetCurrent();
  // Returning here spares a second entry for the file and the reset of the font map below.
  if (IsApplicationFont(config, file)) return true;
  if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) return false;
  pango_fc_font_map_config_changed(fcMap);
  return true;
}
