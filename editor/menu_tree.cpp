/*
 * Holds a menu as an owning tree of nodes, built from nested item arrays and turned back into them
 * by ToItems. Inside the tree the hierarchy lives in the nodes' children and parent links; each
 * item is stored with an empty child array, which ItemOf refills on the way out. Moves transfer
 * the owning pointer, so a Node's address stays valid until that node or an ancestor is deleted or
 * the whole menu is replaced.
 */
#include "editor/menu_tree.h"

#include <algorithm>
#include <functional>

#include "torrelux/text.h"

namespace {

using Node = CMenuTree::Node;

void AppendSubtree(Node& parent, const CMenuItem& item) {
  auto node = std::make_unique<Node>();
  node->item = item;
  // ItemOf appends the child nodes to whatever the item holds, so children left here would come
  // out twice.
  node->item.m_Children.RemoveAll();
  node->parent = &parent;
  for (const CMenuItem& child : item.m_Children) AppendSubtree(*node, child);
  parent.children.push_back(std::move(node));
}

CMenuItem ItemOf(const Node& node) {
  CMenuItem item = node.item;
  for (const auto& child : node.children) item.m_Children.Add(ItemOf(*child));
  return item;
}

// Walks up from node, so a node counts as containing itself, and null gives false.
bool Contains(const Node& ancestor, const Node* node) {
  for (; node; node = node->parent)
    if (node == &ancestor) return true;
  return false;
}

void Collapse(Node& node) {
  node.expanded = false;
  for (auto& child : node.children) Collapse(*child);
}

bool AnyTextEquals(const Node& node, std::u16string_view text) {
  return std::any_of(node.children.begin(), node.children.end(), [&](const auto& child) {
    return torrelux::EqualsNoCase(child->item.m_strText, text) || AnyTextEquals(*child, text);
  });
}

}  // namespace

size_t CMenuTree::Node::Index() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<size_t>(
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; }) -
      siblings.begin());
}

CMenuTree::CMenuTree(const CMenuItemArray& items) { Replace(items); }

CMenuItemArray CMenuTree::ToItems() const {
  CMenuItemArray items;
  for (const auto& child : m_root.children) items.Add(ItemOf(*child));
  return items;
}

void CMenuTree::Replace(const CMenuItemArray& items) {
  m_root.children.clear();
  for (const CMenuItem& item : items) AppendSubtree(m_root, item);
  m_root.expanded = true;
}

std::u16string CMenuTree::NextItemName() const {
  // Takes the lowest number free at every level, ignoring case: with "Item1" and a nested "item3"
  // the result is "Item2".
  for (int n = 1;; ++n) {
    std::u16string name = u"Item" + torrelux::IntToU16(n);
    if (!AnyTextEquals(m_root, name)) return name;
  }
}

CMenuTree::Node& CMenuTree::AddTopLevel(const CMenuItem& item) {
  CMenuItem texts = item;
  texts.m_Children.RemoveAll();
  AppendSubtree(m_root, texts);
  m_root.expanded = true;
  return *m_root.children.back();
}

void CMenuTree::Delete(Node& node) {
  if (IsRoot(&node)) return;
  auto& siblings = node.parent->children;
  // Erasing the owning pointer destroys the node with its whole subtree, so the caller's reference
  // dangles afterwards.
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(node.Index()));
}

CMenuTree::Node* CMenuTree::MoveNode(Node& node, Node& newParent, Node* after) {
  // Must come before the Contains test, which would reject a node as its own parent.
  if (&node == &newParent) return &node;
  // Moving a node below itself would cut the branch off from the root and make it its own
  // ancestor.
  if (IsRoot(&node) || Contains(node, &newParent)) return nullptr;
  if (after && (after == &node || after->parent != &newParent)) return nullptr;
  auto& from = node.parent->children;
  const auto index = static_cast<std::ptrdiff_t>(node.Index());
  std::unique_ptr<Node> moving = std::move(from[index]);
  from.erase(from.begin() + index);
  auto& to = newParent.children;
  // The place is looked up after the erase because siblings may have shifted. Moving A behind B in
  // A B C leaves B at 0, so A goes in at 1, giving B A C.
  const auto place = after ? to.begin() + static_cast<std::ptrdiff_t>(after->Index()) + 1 : to.begin();
  moving->parent = &newParent;
  Collapse(*moving);
  return to.insert(place, std::move(moving))->get();
}

CMenuTree::Node* CMenuTree::MoveUp(Node& node) {
  if (!CanMoveUp(&node)) return nullptr;
  const size_t index = node.Index();
  // MoveNode inserts behind a sibling, so one step up means behind the node two places before.
  // Index 2 goes behind index 0; index 1 has no such node, and null puts it first.
  Node* after = index >= 2 ? node.parent->children[index - 2].get() : nullptr;
  return MoveNode(node, *node.parent, after);
}

CMenuTree::Node* CMenuTree::MoveDown(Node& node) {
  if (!CanMoveDown(&node)) return nullptr;
  Node* next = node.parent->children[node.Index() + 1].get();
  return MoveNode(node, *node.parent, next);
}

// Null is accepted, so a missing selection simply gives false. The root is ruled out before its
// place among siblings is asked for.
bool CMenuTree::CanMoveUp(const Node* selected) const {
  return selected && !IsRoot(selected) && !selected->IsFirstChild();
}

bool CMenuTree::CanMoveDown(const Node* selected) const {
  return selected && !IsRoot(selected) && !selected->IsLastChild();
}
