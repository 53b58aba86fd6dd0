/*
 * Checks the logic behind the menu item dialog without opening a window. A small site is parsed, a
 * dialog state is opened on an item with a given link and target, and the state's fields are
 * compared with what the dialog has to show. Later tests call the steps a user would take, such as
 * changing the link type or picking a page, and look at the link that results. Open comes before
 * the other steps, and Accept and then StoreInto come last. The fixture owns the parsed document,
 * so it outlives the states that were given its root.
 */
#include "editor/menu_item_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "editor/site_search.h"
#include "tests/editor/text_print.h"

namespace {

// Home is marked as the current page, so its bookmarks are the ones offered while a link names no
// page. They stand here as top, news, but the tests expect news before top, so the order of the
// list cannot simply be copied from the site. Guide lies inside a folder and has no bookmarks,
// which covers the nested search and the page with nothing to select.
constexpr const char16_t* kSite =
    u"<site>"
    u"<page name=\"Home\" url=\"./index.html\" current_page=\"true\"><bookmark name=\"top\"/><bookmark name=\"news\"/></page>"
    u"<page name=\"About\" url=\"./about.html\"><bookmark name=\"team\"/><bookmark name=\"History\"/></page>"
    u"<folder name=\"Docs\"><page name=\"Guide\" url=\"./docs/guide.html\"/></folder>"
    u"</site>";

// The controls shown and the lists enabled, in a few words.
std::string Shown(const CMenuItemDialogState& s) {
  // The shown controls come before the bar and the enabled ones after it, so one string comparison
  // covers nine flags.
  std::string out;
  // Writing std::pair once gives the list its element type; the other braces convert to it.
  for (auto [shown, name] : {std::pair{s.m_bUrlBoxShown, "url"}, {s.m_bPageBoxShown, "page"},
                             {s.m_bFileBoxShown, "file"}, {s.m_bSelectShown, "select"},
                             {s.m_bBrowseShown, "browse"}, {s.m_bSmartLinksShown, "smart"}})
    if (shown) out += out.empty() ? name : std::string(" ") + name;
  // The bar is written even when nothing follows: "url |" means the URL box is shown and target,
  // value and bookmarks are all disabled.
  out += " |";
  if (s.m_bTargetEnabled) out += " target";
  if (s.m_bValueEnabled) out += " value";
  if (s.m_bBookmarksEnabled) out += " bookmarks";
  return out;
}

// A negative index means no selection and prints as "(none)". That keeps it apart from entry 0,
// whose text is empty.
std::string SelectedBookmark(const CMenuItemDialogState& s) {
  return s.m_nBookmark < 0 ? "(none)" : U8(s.m_bookmarks[s.m_nBookmark]);
}

// Parses the site anew for each test. Opened builds an item and returns a state on which Open has
// already run, and Page finds a page to hand to PagePicked. The item in Opened is a local that
// ends with the call, so the tests work with the returned state alone.
class MenuItemStateTest : public testing::Test {
 protected:
  void SetUp() override { doc.Parse(kSite); }
  CMenuItemDialogState Opened(std::u16string link, std::u16string target = {}) {
    CMenuItem item;
    item.m_strText = u"Item";
    item.m_strUrl = std::move(link);
    item.m_strTarget = std::move(target);
    CMenuItemDialogState state(item, &doc.m_root);
    state.Open();
    return state;
  }
  // The search ignores case: Page(u"about") gives the page named About.
  const CXmlElement* Page(std::u16string_view name) { return FindPageByName(doc.m_root, name); }
  CXmlDocument doc;
};

}  // namespace

