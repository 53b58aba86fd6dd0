// The names of private clipboard formats: blocks of bytes offered under a format name, so that
// any program registering the same name exchanges them. This is only the registry of names, with
// the standard library; the toolkit's clipboard (controls/clipboard.h) makes its own format from
// a name when a window first needs it, so a process that never opens a window never loads it.
#pragma once

#include <string>
#include <string_view>

#include "torrelux/export.h"

namespace torrelux {

// A registered format; 0 is none.
using ClipboardFormat = unsigned;

// The format of `name`, registered on first use and kept for the life of the process: the
// module and the libraries it loads share this one registry, so each gets the same number.
TORRELUX_FRAMEWORK_API ClipboardFormat RegisterClipboardFormat(std::string_view name);

// The name `format` was registered under; empty for 0 and for numbers never handed out.
TORRELUX_FRAMEWORK_API std::string ClipboardFormatName(ClipboardFormat format);

}  // namespace torrelux
