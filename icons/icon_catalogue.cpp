// The icon font catalogue: display names, the family names the system's fonts know them by, and
// the fonts' TrueType files.
#include "icons/font_folder.h"
#include "icons/icon_fonts.h"

namespace {

// Pairs a display name with a family name. Rows are compared by exact, case-sensitive display
// name.
struct CCatalogueRow {
  std::u16string_view displayName;
  // A terminated pointer rather than a view, because IconFontFamilyName returns it directly as a
  // std::u16string, and a view does not convert implicitly.
  const char16_t* familyName;
};

// The two names can differ completely: "Foundation Icons" is known as "fontcustom".
constexpr CCatalogueRow kCatalogue[] = {
    {u"Font Awesome", u"FontAwesome"},
    {u"Material Icons", u"Material Icons"},
    {u"Drip Icons", u"dripicons-v2"},
    {u"Elusive Icons", u"elusiveicons"},
    {u"Feather", u"feathericon"},
    {u"Font Awesome 5 Brands", u"Font Awesome 5 Brands"},
    {u"Font Awesome 5 Regular", u"Font Awesome 5 Free"},
    {u"Font Awesome 5 Solid", u"Font Awesome 5 Free Solid"},
    {u"Foundation Icons", u"fontcustom"},
    {u"Glyphicons Halflings", u"GLYPHICONS Halflings"},
    {u"Ionicons", u"Ionicons"},
    {u"Linea Arrows", u"linea-arrows-10"},
    {u"Linea Basic", u"linea-basic-10"},
    {u"Linea Basic Elaboration", u"linea-basic-elaboration-10"},
    {u"Linea Ecommerce", u"linea-ecommerce-10"},
    {u"Linea Music", u"linea-music-10"},
    {u"Linea Software", u"linea-software-10"},
    {u"Linea Weather", u"linea-weather-10"},
    {u"Linearicons Free", u"Linearicons-Free"},
    {u"LineAwesome", u"LineAwesome"},
    {u"Open Iconic", u"Icons iconic"},
};

}  // namespace

// Accepts both the display name and the family name that the catalogue pairs with it.
bool IsFontAwesome(std::u16string_view iconFont) { return iconFont == u"Font Awesome" || iconFont == u"FontAwesome"; }

bool IsMaterialIcons(std::u16string_view iconFont) { return iconFont == u"Material Icons"; }

std::u16string IconFontFamilyName(const CHostContext& host, const std::u16string& displayName) {
  for (const CCatalogueRow& row : kCatalogue)
    if (row.displayName == displayName) return row.familyName;
  // Reached only for names outside the catalogue. Nothing is remembered, so every such call
  // searches the folder and, when a file is found, reads it again.
  const std::u16string file = IconFontFileName(host, displayName);
  if (file.empty()) return displayName;
  std::u16string family = ReadFontFamilyName(file);
  return family.empty() ? displayName : family;
}

std::u16string IconFontFileName(const CHostContext& host, const std::u16string& displayName) {
  const std::u16string folder = LibraryFontFolder(host.m_strFontLibraryFolder, displayName);
  // An empty folder means no library or an unfit name, and is answered without a search.
  return folder.empty() ? std::u16string() : MatchFiles(folder, u".ttf").firstFile;
}

std::u16string FontAwesomeFileName(const CHostContext& host) {
  // Joined without a separator, so the host's folder has to end with one. Whether the file exists
  // is not checked here.
  return host.m_strFontAwesomeFolder + u"fontawesome-webfont.ttf";
}