// Open works out the link type from the link text and the site together. A relative address counts
// as a page link only if its page, and its bookmark if it has one, is found in the site; otherwise
// it is treated as an external address.
TEST_F(MenuItemStateTest, OpensInTheStateOfTheStoredLink) {
  // pageName is taken from the link's file name, not from the page's name attribute:
  // "./docs/GUIDE.html" finds Guide without regard to case, yet shows GUIDE. A bookmark of "" is
  // the list's empty entry, while "(none)" is no selection at all. smartLink is an index into the
  // smart link list, or -1 for a name the list lacks; such a link still keeps the smart link type.
  struct Case {
    const char16_t* link;
    LinkType type;
    const char* label;
    const char* shown;
    const char* pageName;
    const char* bookmark;
    const char* fileName;
    int smartLink;
  } cases[] = {
      {u"", LinkType::page, "&Page:", "page select | target bookmarks", "Click 'Select' to choose a page", "", "", -1},
      {u"./about.html#team", LinkType::page, "&Page:", "page select | target bookmarks", "about", "team", "", -1},
      {u"./docs/GUIDE.html", LinkType::page, "&Page:", "page select | target bookmarks", "GUIDE", "(none)", "", -1},
      {u"./about.html#TEAM", LinkType::page, "&Page:", "page select | target bookmarks", "about", "team", "", -1},
      {u"#news", LinkType::page, "&Page:", "page select | target bookmarks", "Click 'Select' to choose a page", "news", "", -1},
      // A page or a bookmark that is no longer in the site: an address, shown as it is.
      {u"./gone.html", LinkType::external, "&URL:", "url | target", "", "(none)", "", -1},
      {u"./about.html#gone", LinkType::external, "&URL:", "url | target", "about", "(none)", "", -1},
      {u"#gone", LinkType::external, "&URL:", "url | target", "", "(none)", "", -1},
      {u"http://example.com/", LinkType::external, "&URL:", "url | target", "", "(none)", "", -1},
      {u"javascript:void(0)", LinkType::external, "&URL:", "url | target", "", "(none)", "", -1},
      {u"MAILTO:ann@example.com", LinkType::email, "T&o:", "url |", "", "(none)", "", -1},
      {u"file://C:\\Docs\\a b.pdf", LinkType::file, "Filename:", "file browse | target", "", "(none)", "C:\\Docs\\a b.pdf", -1},
      {u"smartlink://next", LinkType::smartLink, "Type:", "smart | target", "", "(none)", "", 2},
      {u"smartlink://elsewhere", LinkType::smartLink, "Type:", "smart | target", "", "(none)", "", -1},
  };
  for (const Case& c : cases) {
    // Adds the link to the message of any failure in this round, since the rows share the same
    // checks.
    SCOPED_TRACE(U8(c.link));
    const CMenuItemDialogState s = Opened(c.link);
    EXPECT_EQ(s.m_nLinkType, c.type);
    EXPECT_EQ(U8(s.m_strUrlLabel), c.label);
    EXPECT_EQ(Shown(s), c.shown);
    EXPECT_EQ(U8(s.m_strPageName), c.pageName);
    EXPECT_EQ(SelectedBookmark(s), c.bookmark);
    EXPECT_EQ(U8(s.m_strFileName), c.fileName);
    EXPECT_EQ(s.m_nSmartLink, c.smartLink);
    EXPECT_EQ(U8(s.m_strUrl), U8(c.link)) << "opening never changes a stored link";
    // The item made by Opened has a text, and OK depends on the text not being empty.
    EXPECT_TRUE(s.m_bOkEnabled);
  }
}

// Only the choice is derived from the target; the stored text stays as it was. "_SELF" therefore
// selects "same" but is still "_SELF" afterwards, and an empty target is not turned into "_self".
// Names without a choice of their own, such as "_parent", fall under "other" and enable the value
// box.
TEST_F(MenuItemStateTest, TargetChoiceAndValueFollowTheStoredTarget) {
  struct Case {
    const char16_t* target;
    TargetChoice choice;
    bool valueEnabled;
  } cases[] = {{u"", TargetChoice::same, false},       {u"_SELF", TargetChoice::same, false},
               {u"_blank", TargetChoice::blank, false}, {u"_parent", TargetChoice::other, true},
               {u"frame1", TargetChoice::other, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.target));
    const CMenuItemDialogState s = Opened(u"http://a/", c.target);
    EXPECT_EQ(s.m_nTargetChoice, c.choice);
    EXPECT_EQ(s.m_bValueEnabled, c.valueEnabled);
    EXPECT_EQ(U8(s.m_strTarget), U8(c.target));
  }
}

