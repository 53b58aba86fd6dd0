/*
 * Builds the page's icon CSS and cuts the icon font down to the glyphs that CSS draws. For Font
 * Awesome the rules come first: those the icons select are copied out of the package's style
 * sheet, and the code points in their content decide what the subset holds. The subset is then
 * staged in the site, and its bytes version the URL in the @font-face rule. For a library font
 * only the code points are worked out, from the CSS that IconCSS generates. Failed reads,
 * subsetting and writes surface as std::runtime_error with the path of the file.
 */
#include "hosting/icon_font_files.h"

#include <zlib.h>

#include <cstdio>
#include <stdexcept>

#include "framework/atomic_file.h"
#include "framework/files.h"
#include "hosting/css_rules.h"
#include "hosting/font_subset.h"
#include "icons/icon_css.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// Room for the package's files; the limits keep a damaged data folder from costing memory.
constexpr uint64_t kMaxStyleSheetBytes = uint64_t{4} << 20;

std::string ReadDataFile(const fs::path& data, const char* relative, uint64_t limit) {
  std::string bytes;
  if (const torrelux::FileStatus status = torrelux::ReadRegularFile((data / relative).string(), limit, bytes); !status)
    throw std::runtime_error((data / relative).string() + ": " + torrelux::Describe(status));
  return bytes;
}

// The classes of an icon's element, as the markup writes them: "fa fa-" and the name, split at
// blanks.
std::vector<std::string> FontAwesomeClasses(const std::u16string& icon) {
  std::vector<std::string> classes;
  const std::string text = "fa-" + torrelux::Utf16ToUtf8(icon);
  // The prefix is put on before the split, so only the first class carries it: "arrow up" gives
  // "fa-arrow" and "up". Runs of blanks yield no empty class, and the last piece ends at the
  // text's size, where find_first_of returns npos.
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(" \t\r\n\f", start), text.size());
    if (end > start) classes.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return classes;
}

// Besides the glyphs of its rules, an icon font draws what the icon elements hold themselves:
// the markup's no-break space, and the space that tells the browser the font's line metrics.
std::set<char32_t> WithElementText(std::set<char32_t> codePoints) {
  codePoints.insert({U' ', U'\u00A0'});
  return codePoints;
}

// The span borrows the text's memory, so the string behind it must outlive every use of the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

std::vector<std::u16string> PageIcons(const CMenuSettings& settings) {
  std::vector<std::u16string> icons;
  // The views point into the strings of `settings`, which stay put; views into `icons` would
  // dangle when that vector grows and moves short strings.
  std::set<std::u16string_view> seen;
  for (int i = 0; i < settings.m_MenuItems.GetSize(); ++i) {
    const std::u16string& icon = settings.m_MenuItems[i].m_strIcon;
    if (!icon.empty() && seen.insert(icon).second) icons.push_back(icon);
  }
  return icons;
}

std::string VersionedUrl(const std::string& path, std::span<const uint8_t> bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  for (size_t done = 0; done < bytes.size();) {
    // zlib takes a 32-bit length, so longer input is fed in pieces, each continuing the checksum
    // of the one before.
    const uInt n = static_cast<uInt>(std::min<size_t>(bytes.size() - done, UINT32_MAX));
    crc = crc32(crc, bytes.data() + done, n);
    done += n;
  }
  char version[16];
  // Padded to eight digits, so a checksum of 0x1a2b gives "?v=00001a2b"; empty input gives
  // "?v=00000000".
  std::snprintf(version, sizeof version, "%08lx", crc);
  return "url(\"" + path + "?v=" + version + "\")";
}

std::string PublishFontAwesomeSubset(const fs::path& data, const std::vector<std::u16string>& icons, CStagedFiles& site,
                                     const fs::path& siteFolder) {
  const std::string sheet = ReadDataFile(data, kFontAwesomeStyleSheet, kMaxStyleSheetBytes);
  const std::vector<CssRule> rules = TopLevelRules(sheet);
  std::string page;
  for (const CssRule& rule : rules)
    if (rule.selectors == ".fa") page += std::string(rule.text) + "\n";
  std::set<std::string> written;
  for (const std::u16string& icon : icons)
    for (const std::string& name : FontAwesomeClasses(icon)) {
      const std::string selector = "." + name + ":before";
      // Two icons can share a class, as "arrow up" and "mail up" share "up"; its rule is written
      // once.
      if (!written.insert(selector).second) continue;
      for (const CssRule& rule : rules)
        if (HasSelector(rule.selectors, selector)) {
          // A rule's text starts with its selector list. Cutting that off leaves the block, so
          // ".fa-a:before,.fa-b:before{...}" becomes ".fa-a:before{...}" for the icon a. The first
          // matching rule wins; a class without one adds neither a rule nor a glyph.
          page += selector + std::string(rule.text.substr(rule.selectors.size())) + "\n";
          break;
        }
    }
  const std::string font = ReadDataFile(data, kFontAwesomeFont, torrelux::kMaxFontFileBytes);
  std::vector<uint8_t> subset;
  try {
    // `page` must hold all its icon rules by now: a glyph whose rule came later would be absent
    // from the font.
    subset = SubsetToWoff2(Bytes(font), WithElementText(ContentCodePoints(page)));
  } catch (const FontSubsetError& e) {
    throw std::runtime_error((data / kFontAwesomeFont).string() + ": " + e.what());
  }
  const std::string_view bytes(reinterpret_cast<const char*>(subset.data()), subset.size());
  if (const torrelux::FileStatus status = site.Write(kFontAwesomeSubset, bytes); !status)
    throw std::runtime_error((siteFolder / kFontAwesomeSubset).string() + ": " + torrelux::Describe(status));
  return "@font-face\n{\n   font-family: \"FontAwesome\";\n   src: " + VersionedUrl(kFontAwesomeSubset, subset) +
         " format(\"woff2\");\n   font-weight: normal;\n   font-style: normal;\n}\n" + page;
}

std::set<char32_t> LibraryFontGlyphs(const fs::path& library, const std::u16string& iconFont,
                                     const std::vector<std::u16string>& icons) {
  // Only the font, the inline flag and the library folder are set; the other settings keep their
  // defaults.
  CMenuSettings settings;
  settings.m_strIconFont = iconFont;
  settings.m_bInlineSVG = 0;
  CHostContext host;
  // Joining an empty component ends the folder's path with a separator.
  host.m_strFontLibraryFolder = torrelux::Utf8ToUtf16((library / "").string());
  return WithElementText(ContentCodePoints(torrelux::Utf16ToUtf8(IconCSS(settings, host, icons, 12, 0))));
}
