/*
 * Builds CMenuTree objects from nested item arrays, edits them by adding, deleting, moving and
 * replacing nodes, and checks the result. Shape() turns a tree into one line of text, so order and
 * nesting are compared together, while ToItems() checks the way back to an array. Moves return the
 * moved node, or null when refused, and the tests carry on from that pointer.
 */
#include "editor/menu_tree.h"

#include <gtest/gtest.h>

#include "menu_items.h"

namespace {

using Node = CMenuTree::Node;

// The labels of a node's children, with each child's own children in brackets: "A[a1 a2] B".
std::u16string Shape(const Node& node) {
  std::u16string shape;
  for (const auto& child : node.children) {
    if (!shape.empty()) shape += u' ';
    shape += child->item.m_strText;
    // Recursion writes the brackets only for nodes with children, so a leaf is its bare label.
    if (!child->children.empty()) shape += u"[" + Shape(*child) + u"]";
  }
  return shape;
}

// at() throws on a bad index, so a wrong tree fails the test instead of reading past the end.
Node& Child(Node& node, size_t index) { return *node.children.at(index); }

CMenuItemArray SampleItems() {
  return MakeItems(
      {MakeItem(u"A", {MakeItem(u"a1", {MakeItem(u"x")}), MakeItem(u"a2")}), MakeItem(u"B"), MakeItem(u"C")});
}

}  // namespace

TEST(MenuTree, ItemsGoThroughTheTreeAndBackWithEveryChild) {
  const CMenuItemArray items = SampleItems();
  CMenuTree tree(items);
  EXPECT_EQ(Shape(tree.Root()), u"A[a1[x] a2] B C");
  EXPECT_TRUE(tree.Root().expanded);
  // The item inside a node has no children of its own; they live in the node's list, and ToItems()
  // has to put them back.
  EXPECT_TRUE(Child(tree.Root(), 0).item.m_Children.IsEmpty());
  EXPECT_TRUE(SameItems(tree.ToItems(), items));
  EXPECT_TRUE(CMenuTree().ToItems().IsEmpty());
}

// The lowest free number is taken, counting nested items and ignoring case: "Item1" and a nested
// "ITEM2" lead to "Item3". "Item 1" and "Item01" do not occupy number 1.
TEST(MenuTree, AddNamesTheItemAfterTheNumbersInUse) {
  struct Case {
    CMenuItemArray items;
    const char16_t* expected;
  };
  const Case cases[] = {
      {{}, u"Item1"},
      {MakeItems({MakeItem(u"Item1"), MakeItem(u"B", {MakeItem(u"ITEM2")})}), u"Item3"},
      {MakeItems({MakeItem(u"item2"), MakeItem(u"Item 1"), MakeItem(u"Item01")}), u"Item1"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CMenuTree(cases[i].items).NextItemName(), cases[i].expected);
  }
}

TEST(MenuTree, AddAppendsATopLevelItemWithoutChildren) {
  CMenuTree tree(SampleItems());
  tree.Root().expanded = false;
  // The child passed along is dropped, as the missing brackets after D show. The root was
  // collapsed just before to prove that adding expands it.
  Node& added = tree.AddTopLevel(MakeItem(u"D", {MakeItem(u"ignored")}));
  EXPECT_EQ(Shape(tree.Root()), u"A[a1[x] a2] B C D");
  EXPECT_EQ(added.item.m_strUrl, u"https://example.com/D");
  EXPECT_TRUE(tree.Root().expanded);
}

TEST(MenuTree, DeleteRemovesTheSubtreeButNeverTheRoot) {
  CMenuTree tree(SampleItems());
  tree.Delete(Child(tree.Root(), 0));
  EXPECT_EQ(Shape(tree.Root()), u"B C");
  tree.Delete(tree.Root());
  EXPECT_EQ(Shape(tree.Root()), u"B C");
}