TEST_F(MenuItemStateTest, ChangingTheLinkType) {
  struct Case {
    const char16_t* link;
    LinkType to;
    const char* url;
    const char* target;
    LinkFocus focus;
  } cases[] = {
      {u"", LinkType::external, "http://", "_top", LinkFocus::urlBox},
      {u"./about.html", LinkType::external, "./about.html", "_top", LinkFocus::urlBox},
      {u"mailto:ann@example.com", LinkType::external, "http://", "_top", LinkFocus::urlBox},
      {u"http://a/", LinkType::page, "", "_top", LinkFocus::selectButton},
      {u"http://a/", LinkType::email, "mailto:", "", LinkFocus::urlBox},
      {u"http://a/", LinkType::file, "file://", "", LinkFocus::fileBox},
      {u"http://a/", LinkType::smartLink, "smartlink://parent", "_top", LinkFocus::smartLinkList},
      {u"smartlink://back", LinkType::smartLink, "smartlink://back", "_top", LinkFocus::smartLinkList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(c.link));
    // "_top" belongs to the "other" choice, so a target that is dropped, as for e-mail and file
    // links, shows in both the text and the choice.
    CMenuItemDialogState s = Opened(c.link, u"_top");
    EXPECT_EQ(s.ChangeLinkType(c.to), c.focus);
    EXPECT_EQ(s.m_nLinkType, c.to);
    EXPECT_EQ(U8(s.m_strUrl), c.url);
    EXPECT_EQ(U8(s.m_strTarget), c.target);
    // The value box has to follow the choice after a type change too: when e-mail clears "_top",
    // the choice falls back to "same" and the box is disabled.
    EXPECT_EQ(s.m_bValueEnabled, s.m_nTargetChoice == TargetChoice::other);
  }
  CMenuItemDialogState email = Opened(u"http://a/", u"_parent");
  email.ChangeLinkType(LinkType::email);
  EXPECT_EQ(Shown(email), "url |") << "Target and Value disabled";
  EXPECT_EQ(email.m_nTargetChoice, TargetChoice::same);
}

// Follows one link through page and bookmark choices. Each step starts from the result of the one
// before, so the order of the calls matters.
TEST_F(MenuItemStateTest, PagesAndBookmarks) {
  CMenuItemDialogState s = Opened(u"");
  EXPECT_EQ(U8(s.m_bookmarks), (std::vector<std::string>{"", "news", "top"})) << "the current page's";
  // A bookmark before any page: one on the page that holds the menu.
  s.ChangeBookmark(2);
  EXPECT_EQ(U8(s.m_strUrl), "#top");
  // The link is "#top" at this point; picking a page replaces it whole, bookmark included, and
  // lists that page's bookmarks. The name shown is now the page's own, About, and not one made
  // from the address.
  s.PagePicked(Page(u"about"));
  EXPECT_EQ(U8(s.m_strUrl), "./about.html");
  EXPECT_EQ(U8(s.m_strPageName), "About");
  EXPECT_EQ(U8(s.m_bookmarks), (std::vector<std::string>{"", "History", "team"}));
  EXPECT_EQ(s.m_nBookmark, 0);
  s.ChangeBookmark(2);
  EXPECT_EQ(U8(s.m_strUrl), "./about.html#team");
  // The new bookmark takes the place of the old one after the "#" and is not added to it: "#team"
  // becomes "#History".
  s.ChangeBookmark(1);
  EXPECT_EQ(U8(s.m_strUrl), "./about.html#History");
  s.ChangeBookmark(0);
  EXPECT_EQ(U8(s.m_strUrl), "./about.html");
  s.ChangeBookmark(0);
  EXPECT_EQ(U8(s.m_strUrl), "./about.html") << "the empty entry only removes a bookmark";
  // The list has three entries, 0 to 2, so index 7 must change neither the link nor the selection.
  s.ChangeBookmark(7);
  EXPECT_EQ(s.m_nBookmark, 0) << "no entry there: nothing happens";
  // The picker closed with OK on nothing: the page stays.
  s.PagePicked(nullptr);
  EXPECT_EQ(U8(s.m_strUrl), "./about.html");
  EXPECT_EQ(s.m_nLinkType, LinkType::page);

  // Back to a page link after another page's bookmarks were listed: the link is emptied, so
  // the list is the current page's again.
  CMenuItemDialogState other = Opened(u"./about.html#team");
  // The change to external keeps the address, so it is the second change that empties the link and
  // has to reload the list.
  other.ChangeLinkType(LinkType::external);
  other.ChangeLinkType(LinkType::page);
  EXPECT_EQ(U8(other.m_bookmarks), (std::vector<std::string>{"", "news", "top"}));

  // A bookmark in another link type changes nothing, except the empty entry's cut.
  CMenuItemDialogState external = Opened(u"http://a/#x");
  // Filled by hand so that index 1 is a real entry. Otherwise the call below could be ignored for
  // its index, and would show nothing about the link type.
  external.m_bookmarks = {u"", u"y"};
  external.ChangeBookmark(1);
  EXPECT_EQ(U8(external.m_strUrl), "http://a/#x");
  external.ChangeBookmark(0);
  EXPECT_EQ(U8(external.m_strUrl), "http://a/");
}

