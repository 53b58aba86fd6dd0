// Text forms the host prints.
#pragma once

#include <string>

#include "torrelux/types.h"

std::string WebColor(COLORREF color);
std::string U8(const std::u16string& text);
