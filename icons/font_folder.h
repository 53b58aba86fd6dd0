// File look-ups in the icon-font folders.
#pragma once

#include <string>
#include <string_view>

// The folder of a library font: `library` + `displayName` + "/". Empty when there is no library
// yet (no lookups relative to the working directory) or the display name is not one plain folder
// name (empty, ".", "..", or holding "/", "\" or NUL), so that a name read from a project can
// never lead outside the library.
std::u16string LibraryFontFolder(const std::u16string& library, const std::u16string& displayName);

struct CFolderMatch {
  // Some entry of the folder (a file or not) has the extension.
  bool anyMatch = false;
  // Full path of the first regular file with the extension in directory order, or empty.
  std::u16string firstFile;
};

// Entries of `folder` (which ends with "/") whose names end with `extension` (".ttf"), compared
// ignoring case. Directories and other non-regular entries are never returned: opening a
// device or a pipe could block. A folder that cannot be read matches nothing.
CFolderMatch MatchFiles(const std::u16string& folder, std::u16string_view extension);

// The family name that FreeType reads from a font file, or empty text.
std::u16string ReadFontFamilyName(const std::u16string& path);
