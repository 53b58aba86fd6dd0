// Reading the few things the host needs from a style sheet it publishes: its top-level rules,
// and the characters its "content" strings draw.
#pragma once

#include <set>
#include <string_view>
#include <vector>

struct CssRule {
  std::string_view selectors;  // as written, blanks around it removed; "@font-face" for an at-rule
  std::string_view text;       // the whole rule, selectors to closing brace
};

// The top-level rules of `css` in order; comments are skipped, and an at-rule with a block
// (@media, @keyframes) is one rule. A rule without its closing brace ends the list.
std::vector<CssRule> TopLevelRules(std::string_view css);

// Whether the comma-separated list `selectors` holds `selector` as one of its items.
bool HasSelector(std::string_view selectors, std::string_view selector);

// The code points of the characters in the quoted strings of `css`'s "content" declarations,
// with CSS escapes read as a browser reads them ("\f015" is U+F015).
std::set<char32_t> ContentCodePoints(std::string_view css);
