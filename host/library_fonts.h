// Publishing of the library font that a menu object names through GetFontLibrary.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/safe_files.h"

// The TrueType file that publishing copies for the icon font `displayName`: the first regular
// "*.ttf" file (directory order) of `library`/`displayName`/. None for an empty name, for Font
// Awesome (published with its own style sheet), for a name that is not one plain folder name,
// and for a folder without a TrueType file.
std::optional<std::filesystem::path> LibraryFontFile(const std::filesystem::path& library,
                                                     const std::u16string& displayName);

// Copies LibraryFontFile into `site`/icon-fonts/ and returns the @font-face rule that declares
// it under the display name, which the object's icon rules use as font-family; empty text, and
// nothing copied, when there is no such file. Throws std::runtime_error naming the copy's path
// below the site when the copy fails.
std::string PublishLibraryFont(const std::filesystem::path& library, const std::u16string& displayName,
                               const torrelux::CFolder& site);

// The files of the icon font's library folder that the module reads, its TrueType files and
// glyph maps ("*.ttf", "*.json", "*.ijmap"); none for a name LibraryFontFile gives none for.
std::vector<std::filesystem::path> LibraryFontInputs(const std::filesystem::path& library,
                                                     const std::u16string& displayName);
// Throws std::runtime_error naming the first of LibraryFontInputs that is not a regular file or
// is larger than such a file may be, so that it is named rather than silently left out.
void CheckLibraryFontInputs(const std::filesystem::path& library, const std::u16string& displayName);
