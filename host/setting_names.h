// The names by which the command line spells the settings that the object stores as numbers:
// the style, the alignment and the easing (the Style page's captions, in their stored order).
#pragma once

#include <span>
#include <string>

std::span<const char* const> FontStyleNames();
std::span<const char* const> AlignmentNames();
std::span<const char* const> EasingNames();

// The name of a stored value, or its number when no name has that value.
std::string NameOf(int value, std::span<const char* const> names);
// The stored value of `text`: one of `names` (ignoring letter case) or, when `numbers` is set,
// its number; else a UsageError naming `option` and the choices.
int ValueOf(const std::string& option, const std::string& text, std::span<const char* const> names,
            bool numbers = false);
