/*
 * Checks how menu items copy, nest, store and load. Store writes a value through a CArchive into a
 * memory stream and Load reads such bytes back through the same Serialize method, so a change to
 * the record format has to keep both directions in step. SameTree then compares whole trees. The
 * later array tests hand-build damaged or deeply nested byte streams and expect loading to end in
 * an exception, with memory use bound to the bytes present.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "model/menu_bar_item.h"
#include "model/menu_item.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The children take the default count of zero, so the recursion ends one level down.
CMenuItem Item(const char16_t* text, int children = 0) {
  CMenuItem item;
  item.m_strText = text;
  item.m_strUrl = u"http://example.com/";
  item.m_clrBlock = 0x123456;
  for (int i = 0; i < children; ++i) item.m_Children.Add(Item(u"child"));
  return item;
}

// The bytes are taken while the archive is still open, so every write must have reached the stream
// by then.
template <typename T>
Bytes Store(T& value) {
  CMemoryStream stream;
  CArchive ar(stream, CArchive::store);
  value.Serialize(ar);
  return stream.Bytes();
}

// No byte may be left over: a reader that takes fewer fields than the writer stored fails here
// even if the value looks right.
template <typename T>
void Load(T& value, const Bytes& bytes) {
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  value.Serialize(ar);
  EXPECT_EQ(ar.BytesLeft(), 0u);
}

bool SameTree(const CMenuItem& a, const CMenuItem& b) {
  if (a.m_strText != b.m_strText || a.m_strUrl != b.m_strUrl || a.m_strTarget != b.m_strTarget ||
      a.m_strIcon != b.m_strIcon || a.m_strTextCopy != b.m_strTextCopy || a.m_clrBlock != b.m_clrBlock ||
      a.m_Children.GetSize() != b.m_Children.GetSize())
    return false;
  // The sizes were found equal above, so the index is in range for both arrays.
  for (int i = 0; i < a.m_Children.GetSize(); ++i)
    if (!SameTree(a.m_Children[i], b.m_Children[i])) return false;
  return true;
}

}  // namespace

TEST(MenuItem, DefaultIsRedWithEmptyTexts) {
  const CMenuItem item;
  EXPECT_EQ(item.m_clrBlock, 0x0000FFu);
  EXPECT_TRUE(item.m_strText.empty() && item.m_strUrl.empty() && item.m_strTarget.empty() &&
              item.m_strIcon.empty() && item.m_strTextCopy.empty());
  EXPECT_TRUE(item.m_Children.IsEmpty());
}

TEST(MenuItem, StoresTheDocumentedRecord) {
  CMenuItem home;
  home.m_strText = u"Home";
  home.m_strIcon = u"home";
  home.m_clrBlock = 0x9CBC1A;
  // A text is FF FE FF, a length in characters, then UTF-16 with the low byte first. The order is
  // text, two empty texts, icon, one empty text, then the colour in four bytes, 0x9CBC1A as 1A BC
  // 9C 00, and a two-byte child count.
  const Bytes expected = {0xFF, 0xFE, 0xFF, 0x04, 'H', 0, 'o', 0, 'm', 0, 'e', 0, 0xFF, 0xFE, 0xFF, 0x00,
                          0xFF, 0xFE, 0xFF, 0x00, 0xFF, 0xFE, 0xFF, 0x04, 'h', 0, 'o', 0, 'm', 0, 'e', 0,
                          0xFF, 0xFE, 0xFF, 0x00, 0x1A, 0xBC, 0x9C, 0x00, 0x00, 0x00};
  EXPECT_EQ(Store(home), expected);
}

TEST(MenuItem, CopiesAreDeep) {
  CMenuItem source = Item(u"top", 2);
  source.m_Children[1].m_Children.Add(Item(u"grandchild"));
  CMenuItem copy(source);
  copy.m_Children[1].m_Children[0].m_strText = u"changed";
  EXPECT_EQ(source.m_Children[1].m_Children[0].m_strText, u"grandchild");

  CMenuItem assigned = Item(u"other", 5);
  assigned = source;
  EXPECT_TRUE(SameTree(assigned, source));
  assigned.m_Children[0].m_strText = u"changed";
  EXPECT_EQ(source.m_Children[0].m_strText, u"child");

  const CMenuItem before = source;
  CMenuItem& self = source;
  // Assigning to itself must not drop the children before they are copied.
  source = self;
  EXPECT_TRUE(SameTree(source, before));
}

TEST(MenuItem, AssignmentFromItsOwnDescendantCopiesItWhole) {
  CMenuItem top = Item(u"top", 1);
  top.m_Children[0].m_Children.Add(Item(u"grandchild", 2));
  // Copied first, because the assignment below replaces the children of top, and the source is one
  // of them.
  const CMenuItem child = top.m_Children[0];
  top = top.m_Children[0];
  EXPECT_TRUE(SameTree(top, child));
}

TEST(MenuItem, TreesRoundTripAtAnyDepth) {
  CMenuItem leaf = Item(u"leaf");
  CMenuItem tree = Item(u"root", 2);
  tree.m_strTarget = u"_blank";
  tree.m_strIcon = u"home";
  tree.m_strTextCopy = u"root";
  tree.m_Children[0].m_Children.Add(Item(u"deep", 1));
  for (CMenuItem* source : {&leaf, &tree}) {
    // Starts with other texts and three children, so anything Load fails to overwrite shows up.
    CMenuItem loaded = Item(u"junk", 3);
    Load(loaded, Store(*source));
    EXPECT_TRUE(SameTree(loaded, *source));
  }
}

TEST(MenuItemArray, LoadingResizesToTheStoredCount) {
  CMenuItemArray source;
  source.Add(Item(u"a"));
  source.Add(Item(u"b", 1));
  CMenuItemArray target;
  for (int i = 0; i < 5; ++i) target.Add(Item(u"old"));
  Load(target, Store(source));
  ASSERT_EQ(target.GetSize(), 2);
  EXPECT_TRUE(SameTree(target[1], source[1]));
}

TEST(MenuItemArray, CheckedAccess) {
  CMenuItemArray items;
  items.Add(Item(u"a"));
  EXPECT_THROW(items[1], CInvalidArgException);
  EXPECT_THROW(items.GetAt(-1), CInvalidArgException);
  EXPECT_THROW(items.RemoveAt(3), CInvalidArgException);
  // An index equal to the size is valid for inserting, though not for reading.
  EXPECT_NO_THROW(items.InsertAt(1, Item(u"b")));
  EXPECT_EQ(items[1].m_strText, u"b");
}

TEST(MenuItemArray, AHugeCountInADamagedStreamReadsWhatIsThereThenFails) {
  // The count claims 4 billion records; the bytes hold one.
  CMenuItem one = Item(u"only");
  // A count word of FF FF announces a four-byte count, here 0xFEFFFFFF.
  Bytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE};
  const Bytes record = Store(one);
  bytes.insert(bytes.end(), record.begin(), record.end());
  CMenuItemArray items;
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  try {
    items.Serialize(ar);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
  }
  // The record takes 72 bytes, so the array may hold no more items than 72 bytes could encode at
  // the minimum size, whatever the count claims.
  EXPECT_LE(items.GetSize(), static_cast<int>(record.size() / CMenuItem::kMinStoredBytes));
  ASSERT_GE(items.GetSize(), 1);
  EXPECT_TRUE(SameTree(items[0], one));
}

TEST(MenuItemArray, NestingBeyondTheLimitIsRefused) {
  // Each level: five empty 8-bit texts, a colour, and a child count of one.
  Bytes level = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
  Bytes bytes = {1, 0};
  for (int i = 0; i <= kMaxItemDepth + 1; ++i) bytes.insert(bytes.end(), level.begin(), level.end());
  CMenuItemArray items;
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  EXPECT_THROW(items.Serialize(ar), CArchiveException);
}

TEST(MenuItemArray, NestedHugeCountsTakeMemoryOnlyForTheBytesRead) {
  // Each level: five empty 8-bit texts, a colour, and a count of two billion children; then
  // 100 KB of zeros, which read as empty records. Each level may claim what the bytes left
  // could hold, but only the records really read may take memory.
  const Bytes level = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  Bytes bytes = {1, 0};
  // Stays below the nesting limit, so the failure is the end of the data: a zero record takes 11
  // bytes, and 100,000 bytes end inside the 9,091st.
  for (int i = 0; i < kMaxItemDepth - 1; ++i) bytes.insert(bytes.end(), level.begin(), level.end());
  bytes.resize(bytes.size() + 100'000, 0);
  // ru_maxrss is a peak that never falls, so only growth of that peak during loading is counted.
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  CMenuItemArray items;
  CMemoryStream stream(bytes);
  CArchive ar(stream, CArchive::load);
  try {
    items.Serialize(ar);
    FAIL() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::endOfFile);
  }
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // Sized by the bytes left at every level, this took well over a gigabyte.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 200 * 1024) << "peak grew by " << after.ru_maxrss - before.ru_maxrss << " KiB";
}

TEST(MenuBarItem, RoundTripsWithoutColour) {
  CMenuBarItem item;
  item.m_strText = u"Copy";
  item.m_Children.Add(CMenuBarItem());
  item.m_Children[0].m_strUrl = u"mailto:a@b.c";
  const Bytes bytes = Store(item);
  EXPECT_EQ(bytes.size(), 76u);  // 12 + 16 + 2, then the child: 16 + 28 + 2
  CMenuBarItem loaded;
  Load(loaded, bytes);
  EXPECT_EQ(loaded.m_strText, u"Copy");
  ASSERT_EQ(loaded.m_Children.GetSize(), 1);
  EXPECT_EQ(loaded.m_Children[0].m_strUrl, u"mailto:a@b.c");
  CMenuBarItem copy;
  copy = loaded;
  copy.m_Children[0].m_strUrl.clear();
  EXPECT_EQ(loaded.m_Children[0].m_strUrl, u"mailto:a@b.c");
}