// An empty text disables OK, and any text enables it again. Choosing "other" empties the target
// for the user to type one, while choosing "same" writes "_self", unlike opening, which leaves an
// empty target empty.
TEST_F(MenuItemStateTest, TextTargetAndSmartLinkSteps) {
  CMenuItemDialogState s = Opened(u"http://a/");
  s.ChangeText(u"");
  EXPECT_FALSE(s.m_bOkEnabled);
  s.ChangeText(u"x");
  EXPECT_TRUE(s.m_bOkEnabled);
  const std::pair<TargetChoice, const char*> targets[] = {
      {TargetChoice::other, ""}, {TargetChoice::blank, "_blank"}, {TargetChoice::same, "_self"}};
  for (auto [choice, target] : targets) {
    s.ChangeTarget(choice);
    EXPECT_EQ(U8(s.m_strTarget), target);
    EXPECT_EQ(s.m_bValueEnabled, choice == TargetChoice::other);
  }
  s.ChangeLinkType(LinkType::smartLink);
  s.ChangeSmartLink(7);
  EXPECT_EQ(U8(s.m_strUrl), "smartlink://reload");
  // Index 8 is not taken, and the choice stays at 7.
  s.ChangeSmartLink(8);
  EXPECT_EQ(s.m_nSmartLink, 7);
}

