#include "editor/site_tree.h"

#include <algorithm>
#include <utility>

#include "torrelux/text.h"

SiteTree BuildSiteTree(const CXmlElement& documentRoot) {
  SiteTree tree;
  tree.nodes.push_back(SiteNode{SiteNode::Kind::root, std::u16string(kSiteRootLabel), nullptr, -1, {}});
  // Each pending entry: an element whose children go below the node `parent`, and the next
  // child to look at.
  struct Pending {
    const CXmlElement* element;
    int parent;
    size_t next;
  };
  std::vector<Pending> stack{{&documentRoot, SiteTree::kRoot, 0}};
  while (!stack.empty()) {
    Pending& top = stack.back();
    if (top.next == top.element->m_children.size()) {
      stack.pop_back();
      continue;
    }
    const CXmlElement* child = top.element->m_children[top.next++];
    const std::u16string name = torrelux::ToLower(child->m_strName);
    if (name != u"folder" && name != u"page") continue;
    const int index = static_cast<int>(tree.nodes.size());
    const int parent = top.parent;
    tree.nodes.push_back(SiteNode{name == u"folder" ? SiteNode::Kind::folder : SiteNode::Kind::page,
                                  child->GetAttribute(u"name"), child, parent, {}});
    tree.nodes[parent].children.push_back(index);
    stack.push_back({child, index, 0});  // `top` is not used after this
  }
  return tree;
}

int SiteTree::FindByLabel(std::u16string_view label) const {
  if (label.empty()) return -1;
  // The nodes are stored in pre-order, so the first match in storage order is the first in
  // pre-order.
  for (size_t i = 0; i < nodes.size(); ++i)
    if (torrelux::EqualsNoCase(nodes[i].label, label)) return static_cast<int>(i);
  return -1;
}

std::vector<int> SiteTree::PathTo(int node) const {
  std::vector<int> path;
  for (int at = node; at >= 0; at = nodes[at].parent) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

bool IsPickable(const SiteNode& node) {
  return node.element && !torrelux::EqualsNoCase(node.element->m_strName, u"folder");
}
