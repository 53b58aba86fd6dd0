// Glyph maps that library fonts bring as files in their library folder.
#pragma once

#include <string>
#include <vector>

// The map file of a library font folder: the first regular "*.json" file; only when no entry at
// all matches "*.json", the first regular "*.ijmap" file. Empty when there is none.
std::u16string FindGlyphMapFile(const std::u16string& fontFolder);

// Appends one "name|code" entry per member of each icon in the map file at `path`: for every
// member "icons" (any case) of the top level, for every icon key under it, for every member
// of that icon, its text, "|" and the icon's key. A file that cannot be read or tokenized adds
// nothing.
void AppendGlyphMapFile(const std::u16string& path, std::vector<std::u16string>& map);
