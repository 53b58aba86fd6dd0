#include "host/library_fonts.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <system_error>

#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

bool IsPlainFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool HasTrueTypeExtension(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".ttf";
}

std::optional<fs::path> FirstTrueTypeFile(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code statError;
    if (HasTrueTypeExtension(entry->path()) && entry->is_regular_file(statError)) return entry->path();
  }
  return std::nullopt;
}

// Inside a double-quoted CSS string.
std::string CssString(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%x ", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

// A relative URL path segment: everything but unreserved characters percent-encoded.
std::string UrlSegment(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      out += escape;
    }
  }
  return out;
}

}  // namespace

std::string PublishLibraryFont(const fs::path& library, const std::u16string& displayName, const fs::path& site) {
  const std::string name = torrelux::Utf16ToUtf8(displayName);
  if (name == "Font Awesome" || name == "FontAwesome" || !IsPlainFolderName(name)) return {};
  const std::optional<fs::path> font = FirstTrueTypeFile(library / name);
  if (!font) return {};
  fs::create_directories(site / "icon-fonts");
  const std::string fileName = font->filename().string();
  fs::copy_file(*font, site / "icon-fonts" / fileName, fs::copy_options::overwrite_existing);
  return "@font-face\n{\n   font-family: \"" + CssString(name) + "\";\n   src: url(\"icon-fonts/" +
         UrlSegment(fileName) + "\") format(\"truetype\");\n}\n";
}
