/*
 * Checks that the extension's site structure setter parses its text into the document the object
 * holds, replacing what was there.
 */
#include <gtest/gtest.h>

#include "core/corvano_extension.h"

TEST(SiteStructure, EachTextReplacesTheTree) {
  CCorvanoExtension object;
  EXPECT_TRUE(object.m_SiteStructure.m_root.m_strName.empty());
  IExtensionObject& host = object;
  host.SetSiteStructure(u"<site><folder name=\"Docs\"><page name=\"Guide\" url=\"./docs/guide.html\"/></folder></site>");
  // This reference stays good across the later calls because m_root is a member of the document;
  // only the children below it are replaced.
  const CXmlElement& root = object.m_SiteStructure.m_root;
  ASSERT_EQ(root.m_children.size(), 1u);
  ASSERT_EQ(root.m_children[0]->m_children.size(), 1u);
  EXPECT_EQ(root.m_children[0]->m_children[0]->GetAttribute(u"url"), u"./docs/guide.html");

  host.SetSiteStructure(u"<site><page name=\"Home\"/></site>");
  ASSERT_EQ(root.m_children.size(), 1u);
  EXPECT_EQ(root.m_children[0]->GetAttribute(u"name"), u"Home");
  // A null text counts as an empty structure and clears the tree.
  host.SetSiteStructure(nullptr);
  EXPECT_TRUE(root.m_strName.empty());
  EXPECT_TRUE(root.m_children.empty());
}
