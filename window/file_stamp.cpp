/*
 * Takes the stamp in three separate lookups and answers the default one, with `exists` false, as
 * soon as one fails, so a half-filled stamp is never returned.
 */
#include "window/file_stamp.h"

#include <filesystem>

CFileStamp StampOf(const std::string& path) {
  CFileStamp stamp;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || !torrelux::IdentifyFile(path, stamp.id)) return {};
  const auto modified = std::filesystem::last_write_time(path, error);
  if (error) return {};
  stamp.exists = true;
  stamp.size = size;
  stamp.modified = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count();
  return stamp;
}
