// The WOFF2 form of a TrueType or OpenType font.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// `sfnt` (a single font, not a collection) as a WOFF2 file: its tables as they stand (no table
// transforms), compressed together with Brotli in its font mode. Throws FontSubsetError (see
// host/font_subset.h) for bytes that are not a well-formed font's table directory.
std::vector<uint8_t> Woff2FromSfnt(std::span<const uint8_t> sfnt);
