/*
 * Confines a style sheet and a hover script to one menu's wrapper element by rewriting their text.
 * CScoper walks the sheet rule by rule: Rules finds a prelude and its block, calls itself on the
 * content of grouping at-rules, and sends the preludes of style rules through Selectors to
 * Selector, which writes the prefix. The scanning functions step over comments and strings, so
 * that a brace or comma inside them is not taken for syntax. Output is appended to one string in
 * source order.
 */
#include "hosting/menu_scope.h"

#include <algorithm>
#include <array>

namespace {

bool IsCssSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// A backslash starts an escape that continues the name, and bytes from 0x80 on belong to UTF-8
// characters, which CSS allows in names.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80 || c == '\\';
}

// The offset just after the comment or string that starts at `at`, or `at` when none does.
size_t SkipCommentOrString(std::string_view css, size_t at) {
  if (css.substr(at, 2) == "/*") {
    const size_t end = css.find("*/", at + 2);
    return end == std::string_view::npos ? css.size() : end + 2;
  }
  // A backslash takes the next character with it, so an escaped quote does not end the string. A
  // bare line break does end it, which keeps an unclosed quote from swallowing the rest of the
  // sheet.
  if (css[at] == '"' || css[at] == '\'') {
    for (size_t i = at + 1; i < css.size(); ++i) {
      if (css[i] == '\\')
        ++i;
      else if (css[i] == css[at] || css[i] == '\n')
        return i + 1;
    }
    return css.size();
  }
  return at;
}

// The offset of the first of `stops` at the top level from `from` on (outside comments,
// strings, brackets and parentheses), or the text's end.
size_t FindTopLevel(std::string_view css, size_t from, std::string_view stops) {
  // Never drops below zero, so a stray ")" cannot hide the stops that follow it.
  int depth = 0;
  for (size_t i = from; i < css.size();) {
    if (const size_t skipped = SkipCommentOrString(css, i); skipped != i) {
      i = skipped;
      continue;
    }
    const char c = css[i];
    if (depth == 0 && stops.find(c) != std::string_view::npos) return i;
    if (c == '(' || c == '[')
      ++depth;
    else if ((c == ')' || c == ']') && depth > 0)
      --depth;
    ++i;
  }
  return css.size();
}

// The offset just after the "}" that closes the block whose "{" is at `open`.
size_t BlockEnd(std::string_view css, size_t open) {
  // Becomes 1 at the opening brace itself, so the first return to zero is the matching "}". A
  // block that is never closed runs to the end of the text.
  int depth = 0;
  for (size_t i = open; i < css.size();) {
    if (const size_t skipped = SkipCommentOrString(css, i); skipped != i) {
      i = skipped;
      continue;
    }
    if (css[i] == '{')
      ++depth;
    else if (css[i] == '}' && --depth == 0)
      return i + 1;
    ++i;
  }
  return css.size();
}

class CScoper {
 public:
  explicit CScoper(std::string_view wrapperId)
      : m_anchor("#" + std::string(wrapperId)), m_prefix(":where(" + m_anchor + ") ") {}

  void Rules(std::string_view css, std::string& out) const {
    size_t i = 0;
    while (i < css.size()) {
      const size_t preludeEnd = FindTopLevel(css, i, "{;}");
      // What is left has no block and no ";", such as trailing blanks or a comment, and is copied
      // unchanged.
      if (preludeEnd == css.size()) {
        out.append(css.substr(i));
        return;
      }
      const std::string_view prelude = css.substr(i, preludeEnd - i);
      if (css[preludeEnd] != '{') {  // an at-rule without a block, or a stray "}"
        out.append(css.substr(i, preludeEnd + 1 - i));
        i = preludeEnd + 1;
        continue;
      }
      const size_t end = BlockEnd(css, preludeEnd);
      const std::string_view block = css.substr(preludeEnd, end - preludeEnd);
      const std::string keyword = AtKeyword(prelude);
      // The block of a style rule is copied whole; only its prelude holds selectors to prefix.
      if (keyword.empty()) {
        Selectors(prelude, out);
        out.append(block);
      } else if (HoldsRules(keyword)) {
        out.append(prelude);
        out += '{';
        // The outer braces are taken off before the recursion and put back after it. An unclosed
        // block loses just its "{" there and gets no "}" that the source lacks.
        const bool closed = block.size() >= 2 && block.back() == '}';
        Rules(block.substr(1, block.size() - (closed ? 2 : 1)), out);
        if (closed) out += '}';
      } else {
        out.append(prelude);
        out.append(block);
      }
      i = end;
    }
  }

