// UTF-16 to UTF-8 straight into a string's storage, replacing a placeholder on the way: runs of
// ASCII go sixteen code units a round with SSE2 where the target has it, everything else one
// character at a time.
#include <algorithm>
#include <cstring>

#include "torrelux/text.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace torrelux {
namespace {

// The character at text[i] (a surrogate pair is one) as UTF-8 at `p`; moves `i` past it and
// returns the end of what was written. An unpaired surrogate is written as U+FFFD.
char* PutCharacter(char* p, std::u16string_view text, size_t& i) {
  char32_t c = text[i++];
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
    return p;
  }
  if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
    return p;
  }
  if (IsSurrogate(c)) {
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) {
      c = CombineSurrogates(static_cast<char16_t>(c), text[i++]);
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
      return p;
    }
    c = 0xFFFD;
  }
  *p++ = static_cast<char>(0xE0 | (c >> 12));
  *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  *p++ = static_cast<char>(0x80 | (c & 0x3F));
  return p;
}

// Writes the UTF-8 form of `text` at `out`, with `replacement` for every `placeholder`, and
// returns how many bytes it wrote.
size_t WriteUtf8(char* const out, std::u16string_view text, std::u16string_view placeholder,
                 std::string_view replacement) {
  const char16_t* const data = text.data();
  const size_t size = text.size();
  // A unit that may start the placeholder; with none, a value that no ASCII unit has.
  const char16_t first = placeholder.empty() ? char16_t{0xFFFF} : placeholder.front();
  char* p = out;
  size_t i = 0;
  while (i < size) {
    size_t plainEnd = i;  // where the next unit that is not plain ASCII may stand
#ifdef __SSE2__
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(first));
    const __m128i zero = _mm_setzero_si128();
    for (; plainEnd + 16 <= size; plainEnd += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + plainEnd));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + plainEnd + 8));
      const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), high), zero);
      const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(a, wanted), _mm_cmpeq_epi16(b, wanted));
      if (_mm_movemask_epi8(ascii) != 0xFFFF || _mm_movemask_epi8(hit) != 0) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(a, b));
      p += 16;
    }
    i = plainEnd;
#endif
    // The next sixteen units (or what is left) one character at a time; a character or a
    // placeholder that starts among them may end after them.
    const size_t stop = std::min(size, i + 16);
    while (i < stop) {
      if (data[i] == first && !placeholder.empty() && text.substr(i, placeholder.size()) == placeholder) {
        std::memcpy(p, replacement.data(), replacement.size());
        p += replacement.size();
        i += placeholder.size();
      } else {
        p = PutCharacter(p, text, i);
      }
    }
  }
  return static_cast<size_t>(p - out);
}

}  // namespace

size_t MostUtf8Bytes(std::u16string_view text, std::u16string_view placeholder, std::string_view replacement) {
  // Three bytes at most per unit: a surrogate pair's four bytes are two units' worth.
  size_t most = 3 * text.size();
  if (!placeholder.empty() && replacement.size() > 3 * placeholder.size())
    most += text.size() / placeholder.size() * (replacement.size() - 3 * placeholder.size());
  return most;
}

void AppendUtf8(std::string& out, std::u16string_view text, std::u16string_view placeholder,
                std::string_view replacement) {
  const size_t start = out.size();
  out.resize_and_overwrite(start + MostUtf8Bytes(text, placeholder, replacement), [&](char* data, size_t) {
    return start + WriteUtf8(data + start, text, placeholder, replacement);
  });
}

}  // namespace torrelux
