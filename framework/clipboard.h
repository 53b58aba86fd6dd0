// The system clipboard with private formats: blocks of bytes offered under a format name, so
// that any program registering the same name exchanges them. Every call needs the GUI
// application object; without one the clipboard is out of reach and the calls do nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "torrelux/export.h"

namespace torrelux {

// A registered format; 0 is none.
using ClipboardFormat = unsigned;

// The format of `name`, registered on first use and kept for the life of the process. Needs no
// display, so it may run while a library is loaded.
TORRELUX_FRAMEWORK_API ClipboardFormat RegisterClipboardFormat(std::string_view name);

// Replaces the clipboard's contents with `bytes` in `format`; whether the clipboard took them.
TORRELUX_FRAMEWORK_API bool SetClipboardBytes(ClipboardFormat format, std::span<const uint8_t> bytes);

// Whether the clipboard offers data in `format`.
TORRELUX_FRAMEWORK_API bool ClipboardOffers(ClipboardFormat format);

// The clipboard's block in `format`; nothing when it offers none, it cannot be read, or it is
// larger than `maxBytes`.
TORRELUX_FRAMEWORK_API std::optional<std::vector<uint8_t>> ClipboardBytes(ClipboardFormat format, size_t maxBytes);

}  // namespace torrelux
