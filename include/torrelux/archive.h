// CArchive: the byte forms of stored records (counts, int32, text) over a byte buffer or a file.
// All multi-byte values are little-endian.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "torrelux/exceptions.h"
#include "torrelux/export.h"

// Where an archive's bytes go to or come from.
class TORRELUX_FRAMEWORK_API CArchiveStream {
 public:
  virtual ~CArchiveStream();
  // Appends bytes; throws CArchiveException(genericException) when they cannot be written.
  virtual void Write(const void* data, size_t size) = 0;
  // Reads up to `size` bytes and returns how many were read.
  virtual size_t Read(void* data, size_t size) = 0;
  // Bytes left to read.
  virtual uint64_t Remaining() const = 0;
};

// A growing byte buffer for storing, or a fixed one for loading.
class TORRELUX_FRAMEWORK_API CMemoryStream : public CArchiveStream {
 public:
  CMemoryStream();
  explicit CMemoryStream(std::vector<uint8_t> bytes);
  ~CMemoryStream() override;
  void Write(const void* data, size_t size) override;
  size_t Read(void* data, size_t size) override;
  uint64_t Remaining() const override;
  const std::vector<uint8_t>& Bytes() const { return m_bytes; }
  // The bytes handed over without a copy; the stream is empty afterwards.
  std::vector<uint8_t> TakeBytes() {
    m_position = 0;
    return std::move(m_bytes);
  }

 private:
  std::vector<uint8_t> m_bytes;
  size_t m_position = 0;
};

// An open file; the stream does not own it.
class TORRELUX_FRAMEWORK_API CFileStream : public CArchiveStream {
 public:
  explicit CFileStream(std::FILE* file);
  ~CFileStream() override;
  void Write(const void* data, size_t size) override;
  size_t Read(void* data, size_t size) override;
  uint64_t Remaining() const override;

 private:
  std::FILE* m_file;
};

class TORRELUX_FRAMEWORK_API CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  CArchive(CArchiveStream& stream, Mode mode);
  ~CArchive();
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }
  // Bytes left to load: a reader that is told of n records can check that they fit.
  uint64_t BytesLeft() const;

  void WriteCount(uint64_t count);
  uint64_t ReadCount();
  void WriteInt32(int32_t value);
  int32_t ReadInt32();
  // Writes the UTF-16 form: FF FE FF, the length in code units, the code units.
  void WriteString(const std::u16string& text);
  // Reads the UTF-16 form or the unmarked 8-bit form (Windows-1252).
  std::u16string ReadString();

  CArchive& operator<<(int32_t value) { WriteInt32(value); return *this; }
  CArchive& operator<<(uint32_t value) { WriteInt32(static_cast<int32_t>(value)); return *this; }
  CArchive& operator<<(const std::u16string& text) { WriteString(text); return *this; }
  CArchive& operator>>(int32_t& value) { value = ReadInt32(); return *this; }
  CArchive& operator>>(uint32_t& value) { value = static_cast<uint32_t>(ReadInt32()); return *this; }
  CArchive& operator>>(std::u16string& text) { text = ReadString(); return *this; }

  // Raw bytes. Reading throws CArchiveException(endOfFile) when fewer bytes are left.
  void Write(const void* data, size_t size);
  void Read(void* data, size_t size);

 private:
  uint8_t ReadByte();
  uint16_t ReadUInt16();
  uint32_t ReadUInt32();
  uint64_t ReadUInt64();
  void WriteByte(uint8_t value);
  void WriteUInt16(uint16_t value);
  void WriteUInt32(uint32_t value);
  void WriteUInt64(uint64_t value);
  void RequireLoading() const;
  void RequireStoring() const;

  CArchiveStream& m_stream;
  Mode m_mode;
};
