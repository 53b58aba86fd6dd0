// Reading a record's bytes in place, so that loading a large menu does not copy its record.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "torrelux/archive.h"
#include "torrelux/exceptions.h"

// A stream for loading only, over bytes that outlive it.
class CRecordReader : public CArchiveStream {
 public:
  explicit CRecordReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  void Write(const void*, size_t) override { throw CArchiveException(CArchiveException::genericException); }
  size_t Read(void* data, size_t size) override {
    const size_t n = std::min(size, m_bytes.size() - m_position);
    if (n > 0) std::memcpy(data, m_bytes.data() + m_position, n);
    m_position += n;
    return n;
  }
  uint64_t Remaining() const override { return m_bytes.size() - m_position; }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_position = 0;
};
