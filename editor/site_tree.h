// The page picker's tree: the folders and pages of the site structure under a root node.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "parsers/xml_document.h"

struct SiteNode {
  enum class Kind { root, page, folder };
  Kind kind = Kind::root;
  std::u16string label;
  // The element the node shows; null for the root. Points into the document, not owned.
  const CXmlElement* element = nullptr;
  // Indexes into the tree's nodes; the root's parent is -1.
  int parent = -1;
  std::vector<int> children;
};

// The nodes in pre-order, so that a parent always comes before its children: node 0 is the
// root "Web Site", over the "folder" and "page" elements (names in any case) below the
// document's root element, each labelled with its "name". Other elements are left out with
// everything inside them. Built and searched without recursion, so any depth is safe.
struct SiteTree {
  static constexpr int kRoot = 0;
  std::vector<SiteNode> nodes;

  const SiteNode& root() const { return nodes[kRoot]; }
  // The first node in pre-order, the root included, whose label equals `label` in any case;
  // -1 for an empty label or when none matches.
  int FindByLabel(std::u16string_view label) const;
  // The nodes from the root down to `node`, both included.
  std::vector<int> PathTo(int node) const;
};

SiteTree BuildSiteTree(const CXmlElement& documentRoot);
// Whether OK may close the picker on this node: it shows an element that is not a folder.
bool IsPickable(const SiteNode& node);

inline constexpr std::u16string_view kSiteRootLabel = u"Web Site";
