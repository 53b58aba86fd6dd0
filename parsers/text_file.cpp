#include "parsers/text_file.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "torrelux/text.h"

namespace {

bool IsBreakOrTab(unsigned char byte) { return byte == '\n' || byte == '\r' || byte == '\t'; }

#ifdef __SSE2__
// The files the parsers read (SVG fonts of a megabyte and more, glyph maps, site structures) are
// almost all ASCII: one test and two stores per 16 bytes widen them, where the byte loop below
// takes a test and a store per byte. Copies 16 ASCII bytes at `in` to `out`, widened, leaving out line breaks and tabs with
// `drop`; false, writing nothing, when one of them is not ASCII.
bool WidenAsciiBlock(const char* in, char16_t*& out, bool drop) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  if (_mm_movemask_epi8(bytes) != 0) return false;
  if (drop) {
    const __m128i breaks = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))),
        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
    const int dropped = _mm_movemask_epi8(breaks);
    if (dropped != 0) {
      // Store every byte, advance past the kept ones only: no branch per byte.
      for (int k = 0; k < 16; ++k) {
        *out = static_cast<unsigned char>(in[k]);
        out += ((dropped >> k) & 1) ^ 1;
      }
      return true;
    }
  }
  const __m128i zero = _mm_setzero_si128();
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
  out += 16;
  return true;
}
#endif

}  // namespace

namespace {

// Decodes into `out`, which has room for a unit per byte (UTF-8 never takes fewer bytes than
// UTF-16 units), and returns how many units it wrote.
size_t DecodeInto(std::string_view bytes, bool dropBreaksAndTabs, char16_t* const start) {
  char16_t* out = start;
  size_t i = 0;
  while (i < bytes.size()) {
#ifdef __SSE2__
    if (i + 16 <= bytes.size() && WidenAsciiBlock(bytes.data() + i, out, dropBreaksAndTabs)) {
      i += 16;
      continue;
    }
#endif
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte < 0x80) {
      if (!dropBreaksAndTabs || !IsBreakOrTab(byte)) *out++ = byte;
      ++i;
      continue;
    }
    // A run of non-ASCII bytes holds whole sequences (their bytes are all at or above 0x80),
    // so decoding it alone gives what decoding the whole text would.
    size_t end = i + 1;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x80) ++end;
    const std::u16string run = torrelux::Utf8ToUtf16(bytes.substr(i, end - i));
    out = std::copy(run.begin(), run.end(), out);
    i = end;
  }
  return static_cast<size_t>(out - start);
}

}  // namespace

std::u16string DecodeTextBytes(std::string_view bytes, bool dropBreaksAndTabs) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::u16string text;
  // The room is written, not filled first.
  text.resize_and_overwrite(bytes.size(),
                            [&](char16_t* data, size_t) { return DecodeInto(bytes, dropBreaksAndTabs, data); });
  return text;
}
