// Responsive breakpoints: the font size is the one setting kept per breakpoint, as
// m_BreakpointData entries from the breakpoint's number to "size" (further "|" fields are kept
// as they are and not read).
#pragma once

#include "model/menu_settings.h"

// The breakpoint a host starts with, and the one whose size editing records.
inline constexpr int kDefaultBreakpoint = -1;

// Makes the font size stored for `breakpoint` the current one; without an entry for it the
// size stays.
void LoadBreakpointData(CMenuSettings& settings, int breakpoint);
// Records the current font size as the size of `breakpoint`.
void StoreBreakpointData(CMenuSettings& settings, int breakpoint);
