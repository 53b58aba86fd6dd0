/*
 * Tests the flat numbering that gives a host access to the links of a nested menu. GetURL and
 * SetURL take a number, and an index made from the item tree leads from it to the item. The tests
 * read and write through the numbers, then change the tree and check that the numbers follow. The
 * last test covers the form a link takes on the published page.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"
#include "torrelux/text.h"

namespace {

CMenuItem Item(std::u16string url) {
  CMenuItem item;
  item.m_strUrl = std::move(url);
  return item;
}

// A (children A1, A2 with A2's child A2a) and B; each item's link is its name.
void BuildTree(CCorvanoExtension& object) {
  // A new object already has menu items, which would shift the numbers.
  object.m_MenuItems.RemoveAll();
  CMenuItem a = Item(u"A");
  a.m_Children.Add(Item(u"A1"));
  CMenuItem a2 = Item(u"A2");
  a2.m_Children.Add(Item(u"A2a"));
  a.m_Children.Add(a2);
  object.m_MenuItems.Add(a);
  object.m_MenuItems.Add(Item(u"B"));
}

}  // namespace

TEST(Links, NumberedDepthFirstOverTheWholeTree) {
  CCorvanoExtension object;
  BuildTree(object);
  EXPECT_EQ(object.GetURLCount(), 5);
  const char16_t* order[] = {u"A", u"A1", u"A2", u"A2a", u"B"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(object.GetURL(i), order[i]) << i;
  EXPECT_EQ(object.GetURL(-1), u"");
  EXPECT_EQ(object.GetURL(5), u"");
  // Counts what lies below A, without A itself: A1, A2 and A2a.
  EXPECT_EQ(object.GetURLCountMenu(object.m_MenuItems[0]), 3);

  // Number 3 is A2a, two levels down. Numbers 5 and -1 lie outside the range 0 to 4, so those
  // calls must change nothing.
  object.SetURL(3, u"./deep.html");
  object.SetURL(5, u"lost");
  object.SetURL(-1, u"lost");
  EXPECT_EQ(object.m_MenuItems[0].m_Children[1].m_Children[0].m_strUrl, u"./deep.html");
  const char16_t* after[] = {u"A", u"A1", u"A2", u"./deep.html", u"B"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(object.GetURL(i), after[i]) << i;
  // The stored record carries the set link.
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  object.Serialize(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  CCorvanoExtension loaded;
  loaded.Serialize(load);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(loaded.GetURL(i), after[i]) << i;
  // A null link clears the item's link; the item stays.
  object.SetURL(4, nullptr);
  EXPECT_EQ(object.GetURL(4), u"");
}

// The index of links is made again whenever the tree changes: a load, an assignment of the
// whole tree, or a change below the top level that ItemsChanged announces.
TEST(Links, TheIndexFollowsTheTree) {
  CCorvanoExtension object;
  BuildTree(object);
  // Reading a link first makes sure that an index of the old tree exists when the tree changes.
  ASSERT_EQ(object.GetURL(4), u"B");

  // A load of as many top-level items into the same storage, with a child more.
  CCorvanoExtension loaded;
  // The same holds here: the count before the load is 7. The stored tree has one child more under
  // the first item, so the load gives 8, with the child at number 1, right after its parent.
  ASSERT_EQ(loaded.GetURLCount(), 7);
  CCorvanoExtension source;
  source.m_MenuItems[0].m_Children.Add(Item(u"child"));
  CMemoryStream stream;
  CArchive store(stream, CArchive::store);
  source.Serialize(store);
  CMemoryStream bytes(stream.Bytes());
  CArchive load(bytes, CArchive::load);
  loaded.Serialize(load);
  EXPECT_EQ(loaded.GetURLCount(), 8);
  EXPECT_EQ(loaded.GetURL(1), u"child");

  CMenuItemArray other;
  other.Add(Item(u"C"));
  other.Add(Item(u"D"));
  object.m_MenuItems = other;
  EXPECT_EQ(object.GetURLCount(), 2);
  EXPECT_EQ(object.GetURL(1), u"D");

  object.m_MenuItems[1].m_Children.Add(Item(u"D1"));
  object.ItemsChanged();
  EXPECT_EQ(object.GetURLCount(), 3);
  EXPECT_EQ(object.GetURL(2), u"D1");
  // The write goes through the new index too and must reach the item in the tree.
  object.SetURL(2, u"./d1.html");
  EXPECT_EQ(object.m_MenuItems[1].m_Children[0].m_strUrl, u"./d1.html");
}

TEST(Links, EmptyMenu) {
  CCorvanoExtension object;
  object.m_MenuItems.RemoveAll();
  EXPECT_EQ(object.GetURLCount(), 0);
  EXPECT_EQ(object.GetURL(0), u"");
  // Setting a link in an empty menu adds no item.
  object.SetURL(0, u"x");
  EXPECT_EQ(object.GetURLCount(), 0);
}

TEST(Links, PublishedForm) {
  struct Case {
    std::u16string link, published;
  } cases[] = {
      {u"file://C:\\a\\b.doc", u"./b.doc"},
      {u"x file://C:\\a\\b.doc", u"x ./b.doc"},
      {u"file://C:\\a\\", u"./"},
      {u"file:///home/ann/Price List.pdf", u"./Price List.pdf"},
      {u"file:///home/ann\\mixed/c.txt", u"./c.txt"},
      {u"file://b.doc", u"file://b.doc"},
      {u"FILE://C:\\a\\b.doc", u"FILE://C:\\a\\b.doc"},
      {u"./page.html#top", u"./page.html#top"},
      {u"mailto:ann@example.com", u"mailto:ann@example.com"},
      {u"smartlink://previous", u"smartlink://previous"},
      {u"http://example.com/a/b", u"http://example.com/a/b"},
      {u"", u""},
  };
  CCorvanoExtension object;
  for (const Case& c : cases) EXPECT_EQ(object.GetRealURL(c.link), c.published) << torrelux::Utf16ToUtf8(c.link);

  // A folder entry for the extension puts its folder, in lower case, before the name: "Word" gives
  // ./word/b.doc. The .txt link has no entry and stays at the top.
  std::vector<std::u16string> folders = {u"doc|Word"};
  object.SetPublishFolders(folders);
  EXPECT_EQ(object.GetRealURL(u"file://C:\\a\\b.doc"), u"./word/b.doc");
  EXPECT_EQ(object.GetRealURL(u"file://C:\\a\\b.txt"), u"./b.txt");
}
