#include "parsers/json_tokenizer.h"

#include "parsers/scan.h"
#include "torrelux/text.h"

#include <cstddef>
#include <limits>

namespace {

bool IsBlank(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

class CJsonTokenizer {
 public:
  CJsonTokenizer(std::u16string_view text, std::vector<CJsonToken>& tokens) : m_text(text), m_tokens(tokens) {
    m_skip.reserve(tokens.capacity());
  }

  int Run() {
    bool inComment = false;
    for (size_t pos = 0; pos < m_text.size(); ++pos) {
      const char16_t c = m_text[pos];
      if (inComment) {
        inComment = c != u'\r' && c != u'\n';
        continue;
      }
      switch (c) {
        case u'{':
        case u'[':
          OpenContainer(c == u'{' ? kJsonObject : kJsonArray, pos);
          break;
        case u'}':
        case u']':
          if (!CloseContainer(c == u'}' ? kJsonObject : kJsonArray, pos)) return kJsonInvalid;
          break;
        case u'"': {
          const int result = ReadString(pos);
          if (result != kJsonOk) return result;
          if (pos >= m_text.size()) return Finish();
          break;
        }
        case u'\t':
        case u'\n':
        case u'\r':
        case u' ':
          break;
        case u':':
          m_super = static_cast<int32_t>(m_tokens.size()) - 1;
          break;
        case u',':
          if (m_super != -1 && m_tokens[m_super].m_nType != kJsonObject && m_tokens[m_super].m_nType != kJsonArray)
            m_super = m_tokens[m_super].m_nParent;
          break;
        case u'/':
          inComment = true;
          break;
        default:
          if (!ReadPrimitive(pos)) return kJsonInvalid;
          break;
      }
    }
    return Finish();
  }

 private:
  CJsonToken& Add(int32_t type, size_t start, size_t end) {
    CJsonToken& token = m_tokens.emplace_back();
    token.m_nType = type;
    token.m_nStart = static_cast<int32_t>(start);
    token.m_nEnd = end == std::u16string_view::npos ? -1 : static_cast<int32_t>(end);
    token.m_nParent = m_super;
    m_skip.push_back(m_super);
    if (m_super != -1) ++m_tokens[m_super].m_nSize;
    return token;
  }

  void OpenContainer(int32_t type, size_t pos) {
    Add(type, pos, std::u16string_view::npos);
    m_super = static_cast<int32_t>(m_tokens.size()) - 1;
  }

  // Closes the first open container among the last token and its ancestors, which must be of
  // `type`; when there is none, the bracket must match the outermost ancestor and a container
  // must be awaiting a value.
  bool CloseContainer(int32_t type, size_t pos) {
    if (m_tokens.empty()) return false;
    CJsonToken& token = m_tokens[FindOpenOrOutermost(static_cast<int32_t>(m_tokens.size()) - 1)];
    if (!IsOpen(token)) return token.m_nType == type && m_super != -1;
    if (token.m_nType != type) return false;
    token.m_nEnd = static_cast<int32_t>(pos + 1);
    m_super = token.m_nParent;
    return true;
  }

  static bool IsOpen(const CJsonToken& token) { return token.m_nStart != -1 && token.m_nEnd == -1; }

  // Walking up parent by parent would cost the nesting depth at every closing bracket. Tokens
  // only ever go from open to closed, and a parent always comes before its children, so each
  // token keeps a link that skips the closed tokens above it (path compression).
  int32_t FindOpenOrOutermost(int32_t index) {
    int32_t found = index;
    while (!IsOpen(m_tokens[found]) && m_tokens[found].m_nParent != -1) found = m_skip[found];
    while (index != found) {
      const int32_t next = m_skip[index];
      m_skip[index] = found;
      index = next;
    }
    return found;
  }

  // Reads the string whose opening quote is at `pos` and leaves `pos` at its closing quote,
  // or at the end of the text when it is not closed (then no token is made).
  int ReadString(size_t& pos) {
    const size_t start = pos + 1;
    for (size_t i = parsers_detail::FindEither(m_text, start, u'"', u'\\'); i != parsers_detail::npos;
         i = parsers_detail::FindEither(m_text, i + 1, u'"', u'\\')) {
      if (m_text[i] == u'"') {
        Add(kJsonString, start, i);
        pos = i;
        return kJsonOk;
      }
      if (i + 1 >= m_text.size()) break;
      ++i;
      switch (m_text[i]) {
        case u'"': case u'/': case u'\\': case u'b': case u'f': case u'n': case u'r': case u't':
          break;
        case u'u':
          for (int k = 0; k < 4 && i + 1 < m_text.size(); ++k) {
            if (torrelux::HexDigitValue(m_text[i + 1]) < 0) return kJsonInvalid;
            ++i;
          }
          break;
        default:
          return kJsonInvalid;
      }
    }
    pos = m_text.size();
    return kJsonOk;
  }

  // Reads the unquoted word at `pos` and leaves `pos` at its last character.
  bool ReadPrimitive(size_t& pos) {
    size_t end = pos;
    for (; end < m_text.size(); ++end) {
      const char16_t c = m_text[end];
      if (IsBlank(c) || c == u',' || c == u']' || c == u'}') break;
      if (c < 0x20 || c > 0x7E) return false;
    }
    Add(kJsonPrimitive, pos, end);
    pos = end - 1;
    return true;
  }

  int Finish() const {
    for (const CJsonToken& token : m_tokens)
      if (token.m_nStart != -1 && token.m_nEnd == -1) return kJsonPartial;
    return kJsonOk;
  }

  std::u16string_view m_text;
  std::vector<CJsonToken>& m_tokens;
  std::vector<int32_t> m_skip;  // per token: an ancestor with only closed tokens in between
  int32_t m_super = -1;
};

}  // namespace

int TokenizeJson(std::u16string_view text, std::vector<CJsonToken>& tokens) {
  tokens.clear();
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return kJsonInvalid;
  // Glyph maps make a token for every six characters or so; room for that spares a copy.
  tokens.reserve(text.size() / 6);
  return CJsonTokenizer(text, tokens).Run();
}
