// Reading a site-structure file, the text a host hands to an object's SetSiteStructure.
#pragma once

#include <string>

// The file's UTF-8 text as UTF-16; invalid bytes become U+FFFD. Throws std::runtime_error
// with "PATH: reason" when the file cannot be read or is not UTF-8 text (a zero byte, as in a
// UTF-16 file, would end the text early).
std::u16string ReadSiteFile(const std::string& path);
