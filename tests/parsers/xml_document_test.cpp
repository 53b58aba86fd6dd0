#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "parsers/xml_document.h"
#include "tests/parsers/tree_dump.h"

namespace {

std::string Dump(const std::u16string& xml) {
  CXmlDocument doc;
  EXPECT_TRUE(doc.Parse(xml));
  return DumpTree(doc.m_root);
}

}  // namespace

TEST(XmlParse, TreeShapes) {
  struct Case {
    const char16_t* xml;
    const char* tree;
  } cases[] = {
      {u"", "_"},
      {u"  just text  ", "_"},
      {u"<a><b>x</b>y</a>", "a=y(b=x)"},
      // The text recorded at each '<' replaces the earlier one: an element keeps what stands
      // after its last child.
      {u"<a>t<b>u</b>v<c/>w</a>", "a=w(b=u,c)"},
      {u"<a>x<b/></a>", "a(b)"},
      {u"<a> \t spaced out \r\n</a>", "a=spaced out"},
      {u"<a><b></c></a>", "a(b)"},
      {u"<a/><b/>", "a(b)"},
      {u"</x></y><a></a></a><b/>", "a(b)"},
      {u"<a><b><c>", "a(b(c))"},
      {u"<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD\" ><!-- note --><a><?pi x?></a>", "a"},
      {u"<a>&lt;kept&gt;</a>", "a=&lt;kept&gt;"},
      // A '>' outside a tag is a tag with no text: an element with an empty name, left out of
      // the content around it.
      {u"<a>x>y</a>", "a(_=xy)"},
      {u"<a>x<b>y</b>z>w</a>", "a=x(b=y,_=zw)"},
      // A '<' inside a tag: the tag runs to the '>', keeping neither '<', and the current
      // element's text is emptied.
      {u"<a>t<b<c>", "a(bc)"},
      {u"<a>t</>u</a>", "a=u(_)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.xml));
    EXPECT_EQ(Dump(c.xml), c.tree);
  }
}

TEST(XmlParse, NamesAttributesAndParents) {
  CXmlDocument doc;
  doc.Parse(
      u"<site><folder name=\"Docs\">"
      u"<page   name=\"Guide\"  url=\"./docs/guide.html\"   current_page=\"TRUE\" />"
      u"<glyph glyph-name=\"home\" unicode=\"&#xf015;\" d=\"M1 2z\"/></folder></site>");
  ASSERT_EQ(doc.m_root.m_children.size(), 1u);
  const CXmlElement& folder = *doc.m_root.m_children[0];
  EXPECT_EQ(folder.m_pParent, &doc.m_root);
  ASSERT_EQ(folder.m_children.size(), 2u);
  const CXmlElement& page = *folder.m_children[0];
  EXPECT_EQ(page.m_strName, u"page");
  EXPECT_EQ(page.m_strAttributes, u"name=\"Guide\"  url=\"./docs/guide.html\"   current_page=\"TRUE\"");
  EXPECT_EQ(page.GetAttribute(u"url"), u"./docs/guide.html");
  EXPECT_EQ(page.GetAttribute(u"current_page"), u"TRUE");
  EXPECT_EQ(page.GetAttribute(u"Name"), u"");
  EXPECT_EQ(page.m_pParent, &folder);
  // Values stay as written, references and all.
  EXPECT_EQ(folder.m_children[1]->GetAttribute(u"unicode"), u"&#xf015;");
  EXPECT_EQ(doc.m_root.m_pParent, nullptr);

  // Only a blank ends the name; Parse keeps line breaks.
  doc.Parse(u"<page\nname=\"x\">");
  EXPECT_EQ(doc.m_root.m_strName, u"page\nname=\"x\"");
  EXPECT_TRUE(doc.m_root.m_attributes.empty());
}

TEST(XmlParse, AParseReplacesTheWholeTree) {
  CXmlDocument doc;
  doc.Parse(u"<a x=\"1\">t<b/></a>");
  doc.Parse(u"<c/>");
  EXPECT_EQ(DumpTree(doc.m_root), "c");
  EXPECT_TRUE(doc.m_root.m_attributes.empty());
  EXPECT_EQ(doc.m_strXml, u"<c/>");
  doc.Parse(u"");
  EXPECT_EQ(DumpTree(doc.m_root), "_");
}

TEST(XmlParse, ClassifyTag) {
  using Kind = CXmlDocument::TagKind;
  struct Case {
    const char16_t* buffer;
    Kind kind;
    const char16_t* text;
  } cases[] = {
      {u"<page name=\"a\">", Kind::start, u"page name=\"a\""},
      {u"</page>", Kind::end, u"page"},
      {u"<br/>", Kind::emptyElement, u"br"},
      {u"<br />", Kind::emptyElement, u"br "},
      {u"<?xml version=\"1.0\"?>", Kind::ignored, u""},
      {u"<!-- a -->", Kind::ignored, u""},
      {u"<![CDATA[x]]>", Kind::ignored, u""},
      {u"", Kind::ignored, u""},
      {u">", Kind::start, u""},
      {u"<>", Kind::start, u""},
      {u"</>", Kind::emptyElement, u""},
      {u"<//>", Kind::emptyElement, u""},
      {u"<a/b>", Kind::start, u"a/b"},
      // Buffers with more than one '<'.
      {u"<a<b>", Kind::start, u"ab"},
      {u"<a</b>", Kind::end, u"ab"},
      {u"<a<!b>", Kind::ignored, u""},
      {u"<x<y/>", Kind::emptyElement, u"xy"},
      {u"<a/</>", Kind::emptyElement, u"a/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.buffer));
    std::u16string_view text;
    std::u16string scratch;
    EXPECT_EQ(CXmlDocument::ClassifyTag(c.buffer, text, scratch), c.kind);
    EXPECT_EQ(text, c.text);
  }
}

TEST(XmlParse, Attributes) {
  using Pairs = std::vector<std::pair<std::u16string, std::u16string>>;
  struct Case {
    const char16_t* raw;
    Pairs attributes;  // as written, in order
  } cases[] = {
      {u"a=\"1\" b = \"two words\"", {{u"a", u"1"}, {u"b", u"two words"}}},
      {u"x=\"1\" x=\"2\"", {{u"x", u"1"}, {u"x", u"2"}}},
      {u"disabled", {}},
      {u"x=\"&amp;\"", {{u"x", u"&amp;"}}},
      // Only double quotes delimit: the scan runs on to the next one.
      {u"a='1' b=\"2\"", {{u"a", u"2"}}},
      {u"a=1", {{u"a", u""}}},
      {u"a=\"open to the end", {{u"a", u"open to the end"}}},
      {u"checked a=\"1\"", {{u"checked a", u"1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.raw));
    CXmlDocument doc;
    doc.Parse(u"<e " + std::u16string(c.raw) + u">");
    Pairs found;
    for (const CXmlAttribute& attribute : doc.m_root.m_attributes)
      found.emplace_back(attribute.m_strName, attribute.m_strValue);
    EXPECT_EQ(found, c.attributes);
  }
  // Of a name written twice, the later value counts.
  CXmlDocument doc;
  doc.Parse(u"<e x=\"1\" y=\"\" x=\"2\">");
  EXPECT_EQ(doc.m_root.GetAttribute(u"x"), u"2");
  EXPECT_EQ(doc.m_root.GetAttribute(u"y"), u"");
}

TEST(XmlParse, ChildWalk) {
  CXmlDocument doc;
  doc.Parse(u"<r><a><x/></a><b/></r>");
  CXmlElement* root = &doc.m_root;
  CXmlElement* a = doc.GetFirstChild(root);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_strName, u"a");
  // A walk over another element does not disturb this one.
  EXPECT_EQ(doc.GetFirstChild(a)->m_strName, u"x");
  EXPECT_EQ(doc.GetNextChild(a), nullptr);
  EXPECT_EQ(doc.GetNextChild(root)->m_strName, u"b");
  EXPECT_EQ(doc.GetNextChild(root), nullptr);
  EXPECT_EQ(doc.GetNextChild(root), nullptr);
  // Starting again starts from the first child.
  EXPECT_EQ(doc.GetFirstChild(root), a);

  CXmlElement* leaf = doc.GetFirstChild(a);
  EXPECT_EQ(doc.GetFirstChild(leaf), nullptr);
  EXPECT_EQ(doc.GetNextChild(leaf), nullptr);
  EXPECT_EQ(doc.GetFirstChild(nullptr), nullptr);
}

TEST(XmlParse, DeepNestingNeitherOverflowsNorLeaks) {
  constexpr int kDepth = 100000;
  std::u16string xml;
  for (int i = 0; i < kDepth; ++i) xml += u"<a>";
  xml += u"deep";
  {
    CXmlDocument doc;
    doc.Parse(xml + u"<b/>");
    const CXmlElement* element = &doc.m_root;
    int depth = 0;
    while (!element->m_children.empty()) element = element->m_children.back(), ++depth;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(element->m_pParent->m_strText, u"deep");
    doc.Parse(xml);  // the reset deletes the deep tree
  }
}

TEST(XmlLoad, ReadsUtf8AndDropsBreaksAndTabs) {
  const auto path = std::filesystem::temp_directory_path() / ("xml-load-" + std::to_string(getpid()) + ".xml");
  {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\"?>\r\n<a x=\"1\t2\"\r\n  y=\"\xC3\xA9\xFF\">\r\n\t<b>li\nne</b>\n</a>";
    out.write("\0<c/>", 5);
  }
  CXmlDocument doc;
  ASSERT_TRUE(doc.Load(path.u16string()));
  EXPECT_EQ(DumpTree(doc.m_root), "a(b=line)");
  EXPECT_EQ(doc.m_root.GetAttribute(u"x"), u"12");
  EXPECT_EQ(doc.m_root.GetAttribute(u"y"), u"\u00E9\uFFFD");

  // A file that cannot be read leaves the tree as it was.
  std::filesystem::remove(path);
  EXPECT_FALSE(doc.Load(path.u16string()));
  EXPECT_FALSE(doc.Load(std::filesystem::temp_directory_path().u16string()));
  EXPECT_EQ(DumpTree(doc.m_root), "a(b=line)");
}
