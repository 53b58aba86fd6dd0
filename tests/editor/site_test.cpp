/*
 * Checks two ways of reading a site document. BuildSiteTree turns folders and pages into an array
 * of nodes that refer to their children by index, while the search functions walk the elements
 * themselves. Their reach differs: a page inside an unknown element is absent from the tree but
 * found by a search. The last test nests folders very deeply to show that both cope without
 * recursion.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/site_search.h"
#include "editor/site_tree.h"
#include "tests/editor/text_print.h"

namespace {

// Gathers the awkward cases: tags and a current_page value in upper or mixed case, an unknown
// element with a page inside, two pages whose names differ only in case, and a name with a
// backslash, a slash and quote entities. The entities stay undecoded in the labels, so the
// expected texts below contain them as written.
constexpr const char16_t* kSite =
    u"<site>"
    u"<page name=\"Index\" url=\"./index.html\" current_page=\"TRUE\">"
    u"<bookmark name=\"top\"/><BOOKMARK name=\"Bottom\"/><anchor name=\"not-a-bookmark\"/></page>"
    u"<folder name=\"Docs\">"
    u"<folder name=\"Guides\"><page name=\"About\" url=\"./docs/guides/about.html\"><bookmark name=\"team\"/></page></folder>"
    u"<Page name=\"Caf\u00e9 \\ &quot;a/b&quot;\" url=\"./docs/cafe.html\"/>"
    u"</folder>"
    u"<folder name=\"Empty\"/>"
    u"<other name=\"Hidden\"><page name=\"Inside\" url=\"./inside.html\"/></other>"
    u"<page name=\"index\" url=\"./index2.html\"/>"
    u"</site>";

// Prints a node and its children in order. A slash marks a folder even when it is empty, so
// "Empty/" can be told from a page. It calls itself once per level, so it suits shallow sites and
// must not be used on the deeply nested one.
std::string Dump(const SiteTree& tree, int node = SiteTree::kRoot) {
  const SiteNode& n = tree.nodes[node];
  std::string out = U8(n.label);
  if (n.kind == SiteNode::Kind::folder) out += "/";
  if (n.children.empty()) return out;
  out += "(";
  for (size_t i = 0; i < n.children.size(); ++i) out += (i ? "," : "") + Dump(tree, n.children[i]);
  return out + ")";
}

class SiteTest : public testing::Test {
 protected:
  void SetUp() override { doc.Parse(kSite); }
  CXmlDocument doc;
};

}  // namespace

TEST_F(SiteTest, TreeHoldsFoldersAndPagesOnly) {
  const SiteTree tree = BuildSiteTree(doc.m_root);
  // Children keep document order. The unknown element is left out together with the page inside
  // it, so neither Hidden nor Inside appears.
  EXPECT_EQ(Dump(tree), "Web Site(Index,Docs/(Guides/(About),Caf\u00e9 \\ &quot;a/b&quot;),Empty/,index)");
  EXPECT_EQ(tree.root().element, nullptr);
  EXPECT_EQ(tree.root().kind, SiteNode::Kind::root);
}

TEST_F(SiteTest, NodesAreFoundByLabelInAnyCaseInPreOrder) {
  const SiteTree tree = BuildSiteTree(doc.m_root);
  const int about = tree.FindByLabel(u"ABOUT");
  ASSERT_GE(about, 0);
  std::vector<std::string> path;
  // PathTo runs from the root down to the node, with both ends included.
  for (int node : tree.PathTo(about)) path.push_back(U8(tree.nodes[node].label));
  EXPECT_EQ(path, (std::vector<std::string>{"Web Site", "Docs", "Guides", "About"}));
  // Two pages named alike: the first in pre-order.
  EXPECT_EQ(U8(tree.nodes[tree.FindByLabel(u"INDEX")].element->GetAttribute(u"url")), "./index.html");
  EXPECT_EQ(tree.FindByLabel(u"web site"), SiteTree::kRoot);
  // Ignoring case must reach beyond ASCII: the capital and small accented e have to match.
  EXPECT_EQ(tree.FindByLabel(u"CAF\u00c9 \\ &QUOT;A/B&QUOT;"), tree.FindByLabel(u"caf\u00e9 \\ &quot;a/b&quot;"));
  // An empty label finds nothing, and a label must match as a whole, so "Abou" does not find
  // About.
  EXPECT_EQ(tree.FindByLabel(u""), -1);
  EXPECT_EQ(tree.FindByLabel(u"Inside"), -1);
  EXPECT_EQ(tree.FindByLabel(u"Abou"), -1);
}

TEST_F(SiteTest, OnlyPagesArePickable) {
  const SiteTree tree = BuildSiteTree(doc.m_root);
  EXPECT_FALSE(IsPickable(tree.root()));
  EXPECT_FALSE(IsPickable(tree.nodes[tree.FindByLabel(u"Docs")]));
  EXPECT_FALSE(IsPickable(tree.nodes[tree.FindByLabel(u"Empty")]));
  EXPECT_TRUE(IsPickable(tree.nodes[tree.FindByLabel(u"About")]));
}

TEST_F(SiteTest, SearchesWalkEveryElement) {
  ASSERT_NE(FindCurrentPage(doc.m_root), nullptr);
  EXPECT_EQ(U8(FindCurrentPage(doc.m_root)->GetAttribute(u"name")), "Index");
  EXPECT_EQ(U8(FindPageByName(doc.m_root, u"inside")->GetAttribute(u"url")), "./inside.html");
  EXPECT_EQ(U8(FindPageByName(doc.m_root, u"ABOUT")->GetAttribute(u"url")), "./docs/guides/about.html");
  EXPECT_EQ(FindPageByName(doc.m_root, u"missing"), nullptr);
  // The list opens with an empty entry and the names follow sorted, so Bottom comes before top
  // although the document has them the other way round. The BOOKMARK tag counts in any case; the
  // anchor element does not.
  EXPECT_EQ(U8(BookmarkEntries(*FindCurrentPage(doc.m_root))), (std::vector<std::string>{"", "Bottom", "top"}));
  // The search by name also returns folders: Empty is one. It has no bookmarks, so just the empty
  // entry is left.
  EXPECT_EQ(U8(BookmarkEntries(*FindPageByName(doc.m_root, u"Empty"))), std::vector<std::string>{""});
  EXPECT_EQ(FindEntryNoCase({u"", u"Bottom", u"top"}, u"TOP"), 2);
  // "to" occurs inside "Bottom", but a part of an entry is no match.
  EXPECT_EQ(FindEntryNoCase({u"", u"Bottom"}, u"to"), -1);
}

TEST(Site, EmptyAndDeeplyNestedStructures) {
  CXmlDocument empty;
  empty.Parse(u"");
  EXPECT_EQ(BuildSiteTree(empty.m_root).nodes.size(), 1u);
  EXPECT_EQ(FindCurrentPage(empty.m_root), nullptr);

  // Deeper than any call stack would take as recursion.
  constexpr int kDepth = 200000;
  std::u16string xml = u"<site>";
  for (int i = 0; i < kDepth; ++i) xml += u"<folder name=\"f\">";
  // The folders are left unclosed, so the test also relies on the parser accepting text that ends
  // inside open elements.
  xml += u"<page name=\"deep\" url=\"./deep.html\" current_page=\"true\"/>";
  CXmlDocument deep;
  deep.Parse(xml);
  const SiteTree tree = BuildSiteTree(deep.m_root);
  // The root, 200000 folders and one page make 200002 nodes. They form a single chain, so the path
  // to the page is just as long.
  ASSERT_EQ(tree.nodes.size(), kDepth + 2u);
  EXPECT_EQ(tree.PathTo(tree.FindByLabel(u"deep")).size(), kDepth + 2u);
  EXPECT_NE(FindCurrentPage(deep.m_root), nullptr);
  EXPECT_NE(FindPageByName(deep.m_root, u"DEEP"), nullptr);
}
