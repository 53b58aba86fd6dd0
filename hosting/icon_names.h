// The icon fonts that a menu can use here and the names of their icons, as the module's glyph
// maps give them (through the icons library that the module is built from).
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

struct CIconName {
  std::u16string name;
  char32_t code = 0;  // 0 when the map's code field names no character
};

// One icon font with its glyph map.
class CIconFont {
 public:
  // `library` is the icon-font library folder.
  CIconFont(const std::string& library, const std::u16string& displayName);

  const std::u16string& DisplayName() const { return m_name; }
  // The icons in glyph-map order.
  const std::vector<CIconName>& Icons() const { return m_icons; }
  // Whether the font has `icon`, looked up as the module looks it up: the built-in tables of
  // Font Awesome and Material Icons by the exact name, every other font's map ignoring case.
  bool Has(const std::u16string& icon) const;
  // The icon names nearest to a name the font does not have.
  std::vector<std::u16string> Nearest(const std::u16string& icon) const;

 private:
  std::u16string m_name;
  bool m_exactNames = false;
  std::vector<CIconName> m_icons;
  // The names as Has compares them: as they are, or in lower case.
  std::unordered_set<std::u16string> m_lookup;
};

// The display names of the icon fonts a menu can use: Font Awesome and Material Icons, then
// the folders of the library (`library`), leaving out those whose names begin with "_", in
// name order.
std::vector<std::u16string> KnownIconFonts(const std::string& library);
// Whether `name` is one of them, or the other spelling of Font Awesome ("FontAwesome").
bool IsKnownIconFont(const std::string& library, const std::u16string& name);
// The one line that refuses an unknown icon-font name given to `option`: the nearest known
// names and the whole list.
std::string UnknownIconFontMessage(const std::string& option, const std::string& library, const std::u16string& name);
// The one line that refuses an icon the font lacks, given to `option`: the nearest names.
std::string UnknownIconMessage(const std::string& option, const CIconFont& font, const std::u16string& icon);
