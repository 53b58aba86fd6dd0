/*
 * Checks the splitting of a link text into kind, address and bookmark, and its composition back
 * from those parts. RecognizeLink decides the kind from the scheme or a leading "./" or "../", and
 * ComposeLink writes the usual spelling for that kind. Ordinary links therefore come back
 * unchanged, while unusual spellings come back normalized. The smart links are a fixed table that
 * is also searched by link.
 */
#include "editor/link_forms.h"

#include <gtest/gtest.h>

#include "tests/editor/text_print.h"

// Only page links are split at '#', and at the first one, so "#x#y" gives the bookmark "x#y".
// External addresses keep their '#'. hasBookmark is needed because "./a.html#" and "./a.html" both
// have an empty bookmark, and only the flag brings the '#' back.
TEST(LinkForms, RecogniseEveryFormAndComposeItBack) {
  struct Case {
    const char16_t* link;
    LinkKind kind;
    const char16_t* address;
    const char16_t* bookmark;
    bool hasBookmark;
  } cases[] = {
      {u"", LinkKind::empty, u"", u"", false},
      {u"http://example.com/a?b=c#d", LinkKind::external, u"http://example.com/a?b=c#d", u"", false},
      {u"https://example.com", LinkKind::external, u"https://example.com", u"", false},
      {u"ftp://host/file", LinkKind::external, u"ftp://host/file", u"", false},
      {u"./about.html", LinkKind::page, u"./about.html", u"", false},
      {u"./about.html#team", LinkKind::page, u"./about.html", u"team", true},
      {u"../docs/./a.html#x#y", LinkKind::page, u"../docs/./a.html", u"x#y", true},
      {u"./a.html#", LinkKind::page, u"./a.html", u"", true},
      {u"mailto:ann@example.com", LinkKind::email, u"ann@example.com", u"", false},
      {u"mailto:", LinkKind::email, u"", u"", false},
      {u"file://C:\\Docs\\Price List.pdf", LinkKind::file, u"C:\\Docs\\Price List.pdf", u"", false},
      {u"file://", LinkKind::file, u"", u"", false},
      {u"smartlink://previous", LinkKind::smartLink, u"previous", u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.link));
    const LinkParts parts = RecognizeLink(c.link);
    EXPECT_EQ(parts.kind, c.kind);
    EXPECT_EQ(U8(parts.address), U8(c.address));
    EXPECT_EQ(U8(parts.bookmark), U8(c.bookmark));
    EXPECT_EQ(parts.hasBookmark, c.hasBookmark);
    EXPECT_EQ(U8(ComposeLink(parts)), U8(c.link));
  }
}

TEST(LinkForms, SchemesInAnyCaseAndLinksOfNoKnownForm) {
  struct Case {
    const char16_t* link;
    LinkKind kind;
    const char16_t* address;
    const char16_t* composed;
  } cases[] = {
      {u"MAILTO:Ann@Example.com", LinkKind::email, u"Ann@Example.com", u"mailto:Ann@Example.com"},
      {u"SmartLink://back", LinkKind::smartLink, u"back", u"smartlink://back"},
      {u"smartlink:reload", LinkKind::smartLink, u"reload", u"smartlink://reload"},
      // The path follows a case-sensitive "file://" only, as the file name box shows it.
      {u"FILE://C:\\a.doc", LinkKind::file, u"", u"file://"},
      {u"file:C:\\a.doc", LinkKind::file, u"", u"file://"},
      // A ':' makes any "./" link an address of its scheme; without "./" a link is external.
      {u"./a.html:8080", LinkKind::external, u"./a.html:8080", u"./a.html:8080"},
      {u"#top", LinkKind::external, u"#top", u"#top"},
      {u"index.html", LinkKind::external, u"index.html", u"index.html"},
      {u"javascript:alert(1)", LinkKind::external, u"javascript:alert(1)", u"javascript:alert(1)"},
      {u":", LinkKind::external, u":", u":"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.link));
    const LinkParts parts = RecognizeLink(c.link);
    EXPECT_EQ(parts.kind, c.kind);
    EXPECT_EQ(U8(parts.address), U8(c.address));
    EXPECT_EQ(U8(ComposeLink(parts)), U8(c.composed));
  }
}

// The order of the table is part of what is checked, since SmartLinkIndex returns a position in
// it. The space at the end of "Previous Page " belongs to the expected caption.
TEST(LinkForms, SmartLinkTable) {
  const char16_t* captions[] = {u"Parent Page", u"Child Page", u"Next Page", u"Previous Page ", u"Back",
                                u"Close the current browser window", u"Print the current page", u"Reload Page"};
  const char16_t* names[] = {u"parent", u"child", u"next", u"previous", u"back", u"close", u"print", u"reload"};
  // The loop indexes eight rows, so a table of another size must end the test here.
  ASSERT_EQ(SmartLinks().size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(U8(SmartLinks()[i].caption), U8(captions[i]));
    EXPECT_EQ(U8(SmartLinks()[i].link), U8(u"smartlink://" + std::u16string(names[i])));
    EXPECT_EQ(SmartLinkIndex(SmartLinks()[i].link), i);
  }
  EXPECT_EQ(SmartLinkIndex(u"SMARTLINK://print"), 6);
  for (const char16_t* other : {u"smartlink://home", u"smartlink://Back", u"smartlink://", u"./back.html", u""})
    EXPECT_EQ(SmartLinkIndex(other), -1) << U8(other);
}
