// CTextSink: a generator's many short pieces written straight into the output text, so that
// each piece costs a few moves, not a call.
#pragma once

#include <string>
#include <string_view>

#include "model/helpers.h"
#include "framework/text_writer.h"
#include "torrelux/text.h"

class CTextSink {
 public:
  explicit CTextSink(std::u16string& out) : m_writer(out) {}
  CTextSink(const CTextSink&) = delete;
  CTextSink& operator=(const CTextSink&) = delete;

  // Literals keep their length from their type, so their copy is a few moves.
  template <size_t N>
  void Put(const char16_t (&text)[N]) {
    m_p = m_writer.Put(m_p, text);
  }
  void Put(std::u16string_view text) { m_p = m_writer.Put(m_p, text); }
  void Put(const char16_t* text, size_t length) { Put(std::u16string_view(text, length)); }
  void Put(char16_t c) {
    m_p = m_writer.Room(m_p, 1);
    *m_p++ = c;
  }
  // IntToText of `value`.
  void PutInt(int value) {
    m_p = m_writer.Room(m_p, torrelux::kMostDecimalUnits);
    m_p = torrelux::FormatDecimal(m_p, value);
  }
  // ColorToHtml of `color`.
  void PutColor(COLORREF color) {
    m_p = m_writer.Room(m_p, 7);
    FormatColor(m_p, color);
    m_p += 7;
  }
  // Ends the output text after what is written; call it before the text is used. Pieces put
  // after it follow the text's end then.
  void Flush() {
    if (m_p) m_writer.Finish(m_p);
    m_p = nullptr;
  }

 private:
  CTextWriter m_writer;
  char16_t* m_p = nullptr;  // the write position; null before the first piece and after Flush
};
