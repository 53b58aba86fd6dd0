// Cutting a font down to the glyphs a page draws, as WOFF2.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

// A font that cannot be cut down or compressed; what() says why.
class FontSubsetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The TrueType or OpenType font `font` with only the glyphs that `codePoints` map to (with what
// they need to be drawn: composite parts, the empty glyph, hinting), as a WOFF2 file. Metrics,
// hinting and names are kept, so a browser draws each kept glyph as it does with the whole font.
// Throws FontSubsetError for bytes that are not a font, or when nothing of it can be kept.
std::vector<uint8_t> SubsetToWoff2(std::span<const uint8_t> font, const std::set<char32_t>& codePoints);
