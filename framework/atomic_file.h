// Replacing a file so that readers and crashes only ever see the old or the new contents.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/safe_files.h"
#include "torrelux/export.h"

namespace torrelux {

// Writes `bytes` as `name` in `folder`: to an unnamed file there, flushed to disk, linked in as
// ".NAME.tmp-PID" and renamed over `name`, then the folder is flushed. The entry `name` is
// replaced, never followed (so hard links to the old file keep its bytes); a folder, a device, a FIFO or a socket named
// `name` is refused before anything is written. On failure the old file is untouched and nothing is left behind.
TORRELUX_FRAMEWORK_API FileStatus WriteFileAtomically(const CFolder& folder, const std::string& name,
                                                      std::span<const uint8_t> bytes);
// The same with the bytes written in pieces as they are made: `bytes` is called with the function
// that writes one piece, and is called once more, to make them again, when the file system keeps
// no unnamed files. Should it throw, the old file is untouched and the exception goes on.
using FileBytesWriter = std::function<void(const std::function<void(std::string_view)>& write)>;
TORRELUX_FRAMEWORK_API FileStatus WriteFileAtomically(const CFolder& folder, const std::string& name,
                                                      const FileBytesWriter& bytes);

// WriteFileAtomically in two steps, for a set of files that take their names together
// (hosting/staged_files.h). The first writes the bytes whole and flushed as ".NAME.tmp-PID"
// beside `name`, after removing the temporary files of `name` that ended processes left, and
// gives that file's name; `name` itself is untouched. The second renames it over `name` and
// flushes the folder; on failure the temporary file is removed.
TORRELUX_FRAMEWORK_API FileStatus WriteTemporaryFile(const CFolder& folder, const std::string& name,
                                                     const FileBytesWriter& bytes, std::string& temporary);
TORRELUX_FRAMEWORK_API FileStatus PutTemporaryInPlace(const CFolder& folder, const std::string& temporary,
                                                      const std::string& name);
// Removes a temporary file that will not be put in place.
TORRELUX_FRAMEWORK_API void RemoveTemporaryFile(const CFolder& folder, const std::string& temporary);
// Whether `name` is `prefix` followed by the id of a process that has ended: what a killed
// writer left behind.
TORRELUX_FRAMEWORK_API bool IsLeftByEndedProcess(std::string_view name, std::string_view prefix);

// Saves the file at `path` as above, beside the file that `path` leads to when it is a
// symbolic link (so the link stays a link). A file without write permission is refused, and
// the temporary files that killed saves of the same file left behind are removed. The file gets
// the permission bits `mode` when given (0600 for a file that is the user's alone); else a
// replaced file keeps its own and a new one gets what the umask leaves of 0666.
TORRELUX_FRAMEWORK_API FileStatus SaveFile(const std::string& path, std::span<const uint8_t> bytes,
                                           std::optional<mode_t> mode = std::nullopt);
inline FileStatus SaveFile(const std::string& path, std::string_view text, std::optional<mode_t> mode = std::nullopt) {
  return SaveFile(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), mode);
}

}  // namespace torrelux
