/*
 * Supplies archives with bytes from a growing memory buffer or from a C file. Both streams answer
 * a read past the end with a short count, which the archive turns into an exception, and both
 * report how much is left so that lengths can be checked before memory is allocated.
 */
#include <sys/stat.h>

#include <cstring>

#include "torrelux/archive.h"

CArchiveStream::~CArchiveStream() = default;

CMemoryStream::CMemoryStream() = default;
CMemoryStream::CMemoryStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}
CMemoryStream::~CMemoryStream() = default;

// Appends at the end and leaves the read position alone, so written bytes can be read back through
// the same stream.
void CMemoryStream::Write(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

size_t CMemoryStream::Read(void* data, size_t size) {
  // The position never passes the size, so the subtraction cannot wrap. With 10 bytes held and 8
  // read, a request for 5 returns 2.
  const size_t n = size < m_bytes.size() - m_position ? size : m_bytes.size() - m_position;
  if (n > 0) std::memcpy(data, m_bytes.data() + m_position, n);
  m_position += n;
  return n;
}

uint64_t CMemoryStream::Remaining() const { return m_bytes.size() - m_position; }

CFileStream::CFileStream(std::FILE* file) : m_file(file) {}
// Does not close the file; that stays with whoever opened it.
CFileStream::~CFileStream() = default;

void CFileStream::Write(const void* data, size_t size) {
  if (size > 0 && std::fwrite(data, 1, size, m_file) != size)
    throw CArchiveException(CArchiveException::genericException);
}

size_t CFileStream::Read(void* data, size_t size) { return size > 0 ? std::fread(data, 1, size, m_file) : 0; }

uint64_t CFileStream::Remaining() const {
  struct stat info {};
  const long position = std::ftell(m_file);
  // Answers 0 when the size or position is unknown, as for a pipe. CArchive::ReadString then
  // refuses any text that is not empty.
  if (fstat(fileno(m_file), &info) != 0 || position < 0 || info.st_size < position) return 0;
  return static_cast<uint64_t>(info.st_size - position);
}
