#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/link_order.h"
#include "torrelux/text.h"

namespace {

std::u16string Numbered(const char16_t* prefix, int number) { return prefix + torrelux::Utf8ToUtf16(std::to_string(number)); }

// Four top-level items, each with two children that have a child each: twenty items whose links
// are "L0" to "L19" in link order.
CMenuItemArray Tree() {
  int number = 0;
  auto item = [&number] {
    CMenuItem made;
    made.m_strUrl = Numbered(u"L", number++);
    return made;
  };
  CMenuItemArray top;
  for (int i = 0; i < 4; ++i) {
    CMenuItem parent = item();
    for (int j = 0; j < 2; ++j) {
      CMenuItem child = item();
      child.m_Children.Add(item());
      parent.m_Children.Add(child);
    }
    top.Add(parent);
  }
  return top;
}

}  // namespace

TEST(LinkIndex, NumbersEveryItemBeforeItsChildren) {
  CMenuItemArray tree = Tree();
  const CLinkIndex index(tree);
  ASSERT_EQ(index.Count(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(index.Link(i), Numbered(u"L", i)) << i;
  EXPECT_EQ(index.Item(7), &tree[1].m_Children[0].m_Children[0]);
  for (int outside : {-1, 20, 1 << 30}) {
    EXPECT_EQ(index.Link(outside), u"") << outside;
    EXPECT_EQ(index.Item(outside), nullptr) << outside;
  }
}

// Links set again and again, longer, shorter and empty, so that the replaced texts are dropped
// many times over: every answer and every item's link follows each change.
TEST(LinkIndex, SetLinksAreAnsweredAndStoredInTheItems) {
  CMenuItemArray tree = Tree();
  CLinkIndex index(tree);
  std::vector<std::u16string> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(Numbered(u"L", i));
  unsigned seed = 7;
  for (int step = 0; step < 400; ++step) {
    seed = seed * 1103515245u + 12345u;
    const int target = static_cast<int>((seed >> 8) % 20);
    const size_t length = (seed >> 16) % 41;
    std::u16string link = Numbered(u"./", step) + std::u16string(length, u'x');
    if (length == 0) link.clear();
    index.SetLink(target, link);
    expected[static_cast<size_t>(target)] = link;
    for (int i = 0; i < 20; ++i) {
      ASSERT_EQ(index.Link(i), expected[static_cast<size_t>(i)]) << "step " << step << " link " << i;
      ASSERT_EQ(index.Item(i)->m_strUrl, expected[static_cast<size_t>(i)]) << "step " << step << " item " << i;
    }
  }
  index.SetLink(20, u"lost");
  index.SetLink(-1, u"lost");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(index.Link(i), expected[static_cast<size_t>(i)]) << i;
}

TEST(LinkIndex, KnowsTheTopLevelArrayItWasTakenFrom) {
  CMenuItemArray tree = Tree();
  const CLinkIndex index(tree);
  EXPECT_TRUE(index.IsOf(tree));
  CMenuItemArray copy = tree;
  EXPECT_FALSE(index.IsOf(copy));
  tree.SetSize(3);
  EXPECT_FALSE(index.IsOf(tree));
  CMenuItemArray empty;
  const CLinkIndex none(empty);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_EQ(none.Link(0), u"");
  EXPECT_TRUE(none.IsOf(empty));
}
