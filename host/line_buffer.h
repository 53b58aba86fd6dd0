// Lines of output gathered and written to their stream in writes of many lines: a command that
// prints a line per item of a large menu would otherwise spend its time in the stream.
#pragma once

#include <ostream>
#include <string>

class CLineBuffer {
 public:
  explicit CLineBuffer(std::ostream& out) : m_out(out) {}
  ~CLineBuffer() { Flush(); }
  CLineBuffer(const CLineBuffer&) = delete;
  CLineBuffer& operator=(const CLineBuffer&) = delete;

  // The text gathered so far, to append a line to; EndLine writes it once it is long enough.
  std::string& Text() { return m_text; }
  void EndLine() {
    m_text += '\n';
    if (m_text.size() >= kWriteBytes) Flush();
  }
  void Flush() {
    m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
    m_text.clear();
  }

 private:
  static constexpr size_t kWriteBytes = 64 * 1024;
  std::ostream& m_out;
  std::string m_text;
};
