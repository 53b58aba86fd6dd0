/*
 * Reads and writes integers, counts and strings in a fixed little-endian layout over a byte
 * stream. An archive works in one direction: Read and Write check the mode and throw when used the
 * wrong way, and the typed methods pass through them. Small values take short forms, and reserved
 * all-ones values announce a wider field. Each writer and its reader must therefore change
 * together, or stored data becomes unreadable.
 */
#include "torrelux/archive.h"

#include <bit>

#include "torrelux/text.h"

namespace {

// The mark that opens a UTF-16 text: the byte 0xFF, then the 16-bit value 0xFFFE.
constexpr uint8_t kTextEscape = 0xFF;
// Written low byte first, so a stored text begins with the bytes FF FE FF.
constexpr uint16_t kUnicodeMark = 0xFFFE;

}  // namespace

// Holds the stream by reference, so the stream must outlive the archive.
CArchive::CArchive(CArchiveStream& stream, Mode mode) : m_stream(stream), m_mode(mode) {}
CArchive::~CArchive() = default;

uint64_t CArchive::BytesLeft() const { return IsLoading() ? m_stream.Remaining() : 0; }

void CArchive::RequireLoading() const {
  if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const {
  if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly);
}

void CArchive::Write(const void* data, size_t size) {
  RequireStoring();
  m_stream.Write(data, size);
}

// A short read throws, but by then the stream has advanced and part of `data` may be filled.
void CArchive::Read(void* data, size_t size) {
  RequireLoading();
  if (m_stream.Read(data, size) != size) throw CArchiveException(CArchiveException::endOfFile);
}

uint8_t CArchive::ReadByte() {
  uint8_t b[1];
  Read(b, 1);
  return b[0];
}

uint16_t CArchive::ReadUInt16() {
  uint8_t b[2];
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t CArchive::ReadUInt32() {
  uint8_t b[4];
  Read(b, 4);
  // Each byte is widened before the shift, since a byte promoted to int and shifted by 24 could
  // reach the sign bit.
  return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
         (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint64_t CArchive::ReadUInt64() {
  // Two statements fix the order of the reads. Within a single expression the compiler could read
  // the high half first.
  const uint64_t low = ReadUInt32();
  const uint64_t high = ReadUInt32();
  return low | (high << 32);
}

void CArchive::WriteByte(uint8_t value) { Write(&value, 1); }

void CArchive::WriteUInt16(uint16_t value) {
  const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  Write(b, 2);
}

void CArchive::WriteUInt32(uint32_t value) {
  const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  Write(b, 4);
}

void CArchive::WriteUInt64(uint64_t value) {
  WriteUInt32(static_cast<uint32_t>(value));
  WriteUInt32(static_cast<uint32_t>(value >> 32));
}

// Passes through the unsigned form, so -1 is stored as FF FF FF FF and ReadInt32 turns it back
// into -1.
void CArchive::WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
int32_t CArchive::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

// Uses 2, 6 or 14 bytes. 65534 fits the short form, but 65535 is the escape value itself and so is
// written as FF FF followed by FF FF 00 00.
void CArchive::WriteCount(uint64_t count) {
  if (count < 0xFFFF) return WriteUInt16(static_cast<uint16_t>(count));
  WriteUInt16(0xFFFF);
  if (count < 0xFFFFFFFFu) return WriteUInt32(static_cast<uint32_t>(count));
  WriteUInt32(0xFFFFFFFFu);
  WriteUInt64(count);
}

uint64_t CArchive::ReadCount() {
  const uint16_t small = ReadUInt16();
  if (small != 0xFFFF) return small;
  const uint32_t medium = ReadUInt32();
  if (medium != 0xFFFFFFFFu) return medium;
  return ReadUInt64();
}

// Always stores UTF-16, even for plain ASCII: "Hi" becomes FF FE FF 02 48 00 69 00. The length
// counts 16-bit units, not bytes or characters.
void CArchive::WriteString(const std::u16string& text) {
  WriteByte(kTextEscape);
  WriteUInt16(kUnicodeMark);
  const uint64_t length = text.size();
  if (length < 0xFF) {
    WriteByte(static_cast<uint8_t>(length));
  } else {
    WriteByte(0xFF);
    // The limit is 0xFFFE, not 0xFFFF as in WriteCount, because 0xFFFE in a 16-bit length position
    // is the Unicode mark. A length of 65534 therefore takes the 32-bit form.
    if (length < 0xFFFE) {
      WriteUInt16(static_cast<uint16_t>(length));
    } else {
      WriteUInt16(0xFFFF);
      if (length < 0xFFFFFFFFu) {
        WriteUInt32(static_cast<uint32_t>(length));
      } else {
        WriteUInt32(0xFFFFFFFFu);
        WriteUInt64(length);
      }
    }
  }
  // Splits each unit into low and high byte by hand, so the result does not depend on the
  // machine's byte order.
  std::vector<uint8_t> units;
  units.reserve(text.size() * 2);
  for (char16_t c : text) {
    units.push_back(static_cast<uint8_t>(c));
    units.push_back(static_cast<uint8_t>(c >> 8));
  }
  Write(units.data(), units.size());
}

// Accepts both the form WriteString produces and one without the mark, whose bytes are decoded as
// code page 1252.
std::u16string CArchive::ReadString() {
  // The length prefix grows in steps; 0xFF 0xFFFE in place of a length marks UTF-16 text.
  bool wide = false;
  uint64_t length = ReadByte();
  if (length == 0xFF) {
    length = ReadUInt16();
    if (length == kUnicodeMark) {
      wide = true;
      length = ReadByte();
      // After the mark the length starts over with a single byte. The wider steps below serve both
      // kinds of text.
      if (length == 0xFF) length = ReadUInt16();
    }
    if (length == 0xFFFF) {
      length = ReadUInt32();
      if (length == 0xFFFFFFFFu) length = ReadUInt64();
    }
  }
  const uint64_t bytes = wide ? length * 2 : length;
  // Runs before any allocation, so a damaged length cannot request a huge buffer. The first test
  // covers doubling that wrapped around and could make `bytes` look small.
  if ((wide && length > UINT64_MAX / 2) || bytes > BytesLeft()) throw CArchiveException(CArchiveException::endOfFile);
  if (!wide) {
    // Short texts, as menu labels are, pass through a buffer on the stack: one allocation each.
    char buffer[256];
    std::string large;
    char* raw = buffer;
    if (bytes > sizeof buffer) {
      large.resize(static_cast<size_t>(bytes));
      raw = large.data();
    }
    Read(raw, static_cast<size_t>(bytes));
    return torrelux::Cp1252ToUtf16(std::string_view(raw, static_cast<size_t>(bytes)));
  }
  // UTF-16 little-endian, read straight into the text.
  std::u16string text(static_cast<size_t>(length), u'\0');
  Read(text.data(), static_cast<size_t>(bytes));
  if constexpr (std::endian::native == std::endian::big)
    for (char16_t& c : text) c = static_cast<char16_t>((c >> 8) | (c << 8));
  return text;
}
