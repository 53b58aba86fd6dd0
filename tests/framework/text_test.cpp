#include <algorithm>
#include <climits>
#include <span>
#include <stdexcept>

#include <gtest/gtest.h>

#include "torrelux/text.h"

using namespace torrelux;

TEST(Utf8, RoundTripsEveryPlane) {
  const std::u16string text = u"Caf\u00E9 \u20AC \U0001F600 \uFFFD";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_EQ(Utf16ToUtf8(u"\u00E9"), "\xC3\xA9");
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    const char* bytes;
    std::u16string expected;
  } cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                  // truncated sequence
      {"\xC0\xAF", u"\uFFFD\uFFFD"},         // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xE2\x82" "x", u"\uFFFD\uFFFDx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.expected);
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(Cp1252, MapsTheHighRange) {
  EXPECT_EQ(Cp1252ToUtf16("\x80\x81\x9F\xE9 A"), u"\u20AC\u0081\u0178\u00E9 A");
}

TEST(Text, CaseAndTrim) {
  EXPECT_EQ(ToLower(u"ABC \u00C9\u0410x"), u"abc \u00E9\u0430x");
  EXPECT_EQ(CompareNoCase(u"Arial", u"ARIAL"), 0);
  EXPECT_LT(CompareNoCase(u"abc", u"ABD"), 0);
  EXPECT_GT(CompareNoCase(u"abcd", u"ABC"), 0);
  EXPECT_TRUE(EqualsNoCase(u"Font Awesome", u"font awesome"));
  EXPECT_EQ(Trim(u" \t x y \r\n"), u"x y");
  EXPECT_EQ(TrimLeft(u"  x "), u"x ");
  EXPECT_EQ(TrimRight(u"  x "), u"  x");
  EXPECT_EQ(FromPointer(nullptr), u"");
}

TEST(Text, ReplaceCountsNonOverlappingHits) {
  std::u16string text = u"aaa.cvx64.cvx";
  EXPECT_EQ(Replace(text, u"aa", u"b"), 1);
  EXPECT_EQ(text, u"ba.cvx64.cvx");
  EXPECT_EQ(Replace(text, u".cvx64", u".pdf"), 1);
  EXPECT_EQ(Replace(text, u".cvx", u".pdf"), 1);
  EXPECT_EQ(text, u"ba.pdf.pdf");
  EXPECT_EQ(Replace(text, u"", u"x"), 0);
  EXPECT_EQ(Replace(text, u"zz", u"x"), 0);
}

// The placeholder-free conversion as one character at a time, to hold the fast one against.
std::string PlainUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    else if (c >= 0xD800 && c <= 0xDFFF)
      c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
              static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
              static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return out;
}

