// Font family names, as the menu's text font and icon font are given to the host. They go into
// style sheets, so a name holding what no family name holds is refused where it is given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why `name` cannot be a font family's name ("holds '{'", "holds a control character"), or
// nullopt when it can: no control character and none of " \ ; { } < >.
std::optional<std::string> FamilyNameFault(std::u16string_view name);
