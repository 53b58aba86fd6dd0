// The most that one menu holds, the same whichever way it comes in (a project's record, a menu
// file, the command line, the item dialog), so that whatever the host writes it reads back. No
// real menu comes near them; they keep the memory and the time a menu takes in proportion.
#pragma once

#include <cstddef>

// The longest text of a menu (label, link, font name, ...), in UTF-16 code units.
constexpr size_t kMaxMenuText = 65536;
// The most items of a menu, at all levels together.
constexpr size_t kMaxMenuItems = 100000;
