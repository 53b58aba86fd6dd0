// The links of a menu tree in the order in which they are numbered: every item of the tree,
// depth-first, each item before its children.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/menu_item.h"

// The links of a tree by their numbers, with the texts held in one buffer in link order, so
// that reading the links one after another reads memory in order however large the tree is and
// however its items lie on the heap. A link set here is set in its item as well. Any other
// change of the tree, of its items or of their links, needs a new index: the index keeps
// pointers to the items, which stay valid only while the tree is not changed.
class CLinkIndex {
 public:
  // Takes the links of `items` and of all their descendants.
  explicit CLinkIndex(CMenuItemArray& items);

  int Count() const { return static_cast<int>(m_links.size()); }
  // The item with link number `index`, or null.
  CMenuItem* Item(int index) const;
  // The link of the item with number `index`, or empty text; valid until the next SetLink.
  std::u16string_view Link(int index) const;
  // Sets the link of the item with number `index`, here and in the item; nothing happens when
  // there is no such item.
  void SetLink(int index, std::u16string link);
  // Whether the index was taken from the array `items` as it is now. An array that was assigned
  // or resized since has new storage or a new size.
  bool IsOf(const CMenuItemArray& items) const;

 private:
  struct CLink {
    CMenuItem* item;
    size_t offset;  // of the link's text in m_texts
    size_t length;
  };
  void Collect(CMenuItemArray& items);
  // Rewrites m_texts holding only the current links, in link order.
  void Compact();

  std::vector<CLink> m_links;
  // The links' texts; a link that is set again is appended, and what it replaced is left in
  // place until Compact.
  std::u16string m_texts;
  size_t m_currentLength = 0;  // the length of the texts that m_links point to
  const CMenuItem* m_top;
  int m_topCount;
};
