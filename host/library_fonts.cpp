#include "host/library_fonts.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

bool IsPlainFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string LowerExtension(const fs::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::optional<fs::path> FirstTrueTypeFile(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code statError;
    if (LowerExtension(entry->path()) == ".ttf" && entry->is_regular_file(statError)) return entry->path();
  }
  return std::nullopt;
}

// The folder of a library font that publishing takes fonts from, or none.
std::optional<fs::path> FontFolder(const fs::path& library, const std::u16string& displayName) {
  const std::string name = torrelux::Utf16ToUtf8(displayName);
  if (name == "Font Awesome" || name == "FontAwesome" || !IsPlainFolderName(name)) return std::nullopt;
  return library / name;
}

// Inside a double-quoted CSS string in a style element: "<" is escaped too, so that no name
// can end the element.
std::string CssString(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) < 0x20 || c == '<') {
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

std::optional<fs::path> LibraryFontFile(const fs::path& library, const std::u16string& displayName) {
  const std::optional<fs::path> folder = FontFolder(library, displayName);
  return folder ? FirstTrueTypeFile(*folder) : std::nullopt;
}

std::string PublishLibraryFont(const fs::path& library, const std::u16string& displayName,
                               const torrelux::CFolder& site) {
  const std::optional<fs::path> font = LibraryFontFile(library, displayName);
  if (!font) return {};
  const std::string fileName = font->filename().string();
  torrelux::CFolder fonts;
  torrelux::FileStatus status = site.OpenFolder("icon-fonts", true, fonts);
  if (status) status = fonts.CopyFile(font->string(), fileName);
  if (!status) throw std::runtime_error("icon-fonts/" + fileName + ": " + torrelux::Describe(status));
  return "@font-face\n{\n   font-family: \"" + CssString(torrelux::Utf16ToUtf8(displayName)) +
         "\";\n   src: url(\"icon-fonts/" + UrlSegment(fileName) + "\") format(\"truetype\");\n}\n";
}

std::vector<fs::path> LibraryFontInputs(const fs::path& library, const std::u16string& displayName) {
  std::vector<fs::path> inputs;
  const std::optional<fs::path> folder = FontFolder(library, displayName);
  if (!folder) return inputs;
  std::error_code error;
  for (fs::directory_iterator entry(*folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string extension = LowerExtension(entry->path());
    if (extension == ".ttf" || extension == ".json" || extension == ".ijmap") inputs.push_back(entry->path());
  }
  return inputs;
}

void CheckLibraryFontInputs(const fs::path& library, const std::u16string& displayName) {
  for (const fs::path& file : LibraryFontInputs(library, displayName)) {
    const uint64_t limit = LowerExtension(file) == ".ttf" ? torrelux::kMaxFontFileBytes : torrelux::kMaxJsonFileBytes;
    if (const torrelux::FileStatus status = torrelux::CheckRegularFile(file.string(), limit); !status)
      throw std::runtime_error(file.string() + ": " + torrelux::Describe(status));
  }
}
