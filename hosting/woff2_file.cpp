/*
 * Repackages a font in three steps: ReadTables checks the table directory and turns it into a
 * list, Woff2FromSfnt builds a new directory and one joined block of table data from that list,
 * and Brotli compresses the block. Header, directory and compressed data are then put together,
 * with numbers big-endian. Malformed input and sizes beyond 32 bits end in a FontSubsetError.
 */
#include "hosting/woff2_file.h"

#include <brotli/encode.h>

#include <cstring>

#include "hosting/font_subset.h"

namespace {

constexpr size_t kSfntHeaderBytes = 12;
constexpr size_t kSfntRecordBytes = 16;
constexpr size_t kWoff2HeaderBytes = 48;
// A table directory entry's flags: its tag follows explicitly, and its transform version is
// the null transform (3 for glyf and loca, 0 for every other table).
constexpr uint8_t kExplicitTag = 63;
constexpr uint8_t kNullTransformGlyf = 3 << 6;

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}
uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}
void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}
// UIntBase128: seven bits a byte, most significant first, the high bit on all but the last.
void PutBase128(std::vector<uint8_t>& out, uint32_t value) {
  // 300 takes two bytes, 0x82 0x2C, and 0 still takes one. Five bytes hold any 32-bit value, and
  // the limit keeps the shift at 28 or less, as a shift by 32 or more is undefined.
  int bytes = 1;
  while (bytes < 5 && (value >> (7 * bytes)) != 0) ++bytes;
  for (int i = bytes - 1; i >= 0; --i)
    out.push_back(static_cast<uint8_t>(((value >> (7 * i)) & 0x7F) | (i > 0 ? 0x80 : 0)));
}

struct Table {
  uint32_t tag;
  uint32_t offset;
  uint32_t length;
};

constexpr uint32_t Tag(const char (&name)[5]) {
  return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
         uint8_t(name[3]);
}

std::vector<Table> ReadTables(std::span<const uint8_t> sfnt) {
  if (sfnt.size() < kSfntHeaderBytes) throw FontSubsetError("not a TrueType or OpenType font");
  const uint16_t count = ReadU16(sfnt, 4);
  // Ten tables need 12 + 16 * 10 = 172 bytes; this check is what lets the loop read its records
  // without testing again.
  if (count == 0 || sfnt.size() < kSfntHeaderBytes + kSfntRecordBytes * count)
    throw FontSubsetError("not a TrueType or OpenType font");
  std::vector<Table> tables;
  for (size_t i = 0; i < count; ++i) {
    const size_t record = kSfntHeaderBytes + kSfntRecordBytes * i;
    const Table table{ReadU32(sfnt, record), ReadU32(sfnt, record + 8), ReadU32(sfnt, record + 12)};
    // Subtracts instead of adding, since offset + length can wrap in 32 bits; the first test keeps
    // the difference from wrapping. In a font of 1000 bytes, offset 900 allows a length of 100 at
    // most.
    if (table.offset > sfnt.size() || table.length > sfnt.size() - table.offset)
      throw FontSubsetError("a table of the font lies outside it");
    tables.push_back(table);
  }
  return tables;
}

}  // namespace

std::vector<uint8_t> Woff2FromSfnt(std::span<const uint8_t> sfnt) {
  const std::vector<Table> tables = ReadTables(sfnt);
  std::vector<uint8_t> data;  // the tables one after the other, as the compressed stream holds them
  uint64_t sfntSize = kSfntHeaderBytes + kSfntRecordBytes * tables.size();
  std::vector<uint8_t> directory;
  for (const Table& table : tables) {
    const bool glyfOrLoca = table.tag == Tag("glyf") || table.tag == Tag("loca");
    directory.push_back(kExplicitTag | (glyfOrLoca ? kNullTransformGlyf : 0));
    PutU32(directory, table.tag);
    PutBase128(directory, table.length);
    // Same order as the directory and without padding, because a reader finds a table in the
    // stream by adding up the lengths before it.
    data.insert(data.end(), sfnt.begin() + table.offset, sfnt.begin() + table.offset + table.length);
    // The unpacked font counts each table rounded up to 4 bytes, so 13 becomes 16; 64 bits keep
    // the sum from wrapping before the check below.
    sfntSize += (uint64_t{table.length} + 3) & ~uint64_t{3};
  }
  if (sfntSize > UINT32_MAX) throw FontSubsetError("the font is too large");

  std::vector<uint8_t> compressed(BrotliEncoderMaxCompressedSize(data.size()) + 64);
  // Goes in as the room in the buffer and comes back as the bytes used; the buffer stays longer,
  // so later steps must go by this value.
  size_t compressedSize = compressed.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_FONT, data.size(), data.data(),
                             &compressedSize, compressed.data()))
    throw FontSubsetError("the font cannot be compressed");

  const uint64_t unpadded = kWoff2HeaderBytes + directory.size() + compressedSize;
  // The stated file length includes the padding, the compressed size does not: 1179 bytes become
  // 1180, and the closing resize adds the zero byte.
  const uint64_t length = (unpadded + 3) & ~uint64_t{3};
  if (length > UINT32_MAX) throw FontSubsetError("the font is too large");
  std::vector<uint8_t> woff2;
  woff2.reserve(length);
  PutU32(woff2, Tag("wOF2"));
  PutU32(woff2, ReadU32(sfnt, 0));  // the font's flavour
  PutU32(woff2, static_cast<uint32_t>(length));
  PutU16(woff2, static_cast<uint16_t>(tables.size()));
  PutU16(woff2, 0);  // reserved
  PutU32(woff2, static_cast<uint32_t>(sfntSize));
  PutU32(woff2, static_cast<uint32_t>(compressedSize));
  PutU16(woff2, 1);  // version of the font data: the WOFF2 file's own
  PutU16(woff2, 0);
  for (int i = 0; i < 5; ++i) PutU32(woff2, 0);  // no metadata, no private data
  woff2.insert(woff2.end(), directory.begin(), directory.end());
  woff2.insert(woff2.end(), compressed.begin(), compressed.begin() + static_cast<ptrdiff_t>(compressedSize));
  woff2.resize(length, 0);
  return woff2;
}
