// CMenuTree: the General page's working model of the menu, a tree of nodes under the root
// "Menu". Each item node holds one item's texts and colour; the item's children are the node's
// child nodes. The page's tree control shows this model and changes only through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/menu_item.h"

class CMenuTree {
 public:
  struct Node {
    // The item's texts and colour; m_Children stays empty.
    CMenuItem item;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    bool expanded = false;

    // Position among the parent's children.
    size_t Index() const;
    bool IsFirstChild() const { return parent && Index() == 0; }
    bool IsLastChild() const { return parent && Index() + 1 == parent->children.size(); }
  };

  // The tree of `items`, every child kept; the root is expanded.
  explicit CMenuTree(const CMenuItemArray& items = {});

  Node& Root() { return m_root; }
  const Node& Root() const { return m_root; }
  bool IsRoot(const Node* node) const { return node == &m_root; }

  // The items again, each top-level node with its whole subtree.
  CMenuItemArray ToItems() const;
  // Discards every node and shows `items` instead, root expanded.
  void Replace(const CMenuItemArray& items);

  // "Item" + the smallest n from 1 that no node's text equals, ignoring case.
  std::u16string NextItemName() const;
  // Appends `item` (its children ignored) as the last top-level node and expands the root.
  Node& AddTopLevel(const CMenuItem& item);
  // Removes `node` with its subtree; the root cannot be removed.
  void Delete(Node& node);

  // Moves `node` with its subtree under `newParent`, after `after` (one of newParent's children,
  // or null for first place). The moved node and its descendants come back collapsed. Returns the
  // node in its new place; `node` itself when it is `newParent`; null, changing nothing, when
  // `newParent` lies inside `node`'s subtree, `node` is the root, or `after` is not another
  // child of `newParent`.
  Node* MoveNode(Node& node, Node& newParent, Node* after);
  // Swaps `node` with its previous sibling; returns its new place, or null when it is the root or
  // already first.
  Node* MoveUp(Node& node);
  // Swaps `node` with its next sibling; returns its new place, or null when it is the root or
  // already last.
  Node* MoveDown(Node& node);

  // The Move buttons' states for the selected node (null when nothing is selected).
  bool CanMoveUp(const Node* selected) const;
  bool CanMoveDown(const Node* selected) const;

 private:
  Node m_root;
};