TEST(AppendUtf8, EdgeCases) {
  struct Case {
    std::u16string text;
    const char* expected;
  } cases[] = {
      {u"", ""},
      {u"plain", "plain"},
      {u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
      {u"\uD7FF\uE000", "\xED\x9F\xBF\xEE\x80\x80"},
      {u"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      // Unpaired surrogates: alone, at the end, reversed, a high one before another high one.
      {std::u16string(1, u'\xD800'), "\xEF\xBF\xBD"},
      {std::u16string(1, u'\xDFFF'), "\xEF\xBF\xBD"},
      {u"a" + std::u16string(1, u'\xDBFF'), "a\xEF\xBF\xBD"},
      {std::u16string{u'\xDC00', u'\xD800'}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {std::u16string{u'\xD800', u'\xD800', u'\xDC00'}, "\xEF\xBF\xBD\xF0\x90\x80\x80"},
      {std::u16string{u'\xD800', u'x'}, "\xEF\xBF\xBDx"},
      // A pair split across the sixteen-unit rounds, and a lone surrogate at a round's end.
      {std::u16string(15, u'a') + u"\U0001F600" + std::u16string(20, u'b'),
       "aaaaaaaaaaaaaaa\xF0\x9F\x98\x80" "bbbbbbbbbbbbbbbbbbbb"},
      {std::u16string(15, u'a') + std::u16string(1, u'\xD83D') + std::u16string(16, u'b'),
       "aaaaaaaaaaaaaaa\xEF\xBF\xBD" "bbbbbbbbbbbbbbbb"},
      {std::u16string(31, u'a') + u"\u00E9", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PlainUtf8(c.text));
    std::string out = "<";
    AppendUtf8(out, c.text);
    EXPECT_EQ(out, std::string("<") + c.expected);
    EXPECT_EQ(Utf16ToUtf8(c.text), c.expected);
    EXPECT_LE(out.size() - 1, MostUtf8Bytes(c.text));
  }
}

TEST(AppendUtf8, ReplacesThePlaceholderWhileConverting) {
  struct Case {
    std::u16string text;
    std::string replacement;
    const char* expected;
  } cases[] = {
      {u"#cv_$ID$ .b", "17", "#cv_17 .b"},
      {u"$ID$", "17", "17"},
      {u"$ID$$ID$", "", ""},
      // Left to right, not overlapping; a partial one stays as written.
      {u"$ID$ID$", "7", "7ID$"},
      {u"$I$ID", "7", "$I$ID"},
      {u"x$ID", "7", "x$ID"},
      {u"\u00E9$ID$\U0001F600", "-2147483648", "\xC3\xA9-2147483648\xF0\x9F\x98\x80"},
      // The replacement does not pair with the surrogates around it.
      {std::u16string(1, u'\xD800') + u"$ID$" + std::u16string(1, u'\xDC00'), "1", "\xEF\xBF\xBD" "1\xEF\xBF\xBD"},
      // Around the sixteen-unit rounds: inside one, across two, at the very end.
      {std::u16string(14, u'a') + u"$ID$" + std::u16string(14, u'b'), "9",
       "aaaaaaaaaaaaaa9bbbbbbbbbbbbbb"},
      {std::u16string(32, u'a') + u"$ID$", "9", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PlainUtf8(c.text));
    const Utf8Rewrite rewrites[] = {{u"$ID$", c.replacement}};
    std::string out;
    AppendUtf8(out, c.text, rewrites);
    EXPECT_EQ(out, c.expected);
    EXPECT_LE(out.size(), MostUtf8Bytes(c.text, rewrites));
  }
  // A long replacement of many placeholders fits the room taken for it.
  std::u16string many;
  for (int i = 0; i < 100; ++i) many += u"$ID$";
  const Utf8Rewrite longId[] = {{u"$ID$", "-2147483648"}};
  std::string out;
  AppendUtf8(out, many, longId);
  EXPECT_EQ(out.size(), 1100u);
  EXPECT_LE(out.size(), MostUtf8Bytes(many, longId));
}

// The rewrites applied by a plain left-to-right scan, each piece between them converted alone:
// a rewrite's text is ASCII, so no surrogate pair spans a cut.
std::string RewrittenPlainUtf8(std::u16string_view text, std::span<const Utf8Rewrite> rewrites) {
  std::string out;
  size_t piece = 0;
  for (size_t i = 0; i < text.size();) {
    const auto rewrite = std::find_if(rewrites.begin(), rewrites.end(),
                                      [&](const Utf8Rewrite& r) { return text.substr(i).starts_with(r.from); });
    if (rewrite == rewrites.end()) {
      ++i;
      continue;
    }
    out += PlainUtf8(std::u16string(text.substr(piece, i - piece)));
    out += rewrite->to;
    i += rewrite->from.size();
    piece = i;
  }
  return out + PlainUtf8(std::u16string(text.substr(piece)));
}

// Every text of a few units from an alphabet of the awkward ones, at every offset from the
// sixteen-unit rounds, against the conversion one character at a time, with no rewrites and with
// the two a style sheet in a page takes.
TEST(AppendUtf8, AgreesWithACharacterLoop) {
  const char16_t alphabet[] = {u'a', u'$', u'<', u'/', u'\u00E9', u'\u20AC', u'\xD83D', u'\xDE00', u'\xFFFF'};
  constexpr int kLetters = std::size(alphabet);
  const Utf8Rewrite style[] = {{u"$ID$", "12"}, {u"</", "<\\/"}};
  for (size_t prefix = 0; prefix < 18; ++prefix) {
    for (int code = 0; code < kLetters * kLetters * kLetters * kLetters; ++code) {
      std::u16string text(prefix, u'p');
      for (int k = 0, c = code; k < 4; ++k, c /= kLetters) text += alphabet[c % kLetters];
      text += u"ID$tail";
      std::string out;
      AppendUtf8(out, text);
      ASSERT_EQ(out, PlainUtf8(text)) << prefix << ' ' << code;
      out.clear();
      AppendUtf8(out, text, style);
      ASSERT_EQ(out, RewrittenPlainUtf8(text, style)) << prefix << ' ' << code;
      ASSERT_LE(out.size(), MostUtf8Bytes(text, style));
    }
  }
}

TEST(AppendUtf8, RefusesRewritesItCannotApply) {
  const Utf8Rewrite empty[] = {{u"", "x"}};
  const Utf8Rewrite three[] = {{u"a", "1"}, {u"b", "2"}, {u"c", "3"}};
  std::string out = "kept";
  EXPECT_THROW(AppendUtf8(out, u"abc", empty), std::invalid_argument);
  EXPECT_THROW(AppendUtf8(out, u"abc", three), std::invalid_argument);
  EXPECT_EQ(out, "kept");
}

// The answers of the standard search, for what is sought at every place around the sixteen-unit
// rounds, partly there, twice, longer than the text, and empty.
TEST(FindText, AnswersAsTheStandardSearch) {
  const std::u16string_view wanted[] = {u"file://", u"f", u"ff", u""};
  for (std::u16string_view sought : wanted) {
    for (size_t at = 0; at < 40; ++at) {
      const std::u16string texts[] = {
          std::u16string(at, u'x') + std::u16string(sought) + u"tail",
          std::u16string(at, u'f') + u"file:/" + std::u16string(at % 7, u'f'),
          std::u16string(at, u'y') + u"fil" + std::u16string(sought) + std::u16string(sought),
          std::u16string(sought).substr(0, at % (sought.size() + 1)),
      };
      for (const std::u16string& text : texts)
        ASSERT_EQ(FindText(text, sought), text.find(sought)) << PlainUtf8(text) << " / " << PlainUtf8(std::u16string(sought));
    }
  }
}

// Every digit count, at both ends, with both signs, as the standard library writes them.
TEST(IntToU16, WritesEveryDigitCount) {
  std::vector<long long> values = {0, LLONG_MIN, LLONG_MAX};
  for (long long power = 1;; power *= 10) {
    for (const long long magnitude : {power - 1, power, power + 1})
      for (const long long value : {magnitude, -magnitude}) values.push_back(value);
    if (power > LLONG_MAX / 10) break;
  }
  for (const long long value : values) {
    const std::string expected = std::to_string(value);
    EXPECT_EQ(IntToU16(value), std::u16string(expected.begin(), expected.end())) << value;
  }
}
