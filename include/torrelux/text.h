// UTF-16 text helpers. Text is std::u16string throughout; conversions to and from UTF-8 are
// for files and the terminal only.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "torrelux/export.h"

namespace torrelux {

// The UTF-16 surrogates: a high one (U+D800 to U+DBFF) followed by a low one (U+DC00 to U+DFFF)
// stands for one code point above U+FFFF.
constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
// The code point of a surrogate pair.
constexpr char32_t CombineSurrogates(char16_t high, char16_t low) {
  return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
}
// Whether `text` starts with a surrogate pair.
constexpr bool StartsWithSurrogatePair(std::u16string_view text) {
  return text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
}
// Appends a code point (at most U+10FFFF): one code unit, or its surrogate pair above U+FFFF.
inline void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
  } else {
    codePoint -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
  }
}

// The value of a hexadecimal digit (either case), or -1.
constexpr int HexDigitValue(char32_t c) {
  if (c >= u'0' && c <= u'9') return static_cast<int>(c - u'0');
  if (c >= u'a' && c <= u'f') return static_cast<int>(c - u'a' + 10);
  if (c >= u'A' && c <= u'F') return static_cast<int>(c - u'A' + 10);
  return -1;
}

// What NextUtf8 gives for a byte that starts no valid sequence.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;
// The code point of the UTF-8 sequence at `i` (below the end of `utf8`), moving `i` past it. An
// invalid or truncated sequence, an overlong form, a surrogate or a value above U+10FFFF gives
// kInvalidUtf8 and moves `i` by one byte.
TORRELUX_FRAMEWORK_API char32_t NextUtf8(std::string_view utf8, size_t& i);

// UTF-8 to UTF-16. Invalid or truncated sequences become U+FFFD, one per bad byte.
TORRELUX_FRAMEWORK_API std::u16string Utf8ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
TORRELUX_FRAMEWORK_API std::string Utf16ToUtf8(std::u16string_view utf16);
// A text that UTF-8 writing puts in place of another: every `from` in the UTF-16 text is
// written as the UTF-8 bytes `to`.
struct Utf8Rewrite {
  std::u16string_view from;  // not empty
  std::string_view to;
};
// The most rewrites one AppendUtf8 call applies; more are refused with std::invalid_argument.
inline constexpr size_t kMostUtf8Rewrites = 2;
// Appends the UTF-8 form of `utf16` to `out`, as Utf16ToUtf8 gives it, except that the texts
// of `rewrites` are replaced as they are met (left to right, not overlapping; where two start
// at the same unit, the first listed). Takes room for MostUtf8Bytes at once, so a string
// reserved for that much is not moved.
TORRELUX_FRAMEWORK_API void AppendUtf8(std::string& out, std::u16string_view utf16,
                                       std::span<const Utf8Rewrite> rewrites = {});
// The most bytes that AppendUtf8 of these may append.
TORRELUX_FRAMEWORK_API size_t MostUtf8Bytes(std::u16string_view utf16, std::span<const Utf8Rewrite> rewrites = {});
// Where `wanted` first stands in `text`, as text.find(wanted) answers, found faster.
TORRELUX_FRAMEWORK_API size_t FindText(std::u16string_view text, std::u16string_view wanted);
// Windows-1252 bytes to UTF-16, one character per byte; the five unassigned bytes map to the
// C1 control of the same value.
TORRELUX_FRAMEWORK_API std::u16string Cp1252ToUtf16(std::string_view bytes);

// A NUL-terminated UTF-16 pointer as text; a null pointer reads as empty text.
TORRELUX_FRAMEWORK_API std::u16string FromPointer(const char16_t* text);

// Lower case of one UTF-16 code unit and of a whole text (simple case mapping, locale-free).
TORRELUX_FRAMEWORK_API char16_t ToLower(char16_t c);
TORRELUX_FRAMEWORK_API std::u16string ToLower(std::u16string_view text);
// <0, 0 or >0 as a is below, equal to or above b when both are lower-cased.
TORRELUX_FRAMEWORK_API int CompareNoCase(std::u16string_view a, std::u16string_view b);
TORRELUX_FRAMEWORK_API bool EqualsNoCase(std::u16string_view a, std::u16string_view b);

// Removes white space (blank, tab, CR, LF, VT, FF) from the ends.
TORRELUX_FRAMEWORK_API std::u16string Trim(std::u16string_view text);
TORRELUX_FRAMEWORK_API std::u16string TrimLeft(std::u16string_view text);
TORRELUX_FRAMEWORK_API std::u16string TrimRight(std::u16string_view text);

// Replaces every non-overlapping occurrence of `from`, left to right; returns how many were
// replaced. An empty `from` replaces nothing.
TORRELUX_FRAMEWORK_API int Replace(std::u16string& text, std::u16string_view from, std::u16string_view to);

// Decimal text of an integer.
TORRELUX_FRAMEWORK_API std::u16string IntToU16(long long value);
// The same written at `out`; returns where it ends. kMostDecimalUnits units are enough for any
// value.
inline constexpr size_t kMostDecimalUnits = 20;
TORRELUX_FRAMEWORK_API char16_t* FormatDecimal(char16_t* out, long long value);

}  // namespace torrelux
