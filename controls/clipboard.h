// The system clipboard with private formats (framework/clipboard_formats.h names them), through
// the toolkit. Every call needs the GUI application object; without one the clipboard is out of
// reach and the calls do nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/clipboard_formats.h"

namespace torrelux {

// Registers `name` and makes the toolkit's format for it now. On GTK that interns the name as
// an atom, which needs no display, so it may run while a library is loaded.
ClipboardFormat PrepareClipboardFormat(std::string_view name);

// Replaces the clipboard's contents with `bytes` in `format`; whether the clipboard took them.
bool SetClipboardBytes(ClipboardFormat format, std::span<const uint8_t> bytes);

// Whether the clipboard offers data in `format`.
bool ClipboardOffers(ClipboardFormat format);

// The clipboard's block in `format`; nothing when it offers none, it cannot be read, or it is
// larger than `maxBytes`.
std::optional<std::vector<uint8_t>> ClipboardBytes(ClipboardFormat format, size_t maxBytes);

}  // namespace torrelux
