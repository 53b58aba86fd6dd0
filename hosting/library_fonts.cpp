/*
 * Turns an icon font's display name into a file staged below icon-fonts/ and the @font-face rule
 * that loads it. PublishLibraryFont leads: it finds the TrueType file, tries to cut it down, names
 * the entry by how that went, stages it, and returns the rule once the file is in place. Listing
 * and checking the inputs is a separate path that starts from the font's folder. No state is kept
 * between calls.
 */
#include "hosting/library_fonts.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "framework/atomic_file.h"
#include "framework/files.h"
#include "hosting/font_subset.h"
#include "hosting/icon_font_files.h"
#include "icons/font_folder.h"
#include "icons/glyph_code.h"
#include "icons/icon_fonts.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

// A relative URL path segment: everything but unreserved characters percent-encoded.
std::string UrlSegment(const std::string& text) {
  // Going through the bytes as unsigned keeps those above 127 valid for isalnum and two digits
  // long in hex: "é" in UTF-8 becomes "%C3%A9", a space "%20".
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for the percent sign, two digits and the closing zero.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      out += escape;
    }
  }
  return out;
}

// The display name inside the rule's double-quoted string, as CSS escapes it, and with "<"
// escaped too, so that no name can end the page's style element.
std::string FontFaceName(const std::u16string& displayName) {
  std::string name;
  // The space after "\3c" ends the CSS escape. Without it "<b" would become "\3cb", where the "b"
  // reads as one more hex digit.
  for (const char c : torrelux::Utf16ToUtf8(CssStringContent(displayName))) {
    if (c == '<') {
      name += "\\3c ";
    } else {
      name += c;
    }
  }
  return name;
}

// Keeps the dot, so "Icons.TTF" gives ".ttf"; a name without an extension gives empty text.
std::string LowerExtension(const std::string& name) {
  std::string extension = std::filesystem::path(name).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::optional<fs::path> LibraryFontFile(const fs::path& library, const std::u16string& displayName) {
  if (IsFontAwesome(displayName)) return std::nullopt;
  CHostContext host;
  // Joining with an empty name puts a separator at the end: "/srv/fonts" becomes "/srv/fonts/".
  host.m_strFontLibraryFolder = torrelux::Utf8ToUtf16((library / "").string());
  const std::u16string font = IconFontFileName(host, displayName);
  if (font.empty()) return std::nullopt;
  return torrelux::FileSystemPath(font);
}

namespace {

// Escapes the name but inserts `source` as it stands, so callers encode the file name first.
std::string FontFaceRule(const std::u16string& displayName, const std::string& source) {
  return "@font-face\n{\n   font-family: \"" + FontFaceName(displayName) + "\";\n   src: " + source + ";\n}\n";
}

// The font's bytes cut down to `glyphs` as WOFF2, or none for a file that is not a font the
// subsetter reads, which then goes along whole as it did before fonts were cut down.
std::optional<std::vector<uint8_t>> Subset(const fs::path& font, const std::set<char32_t>& glyphs) {
  // A file that cannot be read throws, while one that the subsetter rejects gives nothing. Other
  // exceptions pass through.
  std::string bytes;
  if (const torrelux::FileStatus read = torrelux::ReadRegularFile(font.string(), torrelux::kMaxFontFileBytes, bytes);
      !read)
    throw std::runtime_error(font.string() + ": " + torrelux::Describe(read));
  try {
    return SubsetToWoff2(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), glyphs);
  } catch (const FontSubsetError&) {
    return std::nullopt;
  }
}

}  // namespace

// Cut down, "icons.v2.ttf" becomes "icons.v2.woff2", since stem drops the last extension alone.
std::string LibraryFontEntry(const fs::path& font, bool subset) {
  return "icon-fonts/" + (subset ? font.stem().string() + ".woff2" : font.filename().string());
}

std::string PublishLibraryFont(const fs::path& library, const std::u16string& displayName, CStagedFiles& site,
                               const std::set<char32_t>* glyphs) {
  // The font the object's icon rules name: the library font's TrueType file.
  const std::optional<fs::path> font = LibraryFontFile(library, displayName);
  if (!font) return {};
  // A null `glyphs` means the whole font; an empty set still goes to the subsetter.
  const std::optional<std::vector<uint8_t>> subset = glyphs ? Subset(*font, *glyphs) : std::nullopt;
  // Named by whether cutting down worked, not by whether it was asked for, so that a font copied
  // whole keeps its own extension.
  const std::string entry = LibraryFontEntry(*font, subset.has_value());
  const std::string fileName = fs::path(entry).filename().string();
  const torrelux::FileStatus status =
      subset ? site.Write(entry, std::string_view(reinterpret_cast<const char*>(subset->data()), subset->size()))
             : site.Copy(font->string(), entry);
  if (!status) throw std::runtime_error(entry + ": " + torrelux::Describe(status));
  // The format hint has to match the bytes just staged, so it hangs on the same `subset` as the
  // entry's name.
  const std::string source = subset ? VersionedUrl("icon-fonts/" + UrlSegment(fileName), *subset) + " format(\"woff2\")"
                                    : "url(\"icon-fonts/" + UrlSegment(fileName) + "\") format(\"truetype\")";
  return FontFaceRule(displayName, source);
}

// Declares TrueType whatever the extension of `fileName`, so it fits a font that was copied whole.
std::string LibraryFontRule(const std::u16string& displayName, const std::string& fileName) {
  return FontFaceRule(displayName, "url(\"icon-fonts/" + UrlSegment(fileName) + "\") format(\"truetype\")");
}

std::vector<fs::path> LibraryFontInputs(const fs::path& library, const std::u16string& displayName) {
  std::vector<fs::path> inputs;
  const std::u16string folder = LibraryFontFolder(torrelux::Utf8ToUtf16((library / "").string()), displayName);
  if (folder.empty()) return inputs;
  for (const torrelux::CFolderEntry& entry : torrelux::ListFolder(torrelux::FileSystemPath(folder))) {
    // Goes by name alone: a folder called "x.ttf" is listed too, and CheckLibraryFontInputs then
    // reports it.
    const std::string extension = LowerExtension(entry.Name());
    if (extension == ".ttf" || extension == ".json" || extension == ".ijmap")
      inputs.push_back(torrelux::FileSystemPath(folder) / entry.Name());
  }
  return inputs;
}

void CheckLibraryFontInputs(const fs::path& library, const std::u16string& displayName) {
  for (const fs::path& file : LibraryFontInputs(library, displayName)) {
    // Fonts have a size limit of their own; both kinds of glyph map share the JSON one.
    const uint64_t limit =
        LowerExtension(file.string()) == ".ttf" ? torrelux::kMaxFontFileBytes : torrelux::kMaxJsonFileBytes;
    if (const torrelux::FileStatus status = torrelux::CheckRegularFile(file.string(), limit); !status)
      throw std::runtime_error(file.string() + ": " + torrelux::Describe(status));
  }
}
