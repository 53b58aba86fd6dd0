/*
 * Makes a menu's icon font available to a published page: it finds the font's TrueType file in the
 * library, copies it into the site's icon-fonts folder and hands back the @font-face rule that
 * points at the copy. The display name goes into the rule as a CSS string, while the file name
 * goes into the URL percent-encoded.
 */
#include "host/library_fonts.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "framework/files.h"
#include "icons/glyph_code.h"
#include "icons/icon_fonts.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// A relative URL path segment: everything but unreserved characters percent-encoded.
std::string UrlSegment(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char escape[4];
      // Works on UTF-8 bytes, so "My é.ttf" becomes "My%20%C3%A9.ttf"; the four chars hold the
      // percent sign, two digits and the terminator.
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      out += escape;
    }
  }
  return out;
}

}  // namespace

std::string PublishLibraryFont(const fs::path& library, const std::u16string& displayName, const fs::path& site) {
  if (IsFontAwesome(displayName)) return {};
  // The font the object's icon rules name: the library font's TrueType file, found as the
  // module finds it.
  CHostContext host;
  // Joining an empty name leaves the folder with a trailing separator.
  host.m_strFontLibraryFolder = torrelux::Utf8ToUtf16((library / "").string());
  const std::u16string font = IconFontFileName(host, displayName);
  if (font.empty()) return {};
  fs::create_directories(site / "icon-fonts");
  const std::string fileName = torrelux::Utf16ToUtf8(torrelux::FileNameFromPath(font));
  const fs::path from = torrelux::FileSystemPath(font), to = site / "icon-fonts" / fileName;
  if (int error = 0; !torrelux::CopyFile(from, to, error))
    throw fs::filesystem_error("cannot copy the icon font", from, to, std::error_code(error, std::generic_category()));
  return "@font-face\n{\n   font-family: \"" + torrelux::Utf16ToUtf8(CssStringContent(displayName)) +
         "\";\n   src: url(\"icon-fonts/" + UrlSegment(fileName) + "\") format(\"truetype\");\n}\n";
}
