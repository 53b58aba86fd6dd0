// The WOFF2 form of a TrueType or OpenType font. Written here with Brotli rather than with
// Debian's WOFF2 encoder library, which prints a line on standard error for every font it
// converts; the reference decoder of that package reads the files back in the tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// `sfnt` (a single font, not a collection) as a WOFF2 file: its tables as they stand (no table
// transforms), compressed together with Brotli in its font mode. Throws FontSubsetError (see
// host/font_subset.h) for bytes that are not a well-formed font's table directory.
std::vector<uint8_t> Woff2FromSfnt(std::span<const uint8_t> sfnt);
