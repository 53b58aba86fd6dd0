// The lenient JSON tokenizer behind CXmlDocument::ParseJson: a flat array of tokens over the
// text, then the element tree built from them.
//
// It accepts unquoted words of printable ASCII as values, skips from a '/' to the end of the
// line, validates string escapes without decoding them, and does not check literals or numbers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class CXmlDocument;

enum : int { kJsonOk = 0, kJsonInvalid = -2, kJsonPartial = -3 };

enum JsonTokenType : int32_t {
  kJsonUndefined = 0,
  kJsonObject = 1,
  kJsonArray = 2,
  kJsonString = 3,
  kJsonPrimitive = 4
};

// Positions are indexes of UTF-16 characters in the text.
struct CJsonToken {
  int32_t m_nType = kJsonUndefined;
  // Object or array: its opening bracket. String: just after the opening quote. Primitive:
  // its first character.
  int32_t m_nStart = -1;
  // Object or array: just after its closing bracket, -1 while open. String: its closing
  // quote. Primitive: just after its last character.
  int32_t m_nEnd = -1;
  // Direct children: an object's keys, an array's items, 1 for a key whose value was read.
  int32_t m_nSize = 0;
  // Index of the containing token, or -1.
  int32_t m_nParent = -1;
};

// Tokenizes the text into `tokens` (replacing what they held). kJsonInvalid for a closing
// bracket that matches no open container, a bad escape, or a character outside U+0020..U+007E
// in an unquoted word; kJsonPartial when a container is still open at the end. A string left
// open at the end makes no token. Text longer than INT32_MAX characters is invalid.
int TokenizeJson(std::u16string_view text, std::vector<CJsonToken>& tokens);

// Builds the tree of the first token and what it holds under the document's root. A member
// whose value is missing from the token list, or whose key is an object or array while its
// value is an array, is skipped. Works without recursion, so any depth is safe.
void BuildJsonTree(std::u16string_view text, const std::vector<CJsonToken>& tokens, CXmlDocument& doc);