// Takes each form through the whole round: the steps, Accept, StoreInto, and a new state opened on
// the stored link. Accept returns the text for the address history, which is the link for external
// and e-mail links and empty for the others.
TEST_F(MenuItemStateTest, EveryFormIsComposedAndReadBackIntoItsState) {
  struct Case {
    const char* name;
    // A std::function, because the rows hold different lambdas, one of which captures the fixture
    // to reach Page.
    std::function<void(CMenuItemDialogState&)> steps;
    const char* link;
    const char* history;
    LinkType reopened;
  } cases[] = {
      {"typed address",
       [](auto& s) {
         s.ChangeLinkType(LinkType::external);
         s.m_strUrl = u"https://example.com/x";
       },
       "https://example.com/x", "https://example.com/x", LinkType::external},
      {"page with bookmark",
       [this](auto& s) {
         s.PagePicked(Page(u"About"));
         s.ChangeBookmark(2);
       },
       "./about.html#team", "", LinkType::page},
      {"bookmark of the current page", [](auto& s) { s.ChangeBookmark(1); }, "#news", "", LinkType::page},
      {"e-mail",
       [](auto& s) {
         s.ChangeLinkType(LinkType::email);
         s.m_strUrl = u"mailto:ann@example.com";
       },
       "mailto:ann@example.com", "mailto:ann@example.com", LinkType::email},
      {"e-mail address without its scheme",
       [](auto& s) {
         s.ChangeLinkType(LinkType::email);
         // Setting the field runs no code, so it is Accept that has to put "mailto:" in front, as
         // the history text shows.
         s.m_strUrl = u"ann@example.com";
       },
       "mailto:ann@example.com", "mailto:ann@example.com", LinkType::email},
      {"browsed file",
       [](auto& s) {
         s.ChangeLinkType(LinkType::file);
         s.FileChosen(u"/home/ann/Price List.pdf");
       },
       "file:///home/ann/Price List.pdf", "", LinkType::file},
      {"typed file",
       [](auto& s) {
         s.ChangeLinkType(LinkType::file);
         s.m_strFileName = u"C:\\a.doc";
       },
       "file://C:\\a.doc", "", LinkType::file},
      {"smart link",
       [](auto& s) {
         s.ChangeLinkType(LinkType::smartLink);
         s.ChangeSmartLink(3);
       },
       "smartlink://previous", "", LinkType::smartLink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMenuItemDialogState s = Opened(u"");
    c.steps(s);
    // Accept has to run before StoreInto, since it completes the link that is then stored.
    EXPECT_EQ(U8(s.Accept()), c.history);
    CMenuItem item;
    s.StoreInto(item);
    EXPECT_EQ(U8(item.m_strUrl), c.link);
    EXPECT_EQ(Opened(item.m_strUrl).m_nLinkType, c.reopened);
  }
  CMenuItemDialogState smart = Opened(u"smartlink://close");
  smart.Accept();
  EXPECT_EQ(U8(smart.m_strUrl), "smartlink://close") << "kept unless the user changes it";
}

// With no site, an empty link is still a page link and its bookmark list holds just the empty
// entry. A page address cannot be looked up, so it opens as external and keeps its text.
TEST(MenuItemState, WithoutASiteStructure) {
  CMenuItem item;
  item.m_strText = u"New";
  CMenuItemDialogState fresh(item, nullptr);
  fresh.Open();
  EXPECT_EQ(fresh.m_nLinkType, LinkType::page);
  EXPECT_EQ(U8(fresh.m_bookmarks), std::vector<std::string>{""});
  item.m_strUrl = u"./about.html#team";
  CMenuItemDialogState page(item, nullptr);
  page.Open();
  EXPECT_EQ(page.m_nLinkType, LinkType::external);
  EXPECT_EQ(U8(page.m_strUrl), "./about.html#team");
}

// The search ignores case, is content with the start of a name and takes the first match: "h"
// gives home at 1, and "HEART-" passes over Heart to reach heart-o at 3. Entry 0 stands for no
// icon, so text that finds nothing gives 0, and entry 0 or an index outside the list gives an
// empty name.
TEST(MenuItemState, IconEntries) {
  const std::vector<std::u16string> icons = {u"(none)", u"home", u"Heart", u"heart-o"};
  EXPECT_EQ(IconEntryFor(icons, u"heart"), 2);
  EXPECT_EQ(IconEntryFor(icons, u"HEART-"), 3);
  EXPECT_EQ(IconEntryFor(icons, u"h"), 1);
  EXPECT_EQ(IconEntryFor(icons, u""), 0);
  EXPECT_EQ(IconEntryFor(icons, u"missing"), 0);
  EXPECT_EQ(IconEntryFor(icons, u"(none)"), 0);
  EXPECT_EQ(U8(IconOfEntry(icons, 2)), "Heart");
  EXPECT_EQ(U8(IconOfEntry(icons, 0)), "");
  EXPECT_EQ(U8(IconOfEntry(icons, -1)), "");
  EXPECT_EQ(U8(IconOfEntry(icons, 9)), "");
}
