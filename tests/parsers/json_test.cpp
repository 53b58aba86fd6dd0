/*
 * Checks how JSON text becomes an element tree, from the tokens up to files on disk. TokenizeJson
 * is tested alone for the flat token list it fills, ParseJson for the tree built from a string,
 * and LoadJson for a tree read from a UTF-8 file. DumpTree turns a tree into one line for
 * comparing; the deep test walks the children itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "parsers/json_tokenizer.h"
#include "parsers/xml_document.h"
#include "tests/parsers/tree_dump.h"

// A parsed root is named JSON, array items without a key are named unknown, and an unquoted key
// gives an empty name. Escapes are checked but stay in the text as written.
TEST(ParseJson, Trees) {
  struct Case {
    const char16_t* json;
    int result;
    const char* tree;
  } cases[] = {
      {u"", kJsonOk, "JSON"},
      {u"{\"icons\":{\"e900\":{\"name\":\"home\"}}}", kJsonOk, "JSON(icons(e900(name=home)))"},
      {u"{\n// a note, \"quoted\" and {bracketed}\n\"a\": 1, // trailing\n\"b\": true\n}", kJsonOk, "JSON(a=1,b=true)"},
      // An array under a key gives the object one child per item, each named by the key.
      {u"{\"id\":7,\"tags\":[\"x\",\"y\"],\"z\":null}", kJsonOk, "JSON(id=7,tags=x,tags=y,z=null)"},
      {u"[1, 2]", kJsonOk, "JSON(unknown=1,unknown=2)"},
      {u"[[1],{\"k\":\"v\"}]", kJsonOk, "JSON(unknown(unknown=1),unknown(k=v))"},
      {u"{\"a\":{\"b\":[{\"c\":1}]}}", kJsonOk, "JSON(a(b(c=1)))"},
      {u"{\"a\":\"say \\\"hi\\\" \\u00e9\\n\"}", kJsonOk, "JSON(a=say \\\"hi\\\" \\u00e9\\n)"},
      {u"{\"a\":\"\"}", kJsonOk, "JSON(a)"},
      {u"\"top\"", kJsonOk, "JSON=top"},
      {u"{word: -1.5e3x}", kJsonOk, "JSON(_=-1.5e3x)"},
      // A string still open at the end is dropped.
      {u"{\"a\":1} \"open", kJsonOk, "JSON(a=1)"},
      // Members the builder cannot place are skipped.
      {u"{\"a\"}", kJsonOk, "JSON"},
      {u"{\"a\":{\"b\"}}", kJsonOk, "JSON(a)"},
      {u"{{}:[1],\"k\":2}", kJsonOk, "JSON"},
      {u"{[]:[1]}", kJsonOk, "JSON"},
      // Failures leave an empty tree.
      {u"{]", kJsonInvalid, "_"},
      {u"]", kJsonInvalid, "_"},
      {u"[1]]", kJsonInvalid, "_"},
      {u"{\"a\":\"\\x\"}", kJsonInvalid, "_"},
      {u"{\"a\":\"\\u12g4\"}", kJsonInvalid, "_"},
      {u"{\"a\":caf\u00e9}", kJsonInvalid, "_"},
      {u"{\"a\":\x01}", kJsonInvalid, "_"},
      {u"{\"a\":1", kJsonPartial, "_"},
      {u"[{}", kJsonPartial, "_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.json));
    CXmlDocument doc;
    // The document starts with another tree, so a row expecting "_" shows that a failure clears
    // the old tree, not just that nothing was built.
    doc.Parse(u"<old><tree/></old>");
    EXPECT_EQ(doc.ParseJson(c.json), c.result);
    EXPECT_EQ(DumpTree(doc.m_root), c.tree);
  }
}

TEST(ParseJson, TokenPositions) {
  const std::u16string json = u"{\"k\": [1, \"s\"]}";
  std::vector<CJsonToken> tokens;
  ASSERT_EQ(TokenizeJson(json, tokens), kJsonOk);
  // Ends are exclusive and strings are measured without their quotes: k runs from 2 to 3, and the
  // array from 6 to 14 takes in its closing bracket at 13. A parent is an index into the token
  // list, -1 at the top. The array's parent is token 1, its key, whose size of 1 counts that
  // value.
  struct Expected {
    int32_t type, start, end, size, parent;
  } expected[] = {
      {kJsonObject, 0, 15, 1, -1}, {kJsonString, 2, 3, 1, 0}, {kJsonArray, 6, 14, 2, 1},
      {kJsonPrimitive, 7, 8, 0, 2}, {kJsonString, 11, 12, 0, 2},
  };
  ASSERT_EQ(tokens.size(), std::size(expected));
  for (size_t i = 0; i < tokens.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tokens[i].m_nType, expected[i].type);
    EXPECT_EQ(tokens[i].m_nStart, expected[i].start);
    EXPECT_EQ(tokens[i].m_nEnd, expected[i].end);
    EXPECT_EQ(tokens[i].m_nSize, expected[i].size);
    EXPECT_EQ(tokens[i].m_nParent, expected[i].parent);
  }
}

TEST(ParseJson, DeepNestingNeitherOverflowsNorLeaks) {
  constexpr int kDepth = 100000;
  std::u16string json;
  // Each round opens an object and an array but adds only one tree level, since the array's item
  // becomes a child named k.
  for (int i = 0; i < kDepth; ++i) json += u"{\"k\":[";
  json += u"1";
  for (int i = 0; i < kDepth; ++i) json += u"]}";
  CXmlDocument doc;
  ASSERT_EQ(doc.ParseJson(json), kJsonOk);
  const CXmlElement* element = &doc.m_root;
  int depth = 0;
  while (!element->m_children.empty()) element = element->m_children[0], ++depth;
  EXPECT_EQ(depth, kDepth);
  EXPECT_EQ(element->m_strText, u"1");
  EXPECT_EQ(element->m_strName, u"k");
}

TEST(LoadJson, ReadsUtf8AndKeepsTheTreeWhenTheFileIsMissing) {
  const auto path = std::filesystem::temp_directory_path() / ("json-load-" + std::to_string(getpid()) + ".json");
  {
    std::ofstream out(path, std::ios::binary);
    // The lone FF byte is not valid UTF-8 and is read as U+FFFD, while E2 82 AC before it gives
    // one character.
    out << "{\r\n\t\"caf\xC3\xA9\": \"\xE2\x82\xAC\xFF\"\r\n}";
  }
  CXmlDocument doc;
  ASSERT_EQ(doc.LoadJson(path.u16string()), kJsonOk);
  ASSERT_EQ(doc.m_root.m_children.size(), 1u);
  EXPECT_EQ(doc.m_root.m_children[0]->m_strName, u"caf\u00E9");
  EXPECT_EQ(doc.m_root.m_children[0]->m_strText, u"\u20AC\uFFFD");
  std::filesystem::remove(path);
  // Unlike a failed ParseJson, which empties the tree, a load that cannot read its file must leave
  // the earlier tree in place.
  EXPECT_EQ(doc.LoadJson(path.u16string()), kJsonInvalid);
  EXPECT_EQ(DumpTree(doc.m_root), "JSON(caf\xC3\xA9=\xE2\x82\xAC\xEF\xBF\xBD)");
}
