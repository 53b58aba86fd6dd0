// Menu settings as JSON text: the exact text written, what reading changes, and the line and
// reason of every fault.
#include "host/menu_json.h"

#include <gtest/gtest.h>

#include "tests/host/changed_menu.h"

namespace {

// Takes its own copy because SerializeSettings is one method for storing and loading, called on a
// settings object that loading changes; callers can thus pass constants and temporaries. Comparing
// these bytes compares two menus as their record stores them, whatever the JSON writer does.
std::vector<uint8_t> RecordBytes(CMenuSettings settings) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  settings.SerializeSettings(ar);
  return stream.Bytes();
}

// The title holds an accent and double quotes, so the page part of the text needs UTF-8 and
// escapes too. The third member is left at its default, which is written as "submenus": true.
const PageSettings kPage{"zh-Hans", "Caf\u00e9 \"Zur Br\u00fccke\""};

// The page is fixed, so two of these texts differ only where the menu settings differ.
std::string Json(const CMenuSettings& settings) { return MenuToJson(settings, kPage); }

// Applies `json` to `settings`, and to a copy of kPage, which it returns.
PageSettings Apply(std::string_view json, CMenuSettings& settings) {
  // A fresh copy per call: page changes do not carry over from one call to the next, while changes
  // to `settings` do.
  PageSettings page = kPage;
  ApplyMenuJson(json, settings, page);
  return page;
}

}  // namespace

TEST(MenuJson, WritesTheRecordFieldsInOrderWithTwoSpaceIndentation) {
  CMenuSettings s;
  // Colours are 0x00BBGGRR: in 0x009CBC1A red is 1A, green BC and blue 9C, so the text has
  // "#1abc9c".
  CMenuItem home = MenuItemOf(u"H\u00f6me \"1\"", 0x009CBC1A);
  // The top byte is set, which "#rrggbb" has no room for, so this colour is written as the plain
  // number 4278190080 (0xFF000000).
  home.m_Children.Add(MenuItemOf(u"Sub", 0xFF000000));
  s.m_MenuItems.Add(home);
  s.m_strPerspective = u"2000";
  s.m_BreakpointData = {{u"-1", u"12"}};
  // 1 is written as true. Another non-zero value stays a number, as the 7 in the next test shows.
  s.m_bInlineSVG = 1;
  // The whole text is compared, so key order, indentation, the one-line [] of an item without
  // children and the final line break are all fixed. The title's literal is split after \xBC
  // because the "c" that follows is a hexadecimal digit and would be read as part of that escape.
  EXPECT_EQ(Json(s),
            "{\n"
            "  \"id\": 0,\n"
            "  \"items\": [\n"
            "    {\n"
            "      \"text\": \"H\xC3\xB6me \\\"1\\\"\",\n"
            "      \"link\": \"\",\n"
            "      \"target\": \"\",\n"
            "      \"icon\": \"\",\n"
            "      \"textCopy\": \"\",\n"
            "      \"blockColor\": \"#1abc9c\",\n"
            "      \"children\": [\n"
            "        {\n"
            "          \"text\": \"Sub\",\n"
            "          \"link\": \"\",\n"
            "          \"target\": \"\",\n"
            "          \"icon\": \"\",\n"
            "          \"textCopy\": \"\",\n"
            "          \"blockColor\": 4278190080,\n"
            "          \"children\": []\n"
            "        }\n"
            "      ]\n"
            "    }\n"
            "  ],\n"
            "  \"font\": \"\",\n"
            "  \"fontSize\": 0,\n"
            "  \"fontStyle\": \"normal\",\n"
            "  \"alignment\": \"left\",\n"
            "  \"blockHeight\": 0,\n"
            "  \"perspective\": \"2000\",\n"
            "  \"textColor\": \"#000000\",\n"
            "  \"textHoverColor\": \"#000000\",\n"
            "  \"duration\": 0,\n"
            "  \"easing\": \"linear\",\n"
            "  \"iconOffset\": 0,\n"
            "  \"angleIncrement\": 0,\n"
            "  \"breakpoints\": {\n"
            "    \"-1\": \"12\"\n"
            "  },\n"
            "  \"iconFont\": \"\",\n"
            "  \"inlineSVG\": true,\n"
            "  \"page\": {\n"
            "    \"language\": \"zh-Hans\",\n"
            "    \"title\": \"Caf\xC3\xA9 \\\"Zur Br\xC3\xBC"
            "cke\\\"\",\n"
            "    \"submenus\": true\n"
            "  }\n"
            "}\n");
}

