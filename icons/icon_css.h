// The icon style rules at the end of the style sheet.
#pragma once

#include <string>
#include <vector>

#include "model/host_context.h"
#include "model/menu_settings.h"

// The style rules that size, colour and (for fonts other than Font Awesome) map the published
// icons of `names` to their glyphs; empty text when `names` is empty. `pointSize` is the icon
// size in points, `offset` a gap in pixels to the right (positive) or left of the icon.
std::u16string IconCSS(const CMenuSettings& settings, const CHostContext& host, const std::vector<std::u16string>& names,
                       int pointSize, int offset);
