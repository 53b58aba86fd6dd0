// Publishing of the library font that a menu object names through GetFontLibrary, and the
// checks of the library files the module reads.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/safe_files.h"
#include "hosting/staged_files.h"

// The TrueType file of the icon font `displayName` in `library`, found as the module finds it;
// none for Font Awesome (published with its own style sheet) and for a font without one.
std::optional<std::filesystem::path> LibraryFontFile(const std::filesystem::path& library,
                                                     const std::u16string& displayName);

// Stages LibraryFontFile in `site` as icon-fonts/NAME and returns the @font-face rule that declares
// it under the display name, which the object's icon rules use as font-family; empty text, and
// nothing written, when there is no such file. With `glyphs` the font is cut down to them as a
// WOFF2 file; without them, or when the file is no font that can be cut down, its TrueType file
// is copied whole. Throws std::runtime_error naming the written file's path below the site, or
// the font file, when that fails.
std::string PublishLibraryFont(const std::filesystem::path& library, const std::u16string& displayName,
                               CStagedFiles& site, const std::set<char32_t>* glyphs);
// The path below the site of the library font that PublishLibraryFont writes for `font`, cut
// down or whole.
std::string LibraryFontEntry(const std::filesystem::path& font, bool subset);

// The @font-face rule that declares the font file `fileName` of icon-fonts/, beside the page or
// the style sheet that holds the rule, under the display name.
std::string LibraryFontRule(const std::u16string& displayName, const std::string& fileName);

// The entries of the icon font's library folder that the module may read: TrueType files and
// glyph maps ("*.ttf", "*.json", "*.ijmap"); none for a name that is not one plain folder name.
std::vector<std::filesystem::path> LibraryFontInputs(const std::filesystem::path& library,
                                                     const std::u16string& displayName);
// Throws std::runtime_error naming the first of LibraryFontInputs that is not a regular file or
// is larger than such a file may be, so that it is named rather than silently passed over.
void CheckLibraryFontInputs(const std::filesystem::path& library, const std::u16string& displayName);
