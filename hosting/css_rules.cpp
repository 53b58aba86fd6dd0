/*
 * Scans style sheets by hand, without building a full parse. TopLevelRules and ContentCodePoints
 * both step with SkipToken, so braces, semicolons and quotes inside a string do not count as
 * structure. The rules and trimmed texts are views into the caller's style sheet, which must
 * outlive them; the code points are collected by value.
 */
#include "hosting/css_rules.h"

#include <cctype>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The offset just past the comment, string or single character at `at`.
size_t SkipToken(std::string_view css, size_t at) {
  // A comment that is never closed runs to the end of the text.
  if (css.compare(at, 2, "/*") == 0) {
    const size_t end = css.find("*/", at + 2);
    return end == std::string_view::npos ? css.size() : end + 2;
  }
  const char quote = css[at];
  if (quote != '"' && quote != '\'') return at + 1;
  for (size_t i = at + 1; i < css.size(); ++i) {
    // The escaped character is passed over, so \" does not end the string.
    if (css[i] == '\\') {
      ++i;
    } else if (css[i] == quote || css[i] == '\n') {
      // A line break ends a string that lacks its closing quote, so one bad string does not
      // swallow the rest of the sheet.
      return i + 1;
    }
  }
  return css.size();
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one UTF-8 sequence at `at`, moving past it; U+FFFD for a broken one.
char32_t NextUtf8(std::string_view text, size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at++]);
  if (byte < 0x80) return byte;
  const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  // A stray continuation byte or a sequence cut off by the end uses up one byte only, so the
  // caller still moves on.
  if (extra < 0 || at + extra > text.size()) return 0xFFFD;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes. EF 80 95 gives F, then 3C0, then U+F015.
  char32_t c = byte & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return c;
}

// The characters of the string whose opening quote is at `at`, CSS escapes read.
void StringCodePoints(std::string_view css, size_t at, std::set<char32_t>& out) {
  const char quote = css[at];
  for (size_t i = at + 1; i < css.size() && css[i] != quote && css[i] != '\n';) {
    if (css[i] != '\\') {
      out.insert(NextUtf8(css, i));
      continue;
    }
    ++i;
    char32_t value = 0;
    int digits = 0;
    // At most six hex digits belong to an escape, so a seventh is read as an ordinary character.
    for (; digits < 6 && i < css.size() && HexValue(css[i]) >= 0; ++digits, ++i) value = value * 16 + HexValue(css[i]);
    if (digits > 0) {
      if (i < css.size() && kBlanks.find(css[i]) != std::string_view::npos) ++i;  // the blank that ends an escape
      // Zero, surrogates and values past U+10FFFF are no characters and become U+FFFD.
      out.insert(value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? 0xFFFD : value);
    } else if (i < css.size() && css[i] != '\n') {
      out.insert(NextUtf8(css, i));
    }
  }
}

}  // namespace

std::vector<CssRule> TopLevelRules(std::string_view css) {
  std::vector<CssRule> rules;
  size_t start = 0;
  int depth = 0;
  size_t open = 0;
  for (size_t at = 0; at < css.size();) {
    const char c = css[at];
    if (c == '{') {
      // Only the outermost brace is noted; it is where the selectors end. Nested blocks just
      // change the depth.
      if (depth++ == 0) open = at;
    } else if (c == '}' && depth > 0 && --depth == 0) {
      std::string_view text = Trimmed(css.substr(start, at + 1 - start));
      // A comment before the rule is not part of it.
      while (text.starts_with("/*")) {
        const size_t end = text.find("*/");
        text = Trimmed(text.substr(end + 2));
      }
      // `text` still points into `css`, so the pointer difference is the rule's offset once
      // leading comments are gone.
      const size_t textStart = static_cast<size_t>(text.data() - css.data());
      rules.push_back({Trimmed(css.substr(textStart, open - textStart)), text});
      start = at + 1;
    }
    at = SkipToken(css, at);
  }
  return rules;
}

bool HasSelector(std::string_view selectors, std::string_view selector) {
  for (size_t start = 0;;) {
    const size_t comma = selectors.find(',', start);
    // Whole items are compared: ".a, .b" holds ".b", but ".b:hover" does not. For the last item
    // the length runs past the end and substr cuts it.
    if (Trimmed(selectors.substr(start, comma - start)) == selector) return true;
    if (comma == std::string_view::npos) return false;
    start = comma + 1;
  }
}

std::set<char32_t> ContentCodePoints(std::string_view css) {
  std::set<char32_t> codePoints;
  constexpr std::string_view kContent = "content";
  for (size_t at = css.find(kContent); at != std::string_view::npos; at = css.find(kContent, at + 1)) {
    // A declaration's name: not part of a longer name.
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(css[at - 1])) || css[at - 1] == '-')) continue;
    size_t i = css.find_first_not_of(kBlanks, at + kContent.size());
    // The colon test turns away longer names that begin the same way, such as content-visibility.
    if (i == std::string_view::npos || css[i] != ':') continue;
    for (++i; i < css.size() && css[i] != ';' && css[i] != '}';) {
      if (css[i] == '"' || css[i] == '\'') {
        StringCodePoints(css, i, codePoints);
        // Jumps past the closing quote, so a ";" or "}" in the string does not end the
        // declaration. A value may hold several strings.
        i = SkipToken(css, i);
      } else {
        ++i;
      }
    }
  }
  return codePoints;
}