 private:
  // The at-rule's name in lower case ("media"), or empty for a style rule.
  static std::string AtKeyword(std::string_view prelude) {
    size_t i = 0;
    while (i < prelude.size()) {
      if (const size_t skipped = SkipCommentOrString(prelude, i); skipped != i && prelude[i] == '/') {
        i = skipped;
      } else if (IsCssSpace(prelude[i])) {
        ++i;
      } else {
        break;
      }
    }
    if (i >= prelude.size() || prelude[i] != '@') return {};
    std::string keyword;
    for (++i; i < prelude.size() && IsNameChar(prelude[i]); ++i)
      keyword += static_cast<char>(prelude[i] >= 'A' && prelude[i] <= 'Z' ? prelude[i] - 'A' + 'a' : prelude[i]);
    return keyword;
  }
  // At-rules whose blocks hold ordinary style rules. Others must not get here: the steps of
  // @keyframes, such as "from" or "50%", would be broken by a prefix.
  static bool HoldsRules(std::string_view keyword) {
    static constexpr std::array<std::string_view, 5> kGrouping = {"media", "supports", "container", "layer",
                                                                  "document"};
    return std::find(kGrouping.begin(), kGrouping.end(), keyword) != kGrouping.end();
  }

  // Splits at top-level commas only: ".a, .b:is(.c, .d)" is two selectors, and the comma inside
  // the parentheses stays.
  void Selectors(std::string_view list, std::string& out) const {
    for (size_t i = 0;;) {
      const size_t comma = FindTopLevel(list, i, ",");
      Selector(list.substr(i, comma - i), out);
      if (comma == list.size()) return;
      out += ',';
      i = comma + 1;
    }
  }
  void Selector(std::string_view selector, std::string& out) const {
    size_t start = 0;
    // Leading blanks and comments stay before the prefix.
    while (start < selector.size()) {
      if (IsCssSpace(selector[start])) {
        ++start;
      } else if (const size_t skipped = SkipCommentOrString(selector, start);
                 skipped != start && selector[start] == '/') {
        start = skipped;
      } else {
        break;
      }
    }
    out.append(selector.substr(0, start));
    const std::string_view rest = selector.substr(start);
    // The character after the id must end the name: with the wrapper "menu1", "#menu1 .side" is
    // left alone, while "#menu10 .side" gets the prefix.
    const bool anchored =
        rest.starts_with(m_anchor) && (rest.size() == m_anchor.size() || !IsNameChar(rest[m_anchor.size()]));
    if (!rest.empty() && !anchored) out += m_prefix;
    out.append(rest);
  }

  // Must stay declared before m_prefix, whose initializer reads it.
  std::string m_anchor;
  std::string m_prefix;
};

}  // namespace

std::string ScopeStyleSheet(std::string_view css, std::string_view wrapperId) {
  std::string scoped;
  scoped.reserve(css.size() + css.size() / 4);
  CScoper(wrapperId).Rules(css, scoped);
  return scoped;
}

// The first menu's file stores the host's jQuery in window.torreluxJQuery and later files reuse
// it. Calling noConflict again would act on the page's own jQuery, or on none.
std::string MenuScriptFile(std::string_view script, std::string_view wrapperId) {
  std::string file =
      "// One menu of the page: its hover script, with its selections made inside the menu only.\n"
      "(function () {\n"
      "  // The host's jQuery was loaded right before the first menu's file; the page gets its own\n"
      "  // jQuery (or none) back.\n"
      "  var jQuery = window.torreluxJQuery || (window.torreluxJQuery = window.jQuery.noConflict(true));\n"
      "  var menu = document.getElementById('";
  file.append(wrapperId);
  // Without the wrapper element the file stops here, but the page's jQuery has already been given
  // back. Only string selectors are searched inside the menu; elements and other values are passed
  // on as they are.
  file +=
      "');\n"
      "  if (!menu) return;\n"
      "  var $ = function (selector) {\n"
      "    return typeof selector === 'string' ? jQuery(selector, menu) : jQuery(selector);\n"
      "  };\n"
      "  jQuery(function ()\n"
      "  {\n";
  file.append(script);
  file +=
      "  });\n"
      "})();\n";
  return file;
}
