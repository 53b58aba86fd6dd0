// CTextWriter: writes text straight into a string's storage. Room is taken in steps with
// resize_and_overwrite, which leaves it unfilled, and the string is cut to what was written when
// the writing is finished: the text is written once, with no buffer to copy it from and no fill
// of the room beforehand.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

class CTextWriter {
 public:
  explicit CTextWriter(std::u16string& out) : m_out(out) {}
  CTextWriter(const CTextWriter&) = delete;
  CTextWriter& operator=(const CTextWriter&) = delete;
  // Writing that was not finished (an exception on the way) leaves the string as it was before
  // the room it was writing into.
  ~CTextWriter() {
    if (m_end) m_out.resize(m_taken);
  }

  // Where the writing starts: the string's end, with room for `count` characters. Writers keep
  // the write position in a local pointer, which stays in a register.
  char16_t* Begin(size_t count = 0) { return Take(nullptr, count); }
  // `p`, or where it now is, with room for `count` characters after it.
  char16_t* Room(char16_t* p, size_t count) {
    if (count <= static_cast<size_t>(m_end - p)) return p;
    return Take(p, count);
  }
  template <size_t N>
  char16_t* Put(char16_t* p, const char16_t (&text)[N]) {
    p = Room(p, N - 1);
    std::memcpy(p, text, (N - 1) * sizeof(char16_t));
    return p + (N - 1);
  }
  char16_t* Put(char16_t* p, std::u16string_view text) {
    p = Room(p, text.size());
    std::memcpy(p, text.data(), text.size() * sizeof(char16_t));
    return p + text.size();
  }
  // The string ends at `p`. It can be changed again by others; the next Begin (or Room with a
  // null pointer) takes room from its end.
  void Finish(const char16_t* p) {
    m_out.resize(static_cast<size_t>(p - m_out.data()));
    m_end = nullptr;
  }

 private:
  // Room taken at least at once, so that short pieces seldom take it.
  static constexpr size_t kStep = 4096;

  char16_t* Take(const char16_t* p, size_t count) {
    const size_t offset = p ? static_cast<size_t>(p - m_out.data()) : m_out.size();
    const size_t size = offset + std::max(count, kStep);
    m_out.resize(offset);  // what lies after `p` was never written
    m_out.resize_and_overwrite(size, [](char16_t*, size_t room) { return room; });
    m_taken = offset;
    m_end = m_out.data() + size;
    return m_out.data() + offset;
  }

  std::u16string& m_out;
  char16_t* m_end = nullptr;  // the end of the room; null when the writing is finished
  size_t m_taken = 0;         // where the room started
};