TEST(MenuTree, MoveUpAndDownCarryTheSubtreeAndCollapseIt) {
  CMenuTree tree(SampleItems());
  Node& a = Child(tree.Root(), 0);
  // Both levels are expanded so that the checks after the move can see the whole subtree collapse.
  a.expanded = Child(a, 0).expanded = true;
  Node* moved = tree.MoveDown(a);
  ASSERT_TRUE(moved);
  EXPECT_EQ(Shape(tree.Root()), u"B A[a1[x] a2] C");
  EXPECT_EQ(moved, &Child(tree.Root(), 1));
  EXPECT_FALSE(moved->expanded);
  EXPECT_FALSE(Child(*moved, 0).expanded);
  moved = tree.MoveDown(*moved);
  EXPECT_EQ(Shape(tree.Root()), u"B C A[a1[x] a2]");
  EXPECT_FALSE(tree.MoveDown(*moved));
  // Index 1 is a2, which moves ahead of a1 inside A. It is then first among its siblings, so the
  // next move up returns null.
  moved = tree.MoveUp(Child(*moved, 1));
  EXPECT_EQ(Shape(tree.Root()), u"B C A[a2 a1[x]]");
  EXPECT_FALSE(tree.MoveUp(*moved));
  moved = tree.MoveUp(Child(tree.Root(), 2));
  moved = tree.MoveUp(*moved);
  EXPECT_EQ(Shape(tree.Root()), u"A[a2 a1[x]] B C");
  EXPECT_FALSE(tree.MoveUp(tree.Root()));
  EXPECT_TRUE(tree.Root().expanded);
}

// The third argument is the sibling to insert after; null means first. Refused are a target inside
// the moved subtree, moving the root, and a node placed after itself. Moving a node into itself
// returns it with the tree unchanged.
TEST(MenuTree, MoveNodeRefusesItsOwnSubtree) {
  CMenuTree tree(SampleItems());
  Node& a = Child(tree.Root(), 0);
  Node& a1 = Child(a, 0);
  EXPECT_FALSE(tree.MoveNode(a, a1, nullptr));
  EXPECT_FALSE(tree.MoveNode(a, Child(a1, 0), nullptr));
  EXPECT_FALSE(tree.MoveNode(tree.Root(), a, nullptr));
  EXPECT_FALSE(tree.MoveNode(a1, tree.Root(), &a1));
  EXPECT_EQ(tree.MoveNode(a, a, nullptr), &a);
  EXPECT_EQ(Shape(tree.Root()), u"A[a1[x] a2] B C");
  // Into another branch, first and after a sibling.
  Node* moved = tree.MoveNode(a1, Child(tree.Root(), 1), nullptr);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->parent, &Child(tree.Root(), 1));
  // With a1 gone, a's child 0 is a2, so C lands after it.
  EXPECT_TRUE(tree.MoveNode(Child(tree.Root(), 2), a, &Child(a, 0)));
  EXPECT_EQ(Shape(tree.Root()), u"A[a2 C] B[a1[x]]");
}

TEST(MenuTree, MoveButtonsFollowTheSelection) {
  CMenuTree tree(SampleItems());
  Node& a = Child(tree.Root(), 0);
  struct Case {
    const char* what;
    const Node* selected;
    bool up;
    bool down;
  };
  // x has no siblings, so neither button applies, and a null selection is accepted.
  const Case cases[] = {
      {"nothing", nullptr, false, false},
      {"root", &tree.Root(), false, false},
      {"first", &a, false, true},
      {"middle", &Child(tree.Root(), 1), true, true},
      {"last", &Child(tree.Root(), 2), true, false},
      {"only child", &Child(Child(a, 0), 0), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tree.CanMoveUp(c.selected), c.up);
    EXPECT_EQ(tree.CanMoveDown(c.selected), c.down);
  }
}

TEST(MenuTree, ReplaceDiscardsEverythingBefore) {
  CMenuTree tree(SampleItems());
  tree.Root().expanded = false;
  tree.Replace(MakeItems({MakeItem(u"P"), MakeItem(u"Q")}));
  EXPECT_EQ(Shape(tree.Root()), u"P Q");
  EXPECT_TRUE(tree.Root().expanded);
}
