// The General page's Icon Font list: the built-in font and the fonts of the icon-font library.
#pragma once

#include <string>
#include <vector>

// "Font Awesome", then one entry per sub-folder of `libraryFolder` in the order the file system
// lists them: the folder's name up to its last '.', skipped when that is empty or begins with
// "_". Only "Font Awesome" when the folder is empty text or cannot be listed.
std::vector<std::u16string> IconFontChoices(const std::u16string& libraryFolder);

// The entry to select for the stored icon font: the one equal to it ignoring case; failing that
// the first entry when a library is set, or none (-1) when it is not.
int IconFontSelection(const std::vector<std::u16string>& choices, const std::u16string& iconFont, bool hasLibrary);
