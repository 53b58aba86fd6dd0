/*
 * Parses JSON by recursive descent in one pass over the text, building a tree of values that own
 * their text. Value picks the reader by the first character, and Object and Array call it back one
 * level deeper. All readers share m_pos and m_line and leave m_pos just past what they read. The
 * first fault throws JsonError with the current line, so no partial tree is returned.
 */
#include "host/json_reader.h"

#include <cstdint>
#include <unordered_set>

#include "torrelux/text.h"

namespace {

constexpr char kEndsEarly[] = "the file ends before the JSON value is complete";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class CJsonParser {
 public:
  explicit CJsonParser(std::string_view json) : m_text(json) {
    // A byte order mark is skipped only at the very start.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
  }

  JsonValue Document() {
    // Value doesn't skip white space itself; its callers do, so that the line it records is that
    // of the value's first character.
    SkipSpace();
    // The root counts as level 1, so exactly kMaxJsonDepth nested containers are accepted.
    JsonValue root = Value(1);
    SkipSpace();
    if (m_pos < m_text.size()) Fail("unexpected text after the end of the JSON value");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw JsonError(m_line, reason); }

  bool AtEnd() const { return m_pos >= m_text.size(); }
  // Gives '\0' at the end, which lets callers compare characters without a bounds check. A null
  // byte in the text looks the same, so AtEnd decides where the difference matters.
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }

  void SkipSpace() {
    for (; !AtEnd(); ++m_pos) {
      const char c = m_text[m_pos];
      if (c == '\n') {
        // Only '\n' counts, so a "\r\n" ending is one line. Texts can't contain raw line breaks,
        // so no other place has to count them.
        ++m_line;
      } else if (c != ' ' && c != '\t' && c != '\r') {
        return;
      }
    }
  }

  void Expect(char wanted, const char* reason) {
    SkipSpace();
    // Tested before the character so that a cut-off file is reported as such, not as a missing
    // bracket or comma.
    if (AtEnd()) Fail(kEndsEarly);
    if (Peek() != wanted) Fail(reason);
    ++m_pos;
  }

  JsonValue Value(int depth) {
    if (AtEnd()) Fail(kEndsEarly);
    JsonValue value;
    // Recorded before the contents are read, because they move m_line on.
    value.line = m_line;
    const char c = m_text[m_pos];
    if (c == '{' || c == '[') {
      // Checked before recursing, so the limit also bounds this parser's own stack. Only
      // containers are tested; plain values never recurse.
      if (depth > kMaxJsonDepth)
        Fail("objects and arrays nest deeper than " + std::to_string(kMaxJsonDepth) + " levels");
      ++m_pos;
      if (c == '{') {
        Object(value, depth);
      } else {
        Array(value, depth);
      }
    } else if (c == '"') {
      value.kind = JsonValue::kString;
      value.text = String();
    } else if (c == '-' || IsDigit(c)) {
      value.kind = JsonValue::kNumber;
      value.text = Number();
    } else if (Literal("true")) {
      value.kind = JsonValue::kTrue;
    } else if (Literal("false")) {
      value.kind = JsonValue::kFalse;
    } else if (Literal("null")) {
      value.kind = JsonValue::kNull;
    } else {
      Fail("expected a value (an object, array, text in double quotes, number, true, false or null)");
    }
    return value;
  }

  bool Literal(std::string_view word) {
    // substr shortens at the end of the text, so a cut-off word just fails to match. "truex"
    // matches "true" here and is refused by whatever reads the 'x' next.
    if (m_text.substr(m_pos, word.size()) != word) return false;
    m_pos += word.size();
    return true;
  }

  // Skips white space and the closing bracket when it comes next.
  bool Closes(char bracket) {
    SkipSpace();
    if (Peek() != bracket) return false;
    ++m_pos;
    return true;
  }

  void Object(JsonValue& object, int depth) {
    object.kind = JsonValue::kObject;
    if (Closes('}')) return;
    std::unordered_set<std::u16string> seen;
    for (;;) {
      SkipSpace();
      if (AtEnd()) Fail(kEndsEarly);
      // Also refuses a trailing comma, since '}' after ',' is not a key.
      if (Peek() != '"') Fail("expected a key in double quotes");
      JsonKey key{{}, m_line};
      key.name = String();
      if (!seen.insert(key.name).second)
        Fail("the key \"" + std::string(m_text.substr(m_keyStart, m_pos - m_keyStart - 1)) + "\" is given twice");
      Expect(':', "expected ':' after the key");
      SkipSpace();
      // The key goes in together with its value, keeping keys[i] and elements[i] in step.
      object.keys.push_back(std::move(key));
      object.elements.push_back(Value(depth + 1));
      if (Closes('}')) return;
      Expect(',', "expected ',' or '}' after the value");
    }
  }

