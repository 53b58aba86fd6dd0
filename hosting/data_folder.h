// The host's data folder: the files it puts into published sites (jQuery, Font Awesome) and the
// icon-font library.
#pragma once

#include <filesystem>
#include <string>

#include "torrelux/extension.h"

// The folder of the module and the parts it and the window load (the editor part, the live
// page's view, the help document): the running program's own folder when the module is there, as
// in the build tree, else the installed module folder, found relative to the program.
std::filesystem::path ModuleFolder();
// $TORRELUX_DATA_DIR when set, else share/torrelux beside the running program when it is there,
// as in the build tree, else the installed data folder, found relative to the program.
std::filesystem::path DataFolder();
// The icon-font library folder handed to SetFontLibraryFolder, ending with "/".
std::string IconFontLibraryFolder(const std::filesystem::path& data);
// The Font Awesome fonts folder handed to SetFontLibraryFolder, ending with "/".
std::string FontAwesomeFolder(const std::filesystem::path& data);
// Hands the object its icon-font folders: `fontLibrary`, or the data folder's own library when
// it is empty, and the data folder's Font Awesome folder. Returns the library folder handed over.
std::string SetFontFolders(IExtensionObject& object, const std::filesystem::path& data, const std::string& fontLibrary);
