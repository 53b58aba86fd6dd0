/*
 * Converts between UTF-8, Windows-1252 and UTF-16, and compares, trims, replaces and formats
 * UTF-16 text. Decoding goes through NextUtf8, which moves an index forward and reports bad input,
 * so its caller decides what stands in for it. Case-insensitive comparison lowers one unit at a
 * time, so lowering never changes a length.
 */
#include "torrelux/text.h"

#include <array>
#include <clocale>
#include <cstring>
#include <cwctype>
#include <locale.h>

namespace torrelux {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Tab to carriage return (0x09 to 0x0D) and the space; a no-break space (0xA0) is not trimmed.
bool IsSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// Characters 0x80 to 0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Made once and kept for the life of the process, so lowering case does not depend on the locale
// the program has set.
locale_t CLocaleUtf8() {
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

}  // namespace

// `i` must be below s.size(). Bad input moves `i` by one byte only, so a valid character after a
// broken sequence is still read: E2 41 gives kInvalidUtf8, then "A".
char32_t NextUtf8(std::string_view s, size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // C0 and C1 could only start overlong forms, and F5 upwards would pass 0x10FFFF, so neither is
  // accepted as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kInvalidUtf8;
  }
  if (i + length > s.size()) {
    ++i;
    return kInvalidUtf8;
  }
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kInvalidUtf8;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // The lead alone does not rule these out: E0 80 AF decodes to 0x2F, below the minimum 0x800; ED
  // A0 80 to the surrogate 0xD800; F4 90 80 80 to 0x110000.
  if (cp < minimum || cp > 0x10FFFF || IsSurrogate(cp)) {
    ++i;
    return kInvalidUtf8;
  }
  i += length;
  return cp;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for the whole result: a character never takes more UTF-16 units than UTF-8 bytes, and a
  // bad byte becomes one unit.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextUtf8(utf8, i);
    AppendUtf16(out, cp == kInvalidUtf8 ? kReplacement : cp);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  AppendUtf8(out, utf16);
  return out;
}

std::u16string Cp1252ToUtf16(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    char16_t c = byte;
    // Other bytes equal their code points. 0x80 becomes 0x20AC, while the unassigned 0x81 stays
    // 0x0081.
    if (byte >= 0x80 && byte <= 0x9F && kCp1252High[byte - 0x80] != 0) c = kCp1252High[byte - 0x80];
    out.push_back(c);
  }
  return out;
}

std::u16string FromPointer(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

char16_t ToLower(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
  // Half of a pair has no case of its own; both halves pass unchanged, so characters above 0xFFFF
  // are not lowered.
  if (IsSurrogate(c)) return c;
  const wint_t lower = towlower_l(static_cast<wint_t>(c), CLocaleUtf8());
  return lower <= 0xFFFF ? static_cast<char16_t>(lower) : c;
}

std::u16string ToLower(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t& c : out) c = ToLower(c);
  return out;
}

// Orders by the lowered unit values, not by a language's sorting rules. When one text starts with
// the other, the shorter comes first: "Ab" against "abc" gives -1.
int CompareNoCase(std::u16string_view a, std::u16string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = ToLower(a[i]);
    const char16_t y = ToLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::u16string TrimLeft(std::u16string_view text) {
  size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  return std::u16string(text.substr(start));
}

std::u16string TrimRight(std::u16string_view text) {
  size_t end = text.size();
  while (end > 0 && IsSpace(text[end - 1])) --end;
  return std::u16string(text.substr(0, end));
}

std::u16string Trim(std::u16string_view text) { return TrimLeft(TrimRight(text)); }

int Replace(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  // An empty `from` would match at `start` without moving it on, and the loop would never end.
  if (from.empty()) return 0;
  int count = 0;
  std::u16string out;
  size_t start = 0;
  for (size_t hit = text.find(from); hit != std::u16string::npos; hit = text.find(from, start)) {
    if (count == 0) out.reserve(text.size());
    out.append(text, start, hit - start).append(to);
    // Goes on after the match, and the search runs over the old text, so inserted text is not
    // searched again: "aa" to "b" in "aaa" gives "ba" and a count of 1.
    start = hit + from.size();
    ++count;
  }
  if (count == 0) return 0;
  out.append(text, start, std::u16string::npos);
  text = std::move(out);
  return count;
}

namespace {

// "00" to "99": numbers are written two digits a step, which halves the chain of divisions.
constexpr std::array<char16_t, 200> kDigitPairs = [] {
  std::array<char16_t, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char16_t>(u'0' + i / 10);
    pairs[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
  }
  return pairs;
}();

// How many decimal digits `value` has.
size_t DigitCount(unsigned long long value) {
  size_t digits = 1;
  // For 12345 the value goes to 123 and then 1 while the count goes 1, 3, 5; zero counts as one
  // digit.
  for (; value >= 100; value /= 100) digits += 2;
  return digits + (value >= 10);
}

}  // namespace

// Returns the end of the text and writes no terminator. `out` needs room for up to 20 units: a
// sign and 19 digits.
char16_t* FormatDecimal(char16_t* out, long long value) {
  // Negated in unsigned arithmetic, so that the most negative value has a magnitude too.
  unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  if (value < 0) *out++ = u'-';
  // The digits are counted first, so that they are written in place from the last one back.
  char16_t* const end = out + DigitCount(magnitude);
  char16_t* p = end;
  for (; magnitude >= 100; magnitude /= 100) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * (magnitude % 100)], 2 * sizeof(char16_t));
  }
  // One or two digits are left. For 12345 the loop wrote "45" and "23" and leaves 1, which is
  // written alone because its pair would be "01".
  if (magnitude >= 10)
    std::memcpy(p - 2, &kDigitPairs[2 * magnitude], 2 * sizeof(char16_t));
  else
    p[-1] = static_cast<char16_t>(u'0' + magnitude);
  return end;
}

std::u16string IntToU16(long long value) {
  char16_t digits[kMostDecimalUnits];
  return std::u16string(digits, FormatDecimal(digits, value));
}

}  // namespace torrelux
