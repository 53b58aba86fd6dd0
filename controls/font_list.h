// The installed TrueType fonts that are not symbol fonts, by family name: what the font list
// of the Style page offers.
#pragma once

#include <string>
#include <vector>

typedef struct _FcConfig FcConfig;

// The family names of the fonts that `config` knows whose outlines are TrueType and that are not
// symbol fonts, sorted ignoring case, each once. Empty when there are none.
std::vector<std::string> TrueTypeFontFamilies(FcConfig* config);

// TrueTypeFontFamilies of the system's fonts, enumerated once per process.
const std::vector<std::string>& InstalledTrueTypeFonts();
