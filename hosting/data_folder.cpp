/*
 * Locates the module, data and font folders from the running program's place, so a build tree and
 * an installed tree both work without settings. A folder beside the program wins over the
 * installed one, and TORRELUX_DATA_DIR overrides both for the data. SetFontFolders passes the
 * results on to the object as UTF-16.
 */
#include "hosting/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "framework/files.h"
#include "framework/program.h"
#include "torrelux/text.h"

#ifndef TORRELUX_PKGLIBDIR_FROM_BINDIR
#error "the build names the installed module folder relative to the programs' folder"
#endif
#ifndef TORRELUX_DATADIR_FROM_BINDIR
#error "the build names the installed data folder relative to the programs' folder"
#endif

namespace {

std::filesystem::path ProgramFolderOrHere() {
  const std::filesystem::path folder = torrelux::ProgramFolder();
  // With no known program folder, the lookups start from the current directory.
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::filesystem::path ModuleFolder() {
  const std::filesystem::path program = ProgramFolderOrHere();
  if (torrelux::PathExists(program / "torrelux.cvx64")) return program;
  // Folds ".." by text alone, without asking the disk: /usr/bin with ../lib/x becomes /usr/lib/x.
  return (program / TORRELUX_PKGLIBDIR_FROM_BINDIR).lexically_normal();
}

std::filesystem::path DataFolder() {
  // An empty variable counts as unset; a set one is taken without checking that the folder exists.
  if (const char* env = std::getenv("TORRELUX_DATA_DIR"); env && *env) return env;
  const std::filesystem::path program = ProgramFolderOrHere();
  if (std::filesystem::path beside = program / "share" / "torrelux"; torrelux::PathExists(beside)) return beside;
  return (program / TORRELUX_DATADIR_FROM_BINDIR).lexically_normal();
}

// Appending an empty name adds the closing slash: /d gives /d/icon-fonts/.
std::string IconFontLibraryFolder(const std::filesystem::path& data) { return (data / "icon-fonts" / "").string(); }

std::string FontAwesomeFolder(const std::filesystem::path& data) {
  return (data / "font-awesome" / "fonts" / "").string();
}

std::string SetFontFolders(IExtensionObject& object, const std::filesystem::path& data,
                           const std::string& fontLibrary) {
  // The extension appends names to the folders directly, so they end with "/".
  const std::string libraryFolder =
      fontLibrary.empty() ? IconFontLibraryFolder(data) : (std::filesystem::path(fontLibrary) / "").string();
  // These strings end with this function, and the pointers passed below end with them.
  const std::u16string library = torrelux::Utf8ToUtf16(libraryFolder);
  const std::u16string fontAwesome = torrelux::Utf8ToUtf16(FontAwesomeFolder(data));
  object.SetFontLibraryFolder(library.c_str(), fontAwesome.c_str());
  return libraryFolder;
}
