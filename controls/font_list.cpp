/*
 * Asks fontconfig for the fonts of a configuration, filters them, and reduces them to a sorted
 * list of distinct family names. The process-wide list runs that enumeration on first use and
 * keeps the result, so fonts installed later do not appear in it.
 */
#include "controls/font_list.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <memory>

namespace {

struct CPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CObjectSetDeleter {
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct CFontSetDeleter {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};

// A font without a format string is left out; one without a symbol flag is kept, because `symbol`
// then stays FcFalse.
bool IsListedFont(FcPattern* font) {
  FcChar8* format = nullptr;
  if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
  if (std::string(reinterpret_cast<const char*>(format)) != "TrueType") return false;
  FcBool symbol = FcFalse;
  FcPatternGetBool(font, FC_SYMBOL, 0, &symbol);
  return !symbol;
}

}  // namespace

std::vector<std::string> TrueTypeFontFamilies(FcConfig* config) {
  std::vector<std::string> families;
  if (!config) return families;
  // The empty pattern matches every font, and the object set names the properties that
  // IsListedFont and the loop read.
  std::unique_ptr<FcPattern, CPatternDeleter> all(FcPatternCreate());
  std::unique_ptr<FcObjectSet, CObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SYMBOL, static_cast<char*>(nullptr)));
  std::unique_ptr<FcFontSet, CFontSetDeleter> fonts(FcFontList(config, all.get(), objects.get()));
  if (!fonts) return families;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    if (IsListedFont(fonts->fonts[i]) && FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
      families.emplace_back(reinterpret_cast<const char*>(family));
  }
  // The tie-break on exact bytes puts identical names side by side, as std::unique needs. Names
  // differing only in case both stay.
  std::sort(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
    const int order = strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
  });
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

const std::vector<std::string>& InstalledTrueTypeFonts() {
  static const std::vector<std::string> fonts = [] {
    FcInit();
    return TrueTypeFontFamilies(FcConfigGetCurrent());
  }();
  return fonts;
}
