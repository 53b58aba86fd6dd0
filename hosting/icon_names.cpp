/*
 * Checks icon and icon-font names against what can be used here, and words the refusals. A
 * CIconFont reads its glyph map once, when constructed, and then answers from two forms of it: the
 * list, with the names as the map spells them, and the lookup set, folded to lower case where case
 * does not count. The list of known fonts is instead read from the library folder on each call, so
 * the check and the message that follows it each see the folder as it is then.
 */
#include "hosting/icon_names.h"

#include <algorithm>
#include <filesystem>

#include "framework/files.h"
#include "hosting/nearest_names.h"
#include "icons/glyph_code.h"
#include "icons/icon_fonts.h"
#include "model/helpers.h"
#include "model/host_context.h"
#include "torrelux/text.h"

namespace {

// Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600. The second unit is taken to be the low half. Other text yields its first unit, and
// empty text 0.
char32_t CodePoint(const std::u16string& glyph) {
  if (glyph.size() == 2 && glyph[0] >= 0xD800 && glyph[0] < 0xDC00)
    return 0x10000 + ((char32_t{glyph[0]} - 0xD800) << 10) + (char32_t{glyph[1]} - 0xDC00);
  return glyph.empty() ? 0 : glyph[0];
}

std::string Quoted(const std::u16string& name) { return "'" + torrelux::Utf16ToUtf8(name) + "'"; }

}  // namespace

CIconFont::CIconFont(const std::string& library, const std::u16string& displayName) : m_name(displayName) {
  // The built-in tables answer to the first spelling of Font Awesome only.
  const std::u16string mapName = IsFontAwesome(displayName) ? u"Font Awesome" : displayName;
  // Must be set before the loop below, which stores the names in the form that Has compares.
  m_exactNames = IsFontAwesome(displayName) || IsMaterialIcons(displayName);
  CHostContext host;
  host.m_strFontLibraryFolder = torrelux::Utf8ToUtf16((std::filesystem::path(library) / "").string());
  std::vector<std::u16string> map;
  AppendIconFontMap(host, mapName, map);
  for (const std::u16string& entry : map) {
    // An entry is fields parted by "|": the name first, then the glyph's code.
    m_icons.push_back({ExtractField(entry, 0, u'|'), CodePoint(GlyphFromCode(ExtractField(entry, 1, u'|')))});
    m_lookup.insert(m_exactNames ? m_icons.back().name : torrelux::ToLower(m_icons.back().name));
  }
}

bool CIconFont::Has(const std::u16string& icon) const {
  return m_lookup.contains(m_exactNames ? icon : torrelux::ToLower(icon));
}

std::vector<std::u16string> CIconFont::Nearest(const std::u16string& icon) const {
  std::vector<std::u16string> names;
  names.reserve(m_icons.size());
  for (const CIconName& known : m_icons) names.push_back(known.name);
  return NearestNames(icon, names);
}

std::vector<std::u16string> KnownIconFonts(const std::string& library) {
  std::vector<std::u16string> fonts = {u"Font Awesome", u"Material Icons"};
  std::vector<std::u16string> folders;
  for (const torrelux::CFolderEntry& entry : torrelux::ListFolder(library)) {
    const std::u16string name = torrelux::Utf8ToUtf16(entry.Name());
    if (name.empty() || name[0] == u'_' || !torrelux::IsFolder(std::filesystem::path(library) / entry.Name())) continue;
    // A library folder named like a built-in font is not listed a second time.
    if (std::find(fonts.begin(), fonts.end(), name) == fonts.end()) folders.push_back(name);
  }
  // Only the folders are sorted, so the built-in fonts stay in front. The order is by UTF-16 unit,
  // which puts "Zeta" before "alpha".
  std::sort(folders.begin(), folders.end());
  fonts.insert(fonts.end(), folders.begin(), folders.end());
  return fonts;
}

bool IsKnownIconFont(const std::string& library, const std::u16string& name) {
  const std::vector<std::u16string> fonts = KnownIconFonts(library);
  // The list holds just one spelling of Font Awesome, so the other needs its own test. The other
  // names must match exactly, case included.
  return IsFontAwesome(name) || std::find(fonts.begin(), fonts.end(), name) != fonts.end();
}

std::string UnknownIconFontMessage(const std::string& option, const std::string& library, const std::u16string& name) {
  const std::vector<std::u16string> fonts = KnownIconFonts(library);
  const std::vector<std::u16string> nearest = NearestNames(name, fonts, 3);
  // The semicolon is unconditional because the list of fonts always follows; it has at least the
  // two built-in names.
  std::string message = option + " " + Quoted(name) + " is not an icon font here;";
  if (!nearest.empty()) message += " did you mean " + QuotedChoices(nearest) + "?";
  return message + " the icon fonts are " + QuotedChoices(fonts, " and ") + " (see torrelux icons)";
}

std::string UnknownIconMessage(const std::string& option, const CIconFont& font, const std::u16string& icon) {
  const std::vector<std::u16string> nearest = font.Nearest(icon);
  std::string message = option + " " + Quoted(icon) + " is not an icon of " + torrelux::Utf16ToUtf8(font.DisplayName());
  if (!nearest.empty()) message += "; did you mean " + QuotedChoices(nearest) + "?";
  return message + " (torrelux icons " + Quoted(font.DisplayName()) + " lists them)";
}
