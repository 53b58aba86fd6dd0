// UTF-16 to UTF-8 straight into a string's storage, with rewrites on the way. Where the target
// has SSE2, sixteen code units are tested at a time: a round of plain ASCII, none of it the first
// unit of a rewrite, is packed to bytes in one store; a round that holds another unit stores
// its plain start the same way and leaves only that unit to the code that writes one character
// at a time. A menu's page is nearly all ASCII, so this is most of the conversion.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "torrelux/text.h"

#ifdef __SSE2__
#include <immintrin.h>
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

// The first units of the rewrites; unused places hold U+FFFF, which is never plain ASCII.
struct FirstUnits {
  char16_t units[kMostUtf8Rewrites];
};

FirstUnits FirstUnitsOf(std::span<const Utf8Rewrite> rewrites) {
  if (rewrites.size() > kMostUtf8Rewrites) throw std::invalid_argument("too many UTF-8 rewrites");
  FirstUnits first;
  std::fill(std::begin(first.units), std::end(first.units), char16_t{0xFFFF});
  for (size_t k = 0; k < rewrites.size(); ++k) {
    if (rewrites[k].from.empty()) throw std::invalid_argument("an empty UTF-8 rewrite");
    first.units[k] = rewrites[k].from.front();
  }
  return first;
}

// A round tests and packs kUnits units at a time; Pack writes their bytes at `p` (which needs
// kUnits bytes of room) and answers a mask with one bit per unit, set where a unit is not plain
// ASCII or may start a rewrite. A unit above ASCII gives a byte with its high bit set in one of
// the two saturating packs (the unsigned one for U+0080 to U+7FFF, the signed one from U+8000
// on), and the first units of rewrites, which are ASCII wherever they can match, are sought
// among the bytes. Without SSE2 there are no rounds, only characters.
#ifndef __SSE2__
struct NoRound {
  static constexpr size_t kUnits = 0;
  static uint32_t Pack(const char16_t*, char*, const FirstUnits&) { return 0; }
};
#endif

#ifdef __SSE2__
struct Sse2Round {
  static constexpr size_t kUnits = 16;
  static uint32_t Pack(const char16_t* data, char* p, const FirstUnits& first) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 8));
    const __m128i bytes = _mm_packus_epi16(a, b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes);
    __m128i special = _mm_or_si128(bytes, _mm_packs_epi16(a, b));
    for (char16_t unit : first.units)
      special = _mm_or_si128(special, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(unit))));
    return static_cast<uint32_t>(_mm_movemask_epi8(special));
  }
};

// The same with AVX2 where the processor has it. Its packs work within each 128-bit half, so
// the bytes and the mask are put back in order with one permute each.
struct Avx2Round {
  static constexpr size_t kUnits = 32;
  __attribute__((target("avx2"))) static uint32_t Pack(const char16_t* data, char* p, const FirstUnits& first) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 16));
    const __m256i bytes = _mm256_packus_epi16(a, b);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_permute4x64_epi64(bytes, 0xD8));
    __m256i special = _mm256_or_si256(bytes, _mm256_packs_epi16(a, b));
    for (char16_t unit : first.units)
      special = _mm256_or_si256(special, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(static_cast<char>(unit))));
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_permute4x64_epi64(special, 0xD8)));
  }
};
#endif

// The rewrite that starts at text[i], if any.
const Utf8Rewrite* RewriteAt(std::u16string_view text, size_t i, std::span<const Utf8Rewrite> rewrites) {
  for (const Utf8Rewrite& rewrite : rewrites)
    if (text[i] == rewrite.from.front() && text.substr(i, rewrite.from.size()) == rewrite.from) return &rewrite;
  return nullptr;
}

// Writes the UTF-8 form of `text` at `out`, with the rewrites applied, and returns how many bytes
// it wrote. `out` has room for MostUtf8Bytes of the same; while a round's units are left that
// room is at least three bytes a unit beyond the write position, so a round always fits.
template <typename Round>
size_t WriteUtf8(char* const out, std::u16string_view text, std::span<const Utf8Rewrite> rewrites,
                 const FirstUnits& first) {
  const char16_t* const data = text.data();
  const size_t size = text.size();
  char* p = out;
  size_t i = 0;
  while (i < size) {
    while (Round::kUnits && i + Round::kUnits <= size) {
      const uint32_t special = Round::Pack(data + i, p, first);
      // A whole plain round moves on by a constant, so the next round's loads need not wait
      // for this one's test.
      if (special == 0) {
        p += Round::kUnits;
        i += Round::kUnits;
        continue;
      }
      const unsigned count = static_cast<unsigned>(__builtin_ctz(special));
      p += count;
      i += count;
      break;
    }
    if (i >= size) break;
    if (const Utf8Rewrite* rewrite = RewriteAt(text, i, rewrites)) {
      std::memcpy(p, rewrite->to.data(), rewrite->to.size());
      p += rewrite->to.size();
      i += rewrite->from.size();
    } else {
      p = PutCharacter(p, text, i);
    }
  }
  return static_cast<size_t>(p - out);
}

#ifdef __SSE2__
__attribute__((target("avx2"), flatten)) size_t WriteUtf8Avx2(char* out, std::u16string_view text,
                                                            std::span<const Utf8Rewrite> rewrites,
                                                            const FirstUnits& first) {
  return WriteUtf8<Avx2Round>(out, text, rewrites, first);
}
#endif

// The widest rounds the processor has. TORRELUX_NO_AVX2 set in the environment keeps to SSE2,
// so that those rounds are tested on processors with AVX2 as well.
size_t WriteUtf8Widest(char* out, std::u16string_view text, std::span<const Utf8Rewrite> rewrites,
                       const FirstUnits& first) {
#ifdef __SSE2__
  static const bool avx2 = __builtin_cpu_supports("avx2") && !std::getenv("TORRELUX_NO_AVX2");
  return avx2 ? WriteUtf8Avx2(out, text, rewrites, first) : WriteUtf8<Sse2Round>(out, text, rewrites, first);
#else
  return WriteUtf8<NoRound>(out, text, rewrites, first);
#endif
}

}  // namespace

size_t MostUtf8Bytes(std::u16string_view text, std::span<const Utf8Rewrite> rewrites) {
  // Three bytes at most per unit: a surrogate pair's four bytes are two units' worth. A rewrite
  // longer than that takes the rest for as many of it as the text could hold.
  size_t most = 3 * text.size();
  for (const Utf8Rewrite& rewrite : rewrites)
    if (!rewrite.from.empty() && rewrite.to.size() > 3 * rewrite.from.size())
      most += text.size() / rewrite.from.size() * (rewrite.to.size() - 3 * rewrite.from.size());
  return most;
}

void AppendUtf8(std::string& out, std::u16string_view text, std::span<const Utf8Rewrite> rewrites) {
  const FirstUnits first = FirstUnitsOf(rewrites);  // refuses what it cannot apply before writing
  const size_t start = out.size();
  out.resize_and_overwrite(start + MostUtf8Bytes(text, rewrites), [&](char* data, size_t) {
    return start + WriteUtf8Widest(data + start, text, rewrites, first);
  });
}

}  // namespace torrelux
