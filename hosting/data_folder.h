// The host's data folder: the files it puts into published sites (jQuery, Font Awesome) and the
// icon-font library.
#pragma once

#include <filesystem>
#include <string>

#include "torrelux/extension.h"

// $TORRELUX_DATA_DIR when set, else share/torrelux beside the running program.
std::filesystem::path DataFolder();
// The icon-font library folder handed to SetFontLibraryFolder, ending with "/".
std::string IconFontLibraryFolder(const std::filesystem::path& data);
// The Font Awesome fonts folder handed to SetFontLibraryFolder, ending with "/".
std::string FontAwesomeFolder(const std::filesystem::path& data);
// Hands the object its icon-font folders: `fontLibrary`, or the data folder's own library when
// it is empty, and the data folder's Font Awesome folder. Returns the library folder handed over.
std::string SetFontFolders(IExtensionObject& object, const std::filesystem::path& data, const std::string& fontLibrary);