TEST(MenuJson, TextsNeedingEscapesAndOddNumbersAreWrittenAsJson) {
  const std::string json = Json(ChangedMenu());
  // Fragments are looked up one by one, so their order in the text is not checked here. The last
  // one is an empty key with an empty text.
  for (const char* expected :
       {R"("text": "Café \"Zur Brücke\"\\\t\n")", "\"textCopy\": \"\xF0\x9F\x98\x80 \\ud800 lone \\udc00\\u0001\"",
        R"("blockColor": 4294967295)", R"("fontSize": -2147483648)", R"("textHoverColor": 16777216)",
        R"("textColor": "#302010")", R"("inlineSVG": 7)", R"("": "")"}) {
    EXPECT_NE(json.find(expected), std::string::npos) << expected << "\nin\n" << json;
  }
}

TEST(MenuJson, ReadingWhatWasWrittenGivesTheSameRecord) {
  // ChangedMenu() cannot be used here: its font size of -2147483648 can be written, but reading
  // accepts 1 to 999 only.
  const CMenuSettings changed = ImportableMenu();
  CMenuSettings read;
  // A stale value that must not survive the reading; if it did, the bytes compared below would
  // differ.
  read.m_BreakpointData = {{u"-1", u"99"}};
  PageSettings page;
  ApplyMenuJson(Json(changed), read, page);
  EXPECT_EQ(page, kPage);
  // The bytes show that the stored record is the same, the text that writing again gives the same
  // JSON.
  EXPECT_EQ(RecordBytes(read), RecordBytes(changed));
  EXPECT_EQ(Json(read), Json(changed));
}

TEST(MenuJson, LeftOutKeysKeepTheirValuesAndItemsAreReplacedWhole) {
  CMenuSettings s = ChangedMenu();
  // The text starts with a UTF-8 byte order mark, which must be skipped. The colour mixes upper
  // and lower case digits, and the block colour is given as a number.
  Apply(
      "\xEF\xBB\xBF{\"fontSize\": 14, \"textColor\": \"#A0b0C0\", \"inlineSVG\": false,\n"
      " \"breakpoints\": {\"-1\": \"14\", \"1024\": \"16\"},\n"
      " \"items\": [{\"text\": \"Blog\", \"blockColor\": 255, \"children\": [{\"textCopy\": \"x\"}]}, {}]}",
      s);
  // Starting from the same menu makes each field the JSON leaves out count: it must still hold its
  // old value.
  CMenuSettings expected = ChangedMenu();
  expected.m_nFontSize = 14;
  // "#A0b0C0" has red A0, green B0 and blue C0; with red in the lowest byte that is 0x00C0B0A0.
  expected.m_clrText = 0x00C0B0A0;
  expected.m_bInlineSVG = 0;
  // Breakpoints are merged key by key: "-1" gets a new text, "1024" is added and the others of
  // ChangedMenu() stay. Items work the other way round, their old list is dropped.
  expected.m_BreakpointData[u"-1"] = u"14";
  expected.m_BreakpointData[u"1024"] = u"16";
  expected.m_MenuItems.RemoveAll();
  CMenuItem blog = MenuItemOf(u"Blog", 255);
  // An item given a text but no "textCopy" gets the text as its copy. The child below has the
  // opposite: its "textCopy" is kept and its text stays empty.
  blog.m_strTextCopy = u"Blog";
  CMenuItem child;
  child.m_strTextCopy = u"x";
  blog.m_Children.Add(child);
  expected.m_MenuItems.Add(blog);
  // An empty object is a valid item with default values.
  expected.m_MenuItems.Add(CMenuItem());
  EXPECT_EQ(Json(s), Json(expected));

  // An empty object is a valid file that changes neither the menu nor the page.
  EXPECT_EQ(Apply("{}", s), kPage);
  EXPECT_EQ(Json(s), Json(expected));

  // The page's keys, each on its own.
  EXPECT_EQ(Apply("{\"page\": {\"title\": \"Start\"}}", s), (PageSettings{"zh-Hans", "Start"}));
  // An empty language is a value like any other and replaces "zh-Hans"; leaving the key out would
  // keep it.
  EXPECT_EQ(Apply("{\"page\": {\"language\": \"\"}}", s), (PageSettings{"", kPage.title}));
  EXPECT_EQ(Apply("{\"page\": {\"language\": \"sr-Latn-RS\", \"title\": \"\"}}", s), (PageSettings{"sr-Latn-RS", ""}));
  EXPECT_EQ(Apply("{\"page\": {\"submenus\": false}}", s), (PageSettings{kPage.language, kPage.title, false}));
  // None of the page keys above may reach the menu's own settings.
  EXPECT_EQ(Json(s), Json(expected));
}

