// Starting other programs, and the file a piece of loaded code comes from.
#pragma once

#include <filesystem>
#include <string>

#include "torrelux/export.h"

namespace torrelux {

// Starts the desktop's opener (xdg-open, found through PATH) on `file` and returns without
// waiting for it. The file name is passed as one argument, never through a shell; the opener's
// output is discarded. Returns whether the opener was started.
TORRELUX_FRAMEWORK_API bool OpenWithDefaultApplication(const std::string& file);

// The folder of the running program's file, or empty when the system does not tell it.
TORRELUX_FRAMEWORK_API std::filesystem::path ProgramFolder();

// The file name of the shared object (or program) that holds `code`, a function of it; empty
// when the system does not know it.
TORRELUX_FRAMEWORK_API std::u16string FileOfCode(const void* code);

// The entry point `symbol` of the shared object at `file`, loaded (and from then on kept) for
// it; null when the object cannot be loaded or has no such symbol, with the reason in `reason`.
TORRELUX_FRAMEWORK_API void* LoadEntryPoint(const std::filesystem::path& file, const char* symbol, std::string& reason);

}  // namespace torrelux