  void Array(JsonValue& array, int depth) {
    array.kind = JsonValue::kArray;
    if (Closes(']')) return;
    for (;;) {
      SkipSpace();
      // After a trailing comma Value meets ']' and fails.
      array.elements.push_back(Value(depth + 1));
      if (Closes(']')) return;
      Expect(',', "expected ',' or ']' after the value");
    }
  }

  // The characters of a number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
  std::u16string Number() {
    const size_t start = m_pos;
    if (Peek() == '-') ++m_pos;
    // A leading 0 stands alone; any digit after it is left for the last check to refuse.
    if (Peek() == '0') {
      ++m_pos;
    } else if (!Digits()) {
      Fail("a number needs digits");
    }
    if (Peek() == '.') {
      ++m_pos;
      if (!Digits()) Fail("a number needs digits after '.'");
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++m_pos;
      if (Peek() == '+' || Peek() == '-') ++m_pos;
      if (!Digits()) Fail("a number needs digits in its exponent");
    }
    // Digits takes every digit it finds, so only a number starting with 0, such as 012, can arrive
    // here with one left over.
    if (IsDigit(Peek())) Fail("a number cannot start with 0 followed by digits");
    // Kept as characters, so nothing is rounded or overflows here; whoever reads the tree converts
    // it.
    return std::u16string(m_text.begin() + start, m_text.begin() + m_pos);
  }

  bool Digits() {
    const size_t start = m_pos;
    while (IsDigit(Peek())) ++m_pos;
    return m_pos > start;
  }

  // Reads from the opening quote to just past the closing one.
  std::u16string String() {
    // Steps over the opening quote and remembers where the content begins.
    m_keyStart = ++m_pos;
    std::u16string text;
    for (;;) {
      if (AtEnd()) Fail("the file ends inside a text");
      // Without the unsigned cast, UTF-8 bytes could be negative and would pass for control
      // characters.
      const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
      if (c == '"') {
        ++m_pos;
        return text;
      }
      if (c < 0x20) Fail("a text cannot hold a line break or control character; write it as \\n, \\t or \\u00XX");
      if (c == '\\') {
        Escape(text);
      } else if (c < 0x80) {
        text += static_cast<char16_t>(c);
        ++m_pos;
      } else {
        Utf8Sequence(text);
      }
    }
  }

  void Escape(std::u16string& text) {
    ++m_pos;
    const char c = Peek();
    static constexpr std::string_view kNames = "\"\\/bfnrt";
    // Matches kNames position by position; an escape has to be added to both at the same place.
    static constexpr char16_t kCodes[] = u"\"\\/\b\f\n\r\t";
    const size_t named = AtEnd() ? std::string_view::npos : kNames.find(c);
    if (named != std::string_view::npos) {
      text += kCodes[named];
      ++m_pos;
      return;
    }
    if (c != 'u') Fail("unknown escape in a text; use \\\" \\\\ \\/ \\b \\f \\n \\r \\t or \\uXXXX");
    ++m_pos;
    unsigned unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = torrelux::HexDigitValue(static_cast<unsigned char>(Peek()));
      if (digit < 0) Fail("\\u needs four hexadecimal digits");
      unit = unit * 16 + static_cast<unsigned>(digit);
      ++m_pos;
    }
    text += static_cast<char16_t>(unit);
  }

  // One UTF-8 encoded character from its lead byte; overlong forms, surrogates and code points
  // beyond U+10FFFF are refused.
  void Utf8Sequence(std::u16string& text) {
    // Moves m_pos past the whole sequence, which String relies on to advance.
    const char32_t code = torrelux::NextUtf8(m_text, m_pos);
    if (code == torrelux::kInvalidUtf8) Fail("the file is not valid UTF-8");
    torrelux::AppendUtf16(text, code);
  }

  // Not owned: the caller's text has to outlive the parser.
  std::string_view m_text;
  size_t m_pos = 0;
  int m_line = 1;
  // Where the last text read began, to quote a repeated key as it was written.
  size_t m_keyStart = 0;
};

}  // namespace

// The parser starts at the beginning only once, so each call makes a new one.
JsonValue ParseJson(std::string_view json) { return CJsonParser(json).Document(); }
