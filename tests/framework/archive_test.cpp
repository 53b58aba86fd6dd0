/*
 * Checks the byte format of CArchive in both directions. Store captures the bytes that a write
 * produces, and LoadString reads text from given bytes. Comparing exact bytes matters because a
 * changed format could still survive a round trip. Damaged data and use in the wrong direction
 * must end in a CArchiveException.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "torrelux/archive.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Runs the given writes on a storing archive and returns the bytes. They are fetched while the
// archive still exists, so each write must have reached the stream by then.
template <typename Fn>
Bytes Store(Fn write) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  write(ar);
  return stream.Bytes();
}

std::u16string LoadString(const Bytes& bytes) {
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  return ar.ReadString();
}

}  // namespace

TEST(Archive, WritesTheDocumentedByteForms) {
  EXPECT_EQ(Store([](CArchive& ar) { ar << std::u16string(); }), (Bytes{0xFF, 0xFE, 0xFF, 0x00}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << std::u16string(u"Arial"); }),
            (Bytes{0xFF, 0xFE, 0xFF, 0x05, 0x41, 0, 0x72, 0, 0x69, 0, 0x61, 0, 0x6C, 0}));
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(7); }), (Bytes{0x07, 0x00}));
  // A count too large for two bytes is written as FF FF and then four bytes, lowest first: 70000
  // is 0x11170, hence 70 11 01 00.
  EXPECT_EQ(Store([](CArchive& ar) { ar.WriteCount(70000); }), (Bytes{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << int32_t{100}; }), (Bytes{0x64, 0, 0, 0}));
  EXPECT_EQ(Store([](CArchive& ar) { ar << int32_t{-2}; }), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
}

// After the mark FF FE FF, a length up to 254 takes one byte. From 255 on, FF announces two bytes,
// so 300 gives FF 2C 01. At 0xFFFE the two-byte field holds FF FF instead and four bytes follow.
TEST(Archive, TextLengthPrefixGrowsInSteps) {
  struct Case {
    size_t length;
    Bytes prefix;
  } cases[] = {
      {254, {0xFF, 0xFE, 0xFF, 0xFE}},
      {255, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}},
      {300, {0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}},
      {0xFFFE, {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::u16string text(c.length, u'x');
    const Bytes bytes = Store([&](CArchive& ar) { ar << text; });
    // Each UTF-16 unit takes two bytes, so 300 units after a 6-byte prefix make 606.
    ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.length);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix);
    EXPECT_EQ(LoadString(bytes), text);
  }
}

TEST(Archive, ReadsTheUnmarkedEightBitFormAsWindows1252) {
  // Without the mark, the first byte is the length and each character takes one byte. In
  // Windows-1252, 0x80 is the euro sign.
  EXPECT_EQ(LoadString({0x03, 'C', 0xE9, 0x80}), u"C\u00E9\u20AC");
  EXPECT_EQ(LoadString({0x00}), u"");
  // FF announces a two-byte length here too: 2C 01 is 300.
  Bytes longer = {0xFF, 0x2C, 0x01};
  longer.resize(longer.size() + 300, 'a');
  EXPECT_EQ(LoadString(longer), std::u16string(300, u'a'));
}

TEST(Archive, DamagedDataRaisesEndOfFile) {
  // Whatever length the data announces, reading must end in the exception. The last length is
  // chosen so that doubling it to get bytes would wrap around in 64 bits.
  const Bytes cases[] = {
      {},
      {0xFF, 0xFE},                                                      // mark cut short
      {0xFF, 0xFE, 0xFF, 0x05, 0x41, 0x00},                              // fewer units than announced
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},      // 64-bit length, no bytes
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 2^64 - 1 units
  };
  for (const Bytes& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    // Caught by hand because the cause has to be checked as well as the type.
    try {
      LoadString(bytes);
      ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
    }
  }
}

TEST(Archive, CountsAndIntegersRoundTripThroughAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    // The block ends the stream and the archive before the file is rewound. The file is used again
    // afterwards, so CFileStream must not close it.
    CFileStream stream(file);
    CArchive ar(stream, CArchive::store);
    ar.WriteCount(0xFFFE);
    ar.WriteCount(0xFFFFFFFFull);
    ar << int32_t{-7} << std::u16string(u"\u00E9t\u00E9");
  }
  std::rewind(file);
  CFileStream stream(file);
  CArchive ar(stream, CArchive::load);
  // 0xFFFE still fits the two-byte count. 0xFFFFFFFF needs 2 + 4 + 8 bytes, the integer 4, and the
  // three-letter text a 4-byte prefix and 6 bytes.
  EXPECT_EQ(ar.BytesLeft(), 2u + 14u + 4u + 10u);
  EXPECT_EQ(ar.ReadCount(), 0xFFFEu);
  EXPECT_EQ(ar.ReadCount(), 0xFFFFFFFFull);
  EXPECT_EQ(ar.ReadInt32(), -7);
  EXPECT_EQ(ar.ReadString(), u"\u00E9t\u00E9");
  EXPECT_EQ(ar.BytesLeft(), 0u);
  EXPECT_THROW(ar.ReadInt32(), CArchiveException);
  std::fclose(file);
}

TEST(Archive, WrongDirectionIsRefused) {
  CMemoryStream stream;
  CArchive storing(stream, CArchive::store);
  EXPECT_THROW(storing.ReadInt32(), CArchiveException);
  // An empty stream would make a read fail anyway, so the loading archive is tested with a write.
  CArchive loading(stream, CArchive::load);
  EXPECT_THROW(loading.WriteInt32(1), CArchiveException);
}
