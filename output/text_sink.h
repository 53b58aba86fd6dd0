// CTextSink: collects a generator's many short pieces in a small buffer and appends them to the
// output text a buffer at a time, so that each piece costs a few moves, not a call.
#pragma once

#include <string>
#include <string_view>

#include "core/helpers.h"

class CTextSink {
 public:
  explicit CTextSink(std::u16string& out) : m_out(out) {}
  CTextSink(const CTextSink&) = delete;
  CTextSink& operator=(const CTextSink&) = delete;

  // Literals keep their length from their type, so their copy is a few moves.
  template <size_t N>
  void Put(const char16_t (&text)[N]) {
    constexpr size_t length = N - 1;
    static_assert(length <= kSize);
    if (length > kSize - m_used) Flush();
    std::char_traits<char16_t>::copy(m_buffer + m_used, text, length);
    m_used += length;
  }
  void Put(std::u16string_view text) { Put(text.data(), text.size()); }
  void Put(const char16_t* text, size_t length) {
    if (length > kSize - m_used) {
      Flush();
      if (length > kSize) {
        m_out.append(text, length);
        return;
      }
    }
    std::char_traits<char16_t>::copy(m_buffer + m_used, text, length);
    m_used += length;
  }
  void Put(char16_t c) { Put(&c, 1); }
  // IntToText of `value`.
  void PutInt(int value) {
    char16_t digits[kIntTextSize];
    char16_t* const end = digits + kIntTextSize;
    const char16_t* first = FormatInt(end, value);
    Put(first, static_cast<size_t>(end - first));
  }
  // ColorToHtml of `color`.
  void PutColor(COLORREF color) {
    char16_t text[7];
    FormatColor(text, color);
    Put(text, 7);
  }
  // Appends what is collected to the output text; call it before the text is used.
  void Flush() {
    m_out.append(m_buffer, m_used);
    m_used = 0;
  }

 private:
  // Small on purpose: once the output outgrows the caches, short copies into it overlap with
  // generating the next pieces, where long ones stall on memory.
  static constexpr size_t kSize = 256;
  std::u16string& m_out;
  size_t m_used = 0;
  char16_t m_buffer[kSize];
};
