// The published page's parts that a menu object makes: its markup, its style sheet and its
// document-ready script, each a function of the stored settings and what the host gave.
#pragma once

#include <string>

#include "framework/init_gdiplus.h"
#include "model/host_context.h"
#include "model/menu_settings.h"

// The markup: one block per top-level item, each with the six faces of a box; the front face
// carries the link (its published form), the icon and the label. Inline SVG icons are drawn with
// the outline engine of `engine`. The entries of the host's publish folders are lower-cased.
std::u16string MenuHtml(const CMenuSettings& settings, CHostContext& host, CInitGDIPlus& engine);

// The style sheet that makes the markup a tower of 3D blocks, ending with the icon rules.
std::u16string MenuCSS(const CMenuSettings& settings, const CHostContext& host);

// The CSS timing function of an easing number (0 to 14), or empty text.
std::u16string EasingFunction(int easing);

// The document-ready script: every block gets its distance from the block under the pointer in
// data-transform, which the style sheet's turn rules read.
std::u16string DocumentReadyScript();
