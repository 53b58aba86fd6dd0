// The host's sub-menus as markup: what is shown of a tree, how links and labels are written.
#include "hosting/submenu_markup.h"

#include <gtest/gtest.h>

namespace {

// The default colour is red, written #FF0000 in the style sheet.
CMenuItem Item(std::u16string text, std::u16string link = u"", COLORREF colour = 0x0000FF) {
  CMenuItem item;
  item.m_strText = std::move(text);
  item.m_strUrl = std::move(link);
  item.m_clrBlock = colour;
  return item;
}

// Returns the stored item, not the argument, so that children can be added to it in place. The
// tests finish with an item before adding its next sibling to the same array, so the reference
// need not outlive a growth of that array.
CMenuItem& Add(CMenuItemArray& array, CMenuItem item) { return array[array.Add(std::move(item))]; }

}  // namespace

TEST(SubmenuMarkup, ABlockWithChildrenGetsAButtonAndNestedListsOfPublishedLinks) {
  CMenuItemArray items;
  Add(items, Item(u"Home"));
  CMenuItem& cakes = Add(items, Item(u"<b>Cakes</b>", u"./cakes.html"));
  // The local path is dropped and only the file name is published. The folder comes from the
  // "pdf|Files" entry below and is written in lower case, giving ./files/Birthday Menu.pdf.
  CMenuItem& birthday = Add(cakes.m_Children, Item(u"Birthday", u"file://C:\\docs\\Birthday Menu.pdf", 0x123456));
  birthday.m_strTarget = u"_blank";
  Add(birthday.m_Children, Item(u"Kids", u"./kids.html#top", 0x00FF00));
  Add(cakes.m_Children, Item(u"Tom & Jerry &amp; Caf&eacute; <i>", u"mailto:x@y.z?a=1&b=\"2\""));

  std::vector<std::u16string> folders{u"pdf|Files"};
  // The "7" becomes the cv_7 prefix of the ids, which keeps them apart from those of a menu with
  // another number. Home has no children and gets no markup but still counts, so Cakes is block-2.
  // Tags in a block's label are removed, whereas a child's <i> is escaped and shown as text.
  const SubmenuPage page = MakeSubmenus(items, folders, "7");
  EXPECT_EQ(
      page.markup,
      "<div class=\"torrelux-submenus\" data-menu=\"cv_7\">\n"
      "<div class=\"torrelux-submenu\" data-block=\"block-2\">\n"
      "<button type=\"button\" class=\"torrelux-submenu-toggle\" aria-expanded=\"false\" aria-controls=\"cv_7-sub-2\">"
      "<span class=\"torrelux-submenu-name\">Cakes</span></button>\n"
      "<ul class=\"torrelux-submenu-list\" id=\"cv_7-sub-2\" hidden>\n"
      "<li id=\"cv_7-item-2-1\"><a href=\"./files/Birthday Menu.pdf\" target=\"_blank\">Birthday</a>\n"
      "<button type=\"button\" class=\"torrelux-submenu-toggle\" aria-expanded=\"false\" "
      "aria-controls=\"cv_7-sub-2-1\">"
      "<span class=\"torrelux-submenu-name\">Birthday</span></button>\n"
      "<ul class=\"torrelux-submenu-list\" id=\"cv_7-sub-2-1\" hidden>\n"
      "<li id=\"cv_7-item-2-1-1\"><a href=\"./kids.html#top\">Kids</a>\n"
      "</li>\n"
      "</ul>\n"
      "</li>\n"
      "<li id=\"cv_7-item-2-2\"><a href=\"mailto:x@y.z?a=1&amp;b=&quot;2&quot;\">"
      "Tom &amp; Jerry &amp; Caf&eacute; &lt;i&gt;</a>\n"
      "</li>\n"
      "</ul>\n"
      "</div>\n"
      "</div>\n");
  // Rules follow the order of the tree, each child before its own children. The bytes are turned
  // round for CSS: 0x123456 becomes #563412.
  EXPECT_EQ(page.style,
            "nav.torrelux-menu #cv_7-item-2-1\n{\n   background: #563412;\n}\n"
            "nav.torrelux-menu #cv_7-item-2-1-1\n{\n   background: #00FF00;\n}\n"
            "nav.torrelux-menu #cv_7-item-2-2\n{\n   background: #FF0000;\n}\n");
}

TEST(SubmenuMarkup, UnlabelledChildrenAndLevelsBelowTheThirdAreNotShown) {
  CMenuItemArray items;
  CMenuItem& top = Add(items, Item(u"Top"));
  // A label of white space alone counts as none, and the item's whole subtree disappears with it.
  CMenuItem& unlabelled = Add(top.m_Children, Item(u" \t", u"./a.html"));
  Add(unlabelled.m_Children, Item(u"Below an unlabelled item"));
  CMenuItem& child = Add(top.m_Children, Item(u"Child"));
  CMenuItem& grandchild = Add(child.m_Children, Item(u"Grandchild"));
  // Top is the first level, so this item is on the fourth.
  Add(grandchild.m_Children, Item(u"Too deep"));
  // The only child has an empty label, so this second block must get no sub-menu at all, as the
  // search for "block-2" checks.
  Add(items, Item(u"Only unlabelled below")).m_Children.Add(Item(u""));

  std::vector<std::u16string> folders;
  const std::string markup = MakeSubmenus(items, folders, "1").markup;
  EXPECT_EQ(markup.find("unlabelled"), std::string::npos);
  EXPECT_EQ(markup.find("a.html"), std::string::npos);
  EXPECT_EQ(markup.find("Too deep"), std::string::npos);
  EXPECT_EQ(markup.find("block-2"), std::string::npos);
  EXPECT_NE(markup.find(">Grandchild</a>"), std::string::npos);
  // The grandchild has nothing shown below it, so it gets no button.
  EXPECT_EQ(markup.find("cv_1-sub-1-2-1\""), std::string::npos);
  // The unlabelled first child keeps its number out of the ids of those after it.
  EXPECT_NE(markup.find("id=\"cv_1-item-1-2\""), std::string::npos);
}

TEST(SubmenuMarkup, AMenuWithoutChildrenHasNoSubmenus) {
  CMenuItemArray items;
  Add(items, Item(u"A"));
  std::vector<std::u16string> folders;
  const SubmenuPage page = MakeSubmenus(items, folders, "1");
  // Not even the outer div is written when no block has children.
  EXPECT_EQ(page.markup, "");
  EXPECT_EQ(page.style, "");
}

// A kept reference needs its semicolon and a body: digits after "#", hex digits after "#x", or a
// name that starts with a letter. Otherwise the ampersand itself is escaped, so "&#12" becomes
// "&amp;#12". The unpaired surrogate D800 has no UTF-8 form and becomes U+FFFD.
TEST(SubmenuMarkup, OnlyCompleteCharacterReferencesAreKept) {
  const struct {
    const char16_t* text;
    const char* written;
  } cases[] = {
      {u"&#233;&#xE9;&#XE9;&eacute;&amp;", "&#233;&#xE9;&#XE9;&eacute;&amp;"},
      {u"& &; &#; &#x; &#12 &x1 &1a;", "&amp; &amp;; &amp;#; &amp;#x; &amp;#12 &amp;x1 &amp;1a;"},
      {u"a&", "a&amp;"},
      {u"\xD800x", "\xEF\xBF\xBDx"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeChildText(c.text), c.written);
}
