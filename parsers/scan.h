// Character scans for the parsers' inner loops, sixteen UTF-16 units at a time with SSE2 where
// the target has it. Internal to parsers/.
#pragma once

#include <cstddef>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace parsers_detail {

constexpr size_t npos = std::u16string_view::npos;

// The first position at or after `from` holding `a` or `b`, or npos.
inline size_t FindEither(std::u16string_view text, size_t from, char16_t a, char16_t b) {
  const char16_t* data = text.data();
  const size_t size = text.size();
  size_t i = from;
#ifdef __SSE2__
  const __m128i wantA = _mm_set1_epi16(static_cast<short>(a));
  const __m128i wantB = _mm_set1_epi16(static_cast<short>(b));
  const auto matches = [&](size_t at) {
    const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
    return _mm_or_si128(_mm_cmpeq_epi16(chars, wantA), _mm_cmpeq_epi16(chars, wantB));
  };
  // Sixteen units a round: the two halves' matches packed to one byte each, one bit per unit.
  for (; i + 16 <= size; i += 16) {
    const int hits = _mm_movemask_epi8(_mm_packs_epi16(matches(i), matches(i + 8)));
    if (hits != 0) return i + static_cast<unsigned>(__builtin_ctz(static_cast<unsigned>(hits)));
  }
  if (i + 8 <= size) {
    const int hits = _mm_movemask_epi8(matches(i));
    if (hits != 0) return i + (static_cast<unsigned>(__builtin_ctz(static_cast<unsigned>(hits))) >> 1);
    i += 8;
  }
#endif
  for (; i < size; ++i)
    if (data[i] == a || data[i] == b) return i;
  return npos;
}

// The first position at or after `from` holding `c`, or npos.
inline size_t Find(std::u16string_view text, size_t from, char16_t c) { return FindEither(text, from, c, c); }

// White space as the parsers trim it: blank, tab, line feed, vertical tab, form feed, return.
inline bool IsWhiteSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The text without white space at either end, as a view of the same characters.
inline std::u16string_view TrimView(std::u16string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace parsers_detail
