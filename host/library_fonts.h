// Publishing of the library font that a menu object names through GetFontLibrary.
#pragma once

#include <filesystem>
#include <string>

// Copies the first TrueType file (directory order, a regular file) of `library`/`displayName`/
// into `site`/icon-fonts/ and returns the @font-face rule that declares it under the display
// name, which the object's icon rules use as font-family. Returns empty text and copies
// nothing for an empty name, for Font Awesome (published with its own style sheet), for a name
// that is not one plain folder name, and for a folder without a TrueType file. Throws
// std::filesystem::filesystem_error when the copy fails.
std::string PublishLibraryFont(const std::filesystem::path& library, const std::u16string& displayName,
                               const std::filesystem::path& site);
