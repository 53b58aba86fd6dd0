// A strict JSON reader for files that people edit by hand: it accepts exactly the JSON grammar
// (UTF-8, an optional byte order mark) and remembers the line of every value and key, so that
// whoever interprets the tree can name the line of a wrong value.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A text that is not JSON, or a tree that does not fit what the reader of the file expects.
class JsonError : public std::runtime_error {
 public:
  JsonError(int line, const std::string& reason) : std::runtime_error(reason), m_line(line) {}
  int Line() const { return m_line; }

 private:
  int m_line;
};

struct JsonKey {
  std::u16string name;
  int line = 0;
};

struct JsonValue {
  enum Kind { kNull, kFalse, kTrue, kNumber, kString, kArray, kObject };

  Kind kind = kNull;
  // Line of the value's first character, from 1.
  int line = 0;
  // kString: the decoded text (a \u escape gives its code unit, so unpaired surrogates stay as
  // written). kNumber: the number's characters as written.
  std::u16string text;
  // kArray: the elements. kObject: the members' values, in file order, each named by keys[i].
  std::vector<JsonValue> elements;
  std::vector<JsonKey> keys;
};

// Containers nested deeper than this are refused, so that the tree and its readers stay within
// a small, fixed amount of stack.
constexpr int kMaxJsonDepth = 2100;

// The tree of `json`; JsonError with the line of the first fault (a syntax error, invalid
// UTF-8, a key given twice in one object, nesting beyond kMaxJsonDepth).
JsonValue ParseJson(std::string_view json);
