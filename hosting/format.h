// Text forms the host prints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "torrelux/types.h"

std::string WebColor(COLORREF color);
// "#RRGGBB" or "#RGB" (each digit doubled), hexadecimal digits in either case; else nothing.
std::optional<COLORREF> ParseWebColor(std::string_view text);
std::string U8(const std::u16string& text);
