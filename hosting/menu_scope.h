// The module's style sheet and hover script confined to one menu's wrapper element, for a menu
// placed into a page that has elements, rules and scripts of its own. The module's texts address
// every .block, .side, .front, .left, .top ... of the page; these forms reach only the menu's.
#pragma once

#include <string>
#include <string_view>

// `css` with every selector that does not already begin at the wrapper (`#` and `wrapperId`)
// written after ":where(#wrapperId) ", inside @media, @supports, @container and @layer blocks
// too; @font-face, @keyframes and the other at-rules stay as they are. :where() adds nothing to a
// selector's specificity, so the rules weigh against each other and against the host's style
// sheet as they did. Comments and strings are kept and never read as rules.
std::string ScopeStyleSheet(std::string_view css, std::string_view wrapperId);

// The script of one menu's file: the module's document-ready script `script`, run once the
// document is ready, with "$" standing for a jQuery whose selections are made inside the element
// `wrapperId` only. It takes the host's jQuery, which the page loads right before the first
// menu's file, and gives the page back the jQuery and "$" it had before (or none), so a page with
// a jQuery of its own keeps it.
std::string MenuScriptFile(std::string_view script, std::string_view wrapperId);
