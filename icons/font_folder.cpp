/*
 * Locates an icon font's folder and files in a library and reads the family name out of a font
 * file with FreeType. Failures handled here give empty results instead of exceptions, so callers
 * test for emptiness.
 */
#include "icons/font_folder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

#include "framework/files.h"
#include "framework/safe_files.h"
#include "torrelux/text.h"

std::u16string LibraryFontFolder(const std::u16string& library, const std::u16string& displayName) {
  if (library.empty() || displayName.empty() || displayName == u"." || displayName == u"..") return {};
  // The explicit length 3 keeps the zero character in the set; a plain literal would end before
  // it.
  if (displayName.find_first_of(std::u16string_view(u"/\\\0", 3)) != std::u16string::npos) return {};
  // Joined without a separator, so `library` must already end in one.
  return library + displayName + u"/";
}

CFolderMatch MatchFiles(const std::u16string& folder, std::u16string_view extension) {
  CFolderMatch match;
  for (const torrelux::CFolderEntry& entry : torrelux::ListFolder(torrelux::FileSystemPath(folder))) {
    const std::u16string name = torrelux::Utf8ToUtf16(entry.Name());
    if (name.size() < extension.size() ||
        !torrelux::EqualsNoCase(std::u16string_view(name).substr(name.size() - extension.size()), extension))
      continue;
    // Set before the file type is tested: a folder with a matching name leaves anyMatch true and
    // firstFile empty.
    match.anyMatch = true;
    if (!entry.IsRegularFile()) continue;
    match.firstFile = folder + name;
    break;
  }
  return match;
}

std::u16string ReadFontFamilyName(const std::u16string& path) {
  const std::string file = torrelux::Utf16ToUtf8(path);
  if (!torrelux::CheckRegularFile(file, torrelux::kMaxFontFileBytes)) return {};
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return {};
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return {};
  // Declared after libraryOwner so that the face is released first; FT_Done_FreeType destroys the
  // library's remaining faces.
  std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> faceOwner(face, FT_Done_Face);
  return face->family_name ? torrelux::Utf8ToUtf16(face->family_name) : std::u16string();
}