// Covers three stages: text that is not JSON, JSON with unknown or repeated keys, and known keys
// with a value of the wrong kind or range. Each reason is compared in full, so rewording a message
// means changing it here too.
TEST(MenuJson, FaultsNameTheirLineAndChangeNothing) {
  struct Case {
    const char* json;
    int line;
    const char* reason;
  } cases[] = {
      {"", 1, "the file ends before the JSON value is complete"},
      {"{\n  \"fontSize\": 12,\n", 3, "the file ends before the JSON value is complete"},
      {"[]", 1, "the file needs one JSON object {...} of the menu's settings"},
      {"{} {}", 1, "unexpected text after the end of the JSON value"},
      {"{\n\"font\": 'Arial'}", 2,
       "expected a value (an object, array, text in double quotes, number, true, false or null)"},
      {"{\"font\": \"Arial\",\n}", 2, "expected a key in double quotes"},
      {"{\"font\" \"Arial\"}", 1, "expected ':' after the key"},
      {"{\"font\": \"Arial\"\n\"fontSize\": 1}", 2, "expected ',' or '}' after the value"},
      {"{\"items\": [{} {}]}", 1, "expected ',' or ']' after the value"},
      {"{\"items\": [{},]}", 1,
       "expected a value (an object, array, text in double quotes, number, true, false or null)"},
      {"{\"font\": \"Ari\nal\"}", 1,
       "a text cannot hold a line break or control character; write it as \\n, \\t or \\u00XX"},
      {"{\"font\": \"Arial}", 1, "the file ends inside a text"},
      {"{\"font\": \"\\x41\"}", 1, "unknown escape in a text; use \\\" \\\\ \\/ \\b \\f \\n \\r \\t or \\uXXXX"},
      {"{\"font\": \"\\u12G4\"}", 1, "\\u needs four hexadecimal digits"},
      {"{\"font\": \"\xC3(\"}", 1, "the file is not valid UTF-8"},
      {"{\"font\": \"\xED\xA0\x80\"}", 1, "the file is not valid UTF-8"},
      {"{\"font\": \"\xC0\xAF\"}", 1, "the file is not valid UTF-8"},
      {"{\"fontSize\": 012}", 1, "a number cannot start with 0 followed by digits"},
      {"{\"fontSize\": -}", 1, "a number needs digits"},
      {"{\"fontSize\": 1.}", 1, "a number needs digits after '.'"},
      {"{\"fontSize\": 1e}", 1, "a number needs digits in its exponent"},
      {"{\"fontSize\": tru}", 1,
       "expected a value (an object, array, text in double quotes, number, true, false or null)"},
      {"{\"font\": \"a\",\n \"font\": \"b\"}", 2, "the key \"font\" is given twice"},
      {"{\n\n  \"fontSiz\": 12}", 3, "unknown key \"fontSiz\""},
      {"{\"items\": [{\"txt\": \"Home\"}]}", 1, "unknown key \"txt\""},
      {"{\n  \"fontSize\": \"12\"}", 2, "\"fontSize\" needs a whole number"},
      {"{\"fontSize\": 12.5}", 1, "\"fontSize\" needs a whole number from 1 to 999, not '12.5'"},
      {"{\"fontSize\": 1e2}", 1, "\"fontSize\" needs a whole number from 1 to 999, not '1e2'"},
      {"{\"fontSize\": \"12\"}", 1, "\"fontSize\" needs a whole number"},
      {"{\"fontStyle\": \"heavy\"}", 1,
       "\"fontStyle\" needs one of 'normal', 'italic', 'bold', 'bold-italic' or a number from 0 to 3, not 'heavy'"},
      {"{\"perspective\": \"1px} body{color:red\"}", 1,
       "\"perspective\" needs a whole number from 0 to 99999, not '1px} body{color:red'"},
      {"{\"font\": \"\"}", 1, "\"font\" needs a font name"},
      {"{\"id\": -99999999999999999999999}", 1, "\"id\" needs a whole number from -2147483648 to 2147483647"},
      {"{\"inlineSVG\": null}", 1, "\"inlineSVG\" needs true, false or a whole number"},
      {"{\"font\": 12}", 1, "\"font\" needs a text in double quotes"},
      {"{\"textColor\": \"#12345\"}", 1,
       "\"textColor\" needs a colour \"#rrggbb\" or a whole number from 0 to 4294967295"},
      {"{\"textColor\": \"#12345G\"}", 1,
       "\"textColor\" needs a colour \"#rrggbb\" or a whole number from 0 to 4294967295"},
      {"{\"textColor\": -1}", 1, "\"textColor\" needs a colour \"#rrggbb\" or a whole number from 0 to 4294967295"},
      {"{\"textColor\": 4294967296}", 1,
       "\"textColor\" needs a colour \"#rrggbb\" or a whole number from 0 to 4294967295"},
      {"{\"items\": {}}", 1, "\"items\" needs an array [...] of items"},
      {"{\"items\": [{\"children\": [\n\"Sub\"]}]}", 2, "an item needs an object {...}"},
      {"{\"items\": [{\"children\": 0}]}", 1, "\"children\" needs an array [...] of items"},
      {"{\"items\": [{\"blockColor\": true}]}", 1,
       "\"blockColor\" needs a colour \"#rrggbb\" or a whole number from 0 to 4294967295"},
      {"{\"breakpoints\": [\"12\"]}", 1, "\"breakpoints\" needs an object of texts, such as {\"-1\": \"12\"}"},
      {"{\"breakpoints\": {\"768\": 10}}", 1, "breakpoint \"768\" needs a text, such as \"12\""},
      // A fault after good values: nothing of the file is applied.
      {"{\"font\": \"Verdana\", \"items\": [],\n\"fontSize\": null}", 2, "\"fontSize\" needs a whole number"},
      {"{\"page\": {\"title\": \"New\"},\n\"font\": 1}", 2, "\"font\" needs a text in double quotes"},
      {"{\"page\": []}", 1, "\"page\" needs an object {...} of \"language\", \"title\" and \"submenus\""},
      {"{\"page\": {\"submenus\": 0}}", 1, "\"submenus\" needs true or false"},
      {"{\"page\": {\"lang\": \"en\"}}", 1, "unknown key \"lang\""},
      {"{\"page\": {\"title\": 1}}", 1, "\"title\" needs a text in double quotes"},
      {"{\"page\": {\"title\": \"a\\u0000b\"}}", 1,
       "\"title\" holds a zero character (\\u0000), which no text of a menu may hold"},
      {"{\"page\": {\"language\": \"en US\"}}", 1,
       "\"language\" needs a language tag such as \"en\", \"de-CH\" or \"zh-Hans\", or \"\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Fresh settings and page for each case, so one case cannot hide or cause a change seen in
    // another.
    CMenuSettings s = ChangedMenu();
    PageSettings page = kPage;
    try {
      ApplyMenuJson(c.json, s, page);
      // Reached only if ApplyMenuJson returns without throwing.
      ADD_FAILURE() << "no fault reported";
    } catch (const JsonError& e) {
      EXPECT_EQ(e.Line(), c.line);
      EXPECT_STREQ(e.what(), c.reason);
    }
    EXPECT_EQ(RecordBytes(s), RecordBytes(ChangedMenu()));
    EXPECT_EQ(page, kPage);
  }
}

TEST(MenuJson, ItemsNestAsDeepAsARecordAllowsAndNoDeeper) {
  // Builds items each holding the next: nested(1) is {"items": [{"children": []}]}, one item. A
  // level adds an array and an object, so n levels nest 2n + 2 deep as JSON. At 1001 items that is
  // 2004, still under the limit of 2100, so the item limit is the one reported.
  auto nested = [](int levels) {
    std::string json = "{\"items\": ";
    for (int i = 0; i < levels; ++i) json += "[{\"children\": ";
    json += "[]";
    for (int i = 0; i < levels; ++i) json += "}]";
    return json + "}";
  };
  CMenuSettings s;
  Apply(nested(kMaxItemDepth), s);
  int depth = 0;
  // Follows the first child down until a list is empty, counting one level per step.
  for (const CMenuItemArray* items = &s.m_MenuItems; !items->IsEmpty(); items = &(*items)[0].m_Children) ++depth;
  EXPECT_EQ(depth, kMaxItemDepth);
  // The record of the deepest tree loads back.
  CMemoryStream bytes(RecordBytes(s));
  CArchive load(bytes, CArchive::load);
  CMenuSettings loaded;
  // The record must bear the same depth as the JSON; this passes if loading throws nothing.
  loaded.SerializeSettings(load);

  // The second and third texts are also incomplete, the second is no object and the third has an
  // unknown key "a". The depth must be reported first, so it has to be checked while the brackets
  // are read, before the keys get a meaning.
  for (const auto& [json, reason] : {
           std::pair{nested(kMaxItemDepth + 1), "items nest deeper than 1000 levels"},
           std::pair{std::string(100000, '['), "objects and arrays nest deeper than 2100 levels"},
           std::pair{[] {
                       // Built in a lambda that returns std::string, because the three pairs need
                       // one common type to form the braced list.
                       std::string deep;
                       for (int i = 0; i < 3000; ++i) deep += "{\"a\": ";
                       return deep;
                     }(),
                     "objects and arrays nest deeper than 2100 levels"},
       }) {
    try {
      Apply(json, s);
      ADD_FAILURE() << "no fault reported for " << reason;
    } catch (const JsonError& e) {
      EXPECT_STREQ(e.what(), reason);
    }
  }
}
