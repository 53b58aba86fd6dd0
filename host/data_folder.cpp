/*
 * Locates the data folder, and the font folders inside it, from an environment variable or the
 * executable's own place.
 */
#include "host/data_folder.h"

#include <cstdlib>
#include <system_error>

// An empty variable counts as unset. An executable /opt/app/torrelux gives
// /opt/app/share/torrelux; if the link cannot be read, the path starts at the current folder.
std::filesystem::path DataFolder() {
  if (const char* env = std::getenv("TORRELUX_DATA_DIR"); env && *env) return env;
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : self.parent_path()) / "share" / "torrelux";
}

// The empty last part makes the path end in a separator.
std::string IconFontLibraryFolder(const std::filesystem::path& data) { return (data / "icon-fonts" / "").string(); }

std::string FontAwesomeFolder(const std::filesystem::path& data) { return (data / "font-awesome" / "fonts" / "").string(); }
