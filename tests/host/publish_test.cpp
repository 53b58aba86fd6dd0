// `torrelux publish` as a user runs it: the site it writes, its messages and exit statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/icon_project.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Publish, DefaultMenuGivesAPageWithItsScriptAndFonts) {
  TempFolder temp;
  // The parent folder "new" does not exist yet, so this run also needs publish to create the
  // missing folders above the site.
  const fs::path site = temp.Path() / "new/site";
  const HostRun run = Host("publish --quiet --out " + Quoted(site));
  ASSERT_EQ(run.status, 0) << run.err;
  // With --quiet stderr stays empty, while the "published" line still goes to stdout.
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "published " + (site / "index.html").string() + "\n");

  const std::string page = ReadAll(site / "index.html");
  // A search from the end that may start no later than offset 0 can match only at the very
  // beginning, so this is a starts-with check that does not scan the page.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n", 0), 0u)
      << page.substr(0, 200);
  // Font Awesome with only the page's glyphs, declared before the module's rules.
  const size_t fontFace = page.find(
      "<style>\n@font-face\n{\n   font-family: \"FontAwesome\";\n"
      "   src: url(\"icon-fonts/fontawesome-webfont.woff2?v=");
  EXPECT_NE(fontFace, std::string::npos);
  // Offsets stand for order: a smaller one means that the font face comes before the .fa rule.
  EXPECT_LT(fontFace, page.find(".fa{display:inline-block;font:normal normal normal 14px/1 FontAwesome;"));
  // One unbroken string pins the glyph rules, their order and what follows them. The seven rules
  // end in \n and the module's own text in \r\n, so the change of line ending marks where the
  // module's style sheet begins.
  EXPECT_TRUE(Contains(page,
                       "\n.fa-home:before{content:\"\\f015\"}\n.fa-user:before{content:\"\\f007\"}\n"
                       ".fa-gears:before{content:\"\\f085\"}\n.fa-picture-o:before{content:\"\\f03e\"}\n"
                       ".fa-briefcase:before{content:\"\\f0b1\"}\n.fa-envelope:before{content:\"\\f0e0\"}\n"
                       ".fa-lock:before{content:\"\\f023\"}\n#cv_1\r\n{\r\n   perspective: 2000px;\r\n"));
  // The depth is half the menu's width: 200 px wide gives translateZ(100px). The project test
  // below has 240 px and expects 120px.
  EXPECT_TRUE(Contains(page, "   transform: rotateY(-90deg) rotateX(0deg) rotateZ(0deg) translateZ(100px);\r\n"));
  EXPECT_TRUE(Contains(page, "<div id=\"cv_1\" style=\"position:absolute;left:0px;top:0px;width:200px;\">\n"
                             "<div class=\"block\" id=\"block-1\">\r\n"));
  // The scripts never hold up the first paint: jQuery comes in the host's deferred script, and
  // the module's script runs once the deferred scripts have.
  EXPECT_TRUE(Contains(page,
                       "<script>\ndocument.addEventListener(\"DOMContentLoaded\", function()\n{\n"
                       "$(document).ready(function()\n{\n   function rotateBlock(index)\r\n"));
  // The first "});" closes the ready handler and the second closes the DOMContentLoaded listener,
  // so the module's text must end with a complete statement before them.
  EXPECT_TRUE(Contains(page, "   rotateBlock(0);\r\n});\n});\n</script>\n"));
  // The module's texts carry $ID$ where the menu's number belongs. One left in place would give
  // selectors that match no element of the page.
  EXPECT_FALSE(Contains(page, "$ID$"));

  const std::string jquery = ReadAll(TORRELUX_SOURCE_DIR "/node_modules/jquery/dist/jquery.min.js");
  // Only the start of the script is compared, cut to jQuery's length, because the host's own
  // script follows in the same file. A file shorter than jQuery fails as well, since substr then
  // returns less.
  EXPECT_EQ(ReadAll(site / "torrelux-page.js").substr(0, jquery.size()), jquery);
  // jQuery is already inside torrelux-page.js, so a separate copy would be a file that nothing on
  // the page loads.
  EXPECT_FALSE(fs::exists(site / "jquery-1.12.4.min.js"));
  EXPECT_TRUE(fs::is_regular_file(site / "icon-fonts/fontawesome-webfont.woff2"));
  EXPECT_FALSE(fs::exists(site / "font-awesome"));

  // With whole fonts: the package's style sheet and every font file it names.
  const fs::path whole = temp.Path() / "whole";
  // A second site folder keeps the first run's files out of the checks below, which also look for
  // a folder that must be absent.
  ASSERT_EQ(Host("publish --quiet --full-fonts --out " + Quoted(whole)).status, 0);
  EXPECT_TRUE(Contains(ReadAll(whole / "index.html"),
                       "<link rel=\"stylesheet\" href=\"font-awesome/css/font-awesome.min.css\">\n"));
  for (const char* file : {"css/font-awesome.min.css", "fonts/fontawesome-webfont.woff2", "fonts/fontawesome-webfont.ttf"})
    EXPECT_TRUE(fs::is_regular_file(whole / "font-awesome" / file)) << file;
  EXPECT_FALSE(fs::exists(whole / "icon-fonts"));
}

// Publishes a saved project whose links cover three cases, with options that override the stored
// number and width and that send one file type to a sub-folder.
TEST(Publish, ProjectWithLinkedFilesAndOverrides) {
  TempFolder temp;
  const fs::path docs = temp.Path() / "docs";
  fs::create_directories(docs);
  // The space in the name matters: the copied file and the href further down must both keep it as
  // it is.
  std::ofstream(docs / "Price List.pdf") << "prices";
  const fs::path project = temp.Path() / "menu.trlx";
  {
    const ExtensionModule module(TORRELUX_MODULE_PATH);
    // Declared after the module, the object is destroyed before the module it came from.
    const ExtensionModule::Object object = module.CreateObject();
    // The three links are a file to copy, a file that does not exist and a relative page address.
    // Indexes count from 0 here, while the host's messages count items from 1.
    object->SetURL(0, (u"file://" + torrelux::Utf8ToUtf16((docs / "Price List.pdf").string())).c_str());
    object->SetURL(1, u"file:///nonexistent/gone.doc");
    object->SetURL(2, u"./contact.html#form");
    Project saved = NewProject(*object, 5);
    // The rectangle is left, top, right, bottom, so the stored width is 310 - 10 = 300. The page
    // takes left 10 and top 20 from here, but its width of 240 from the option.
    saved.menus[0].rect = {10, 20, 310, 370};
    SaveProject(project.string(), saved);
  }

  const fs::path site = temp.Path() / "site";
  // Both option forms are used, "--out=DIR" and "--id 9". The folder rule is written .PDF=Files
  // yet applies to "Price List.pdf" and yields "files", so the dot and the case of either side
  // make no difference.
  const HostRun run =
      Host("publish " + Quoted(project) + " --out=" + Quoted(site) + " --id 9 --width 240 --publish-folder .PDF=Files");
  ASSERT_EQ(run.status, 0) << run.err;
  // A missing linked file is a warning and leaves the status at 0. The "2" is the item set through
  // index 1, and the leading line break requires the warning to start a line of its own.
  EXPECT_TRUE(Contains(run.err, "\ntorrelux publish: warning: 2: the linked file '/nonexistent/gone.doc' does not exist\n"))
      << run.err;
  EXPECT_EQ(ReadAll(site / "files/Price List.pdf"), "prices");

  const std::string page = ReadAll(site / "index.html");
  EXPECT_TRUE(Contains(page, "<div id=\"cv_9\" style=\"position:absolute;left:10px;top:20px;width:240px;\">"));
  EXPECT_TRUE(Contains(page, "<a href=\"./files/Price List.pdf\" title=\"Home\">"));
  // The missing file's link still points to where the copy would have been. There is no folder
  // rule for .doc, so that is the site's root.
  EXPECT_TRUE(Contains(page, "<a href=\"./gone.doc\" title=\"About\">"));
  // A relative address is not a file to copy and reaches the page unchanged, fragment included.
  EXPECT_TRUE(Contains(page, "<a href=\"./contact.html#form\" title=\"Services\">"));
  EXPECT_TRUE(Contains(page, "#cv_9 a:hover\r\n"));
  // Half of the overriding width, 240 / 2 = 120, and not half of the stored 300: the option takes
  // effect before the style sheet is made.
  EXPECT_TRUE(Contains(page, "translateZ(120px);\r\n"));
}

// Each case pairs arguments with the whole of stderr, so an extra warning or a changed word fails
// it.
TEST(Publish, WrongCommandLines) {
  TempFolder temp;
  // The leading space lets this be appended straight after the command or another argument.
  const std::string out = " --out " + Quoted(temp.Path() / "site");
  const std::string missing = (temp.Path() / "missing.trlx").string();
  struct Case {
    std::string args, err;
  } cases[] = {
      {"publish",
       "torrelux publish: name the site folder with --out DIR, or the site to put the menu into with --into SITE_DIR; "
       "try 'torrelux publish --help'\n"},
      {"publish --out", "torrelux publish: --out needs a value; try 'torrelux publish --help'\n"},
      {"publish" + out + " --into x",
       "torrelux publish: --out and --into cannot be given together; try 'torrelux publish --help'\n"},
      {"publish" + out + " --at-body-start",
       "torrelux publish: --at-body-start needs --into SITE_DIR; try 'torrelux publish --help'\n"},
      {"publish --into x --title T",
       "torrelux publish: --plain, --lang and --title are for --out: the pages keep their own; try 'torrelux publish "
       "--help'\n"},
      {"publish" + out + " --width 0",
       "torrelux publish: --width needs a whole number from 1 to 100000, not '0'; try 'torrelux publish --help'\n"},
      {"publish" + out + " --width 12px",
       "torrelux publish: --width needs a whole number from 1 to 100000, not '12px'; try 'torrelux publish --help'\n"},
      {"publish" + out + " --id -1",
       "torrelux publish: --id needs a whole number from 0 to 2147483647, not '-1'; try 'torrelux publish --help'\n"},
      {"publish" + out + " --publish-folder pdf",
       "torrelux publish: --publish-folder needs EXT=SUBFOLDER with a sub-folder inside the site, not 'pdf'; "
       "try 'torrelux publish --help'\n"},
      {"publish" + out + " --publish-folder pdf=../up",
       "torrelux publish: --publish-folder needs EXT=SUBFOLDER with a sub-folder inside the site, not 'pdf=../up'; "
       "try 'torrelux publish --help'\n"},
      {"publish" + out + " --publish-folder pdf=/tmp",
       "torrelux publish: --publish-folder needs EXT=SUBFOLDER with a sub-folder inside the site, not 'pdf=/tmp'; "
       "try 'torrelux publish --help'\n"},
      {"publish" + out + " --bogus", "torrelux publish: unknown option '--bogus'; try 'torrelux publish --help'\n"},
      {"publish a b" + out, "torrelux publish: one project file at a time; try 'torrelux publish --help'\n"},
      {"publish '" + missing + "'" + out, "torrelux publish: " + missing + ": No such file or directory\n"},
      {"publish" + out + " --site '" + missing + "'", "torrelux publish: " + missing + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.err, c.err);
    // The expected status is worked out from the message, so the table needs no column for it.
    EXPECT_EQ(run.status, StatusFor(run.err));
    EXPECT_EQ(run.out, "");
  }
  // One check after the loop covers the whole table, because the cases that name an output folder
  // share this one: a single early write in any of them would leave it behind.
  EXPECT_FALSE(fs::exists(temp.Path() / "site"));
  // Help that is asked for goes to stdout, unlike the hints in the messages above, which go to
  // stderr.
  EXPECT_EQ(Host("publish --help").out.rfind("Usage: torrelux publish [PROJECT] --out DIR", 0), 0u);
}

TEST(Publish, MissingDataFolderWritesNothing) {
  TempFolder temp;
  // The second argument sets the variable for this run of the host only.
  const HostRun run = Host("publish --quiet --out " + Quoted(temp.Path() / "site"), "TORRELUX_DATA_DIR=/nonexistent/data");
  // Status 1 marks a failure while working; a wrong command line gives 2, as in the --font-library
  // and --lang tests below. --quiet does not silence the error.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "torrelux publish: the data folder /nonexistent/data lacks jquery/jquery-1.12.4.min.js "
            "(set TORRELUX_DATA_DIR, or run scripts/setup)\n");
  // The data folder has to be checked before the site folder is created, or a failed run would
  // leave an empty site.
  EXPECT_FALSE(fs::exists(temp.Path() / "site"));
}

TEST(Publish, LibraryIconFontGoesAlongWithItsFontFace) {
  TempFolder temp;
  const fs::path project = temp.Path() / "material.trlx";
  // "3d rotation" begins with a digit and holds a space, which makes its class name differ between
  // the markup and the style sheet; the checks below cover both forms.
  SaveIconProject(ExtensionModule(TORRELUX_MODULE_PATH), project.string(), u"Material Icons", {u"3d rotation", u"home"});
  const std::string ttf =
      ReadAll(TORRELUX_SOURCE_DIR "/node_modules/material-design-icons/iconfont/MaterialIcons-Regular.ttf");
  // Without an option the font is reduced to WOFF2, and with --full-fonts it goes out as the
  // original TTF. The second source text runs on to "#cv_1", so no other rules may stand between
  // the font face and the module's style sheet.
  const struct {
    const char* option;
    const char* source;
    const char* file;
  } cases[] = {
      {"", "   src: url(\"icon-fonts/MaterialIcons-Regular.woff2?v=", "MaterialIcons-Regular.woff2"},
      {" --full-fonts", "   src: url(\"icon-fonts/MaterialIcons-Regular.ttf\") format(\"truetype\");\n}\n#cv_1\r\n",
       "MaterialIcons-Regular.ttf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    // Each case gets its own folder, such as "site --full-fonts", because the exact listing below
    // would otherwise include the previous case's font. The space in that name is why the path
    // must be quoted.
    const fs::path site = temp.Path() / (std::string("site") + c.option);
    const HostRun run = Host("publish " + Quoted(project) + " --quiet --out " + Quoted(site) + c.option);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string page = ReadAll(site / "index.html");
    EXPECT_TRUE(
        Contains(page, std::string("<style>\n@font-face\n{\n   font-family: \"Material Icons\";\n") + c.source));
    EXPECT_TRUE(Contains(page, "   font-family: \"Material Icons\";\r\n"));
    // A CSS identifier cannot start with a digit, so the 3 is written as its hexadecimal code 33
    // after a backslash. The space ends the escape, and without it the following "d" would be read
    // as another hexadecimal digit.
    EXPECT_TRUE(Contains(page, "#cv_1 .\\33 d-rotation:before\r\n{\r\n   content: \"\\e84d\";\r\n}\r\n"));
    // An HTML class attribute has no such rule, so the same name stands there unescaped, with a
    // hyphen for the space.
    EXPECT_TRUE(Contains(page, "<i class=\"3d-rotation\">&nbsp;</i>"));
    std::vector<std::string> fonts;
    for (const auto& entry : fs::directory_iterator(site / "icon-fonts"))
      fonts.push_back(entry.path().filename().string());
    // The whole listing is compared, so a second font file fails the test as much as a missing
    // one.
    EXPECT_EQ(fonts, std::vector<std::string>{c.file});
    const std::string published = ReadAll(site / "icon-fonts" / c.file);
    // The first character of an empty option is the terminating zero, so this branch is the
    // --full-fonts case.
    if (*c.option) {
      EXPECT_EQ(published, ttf);
    } else {
      // Every WOFF2 file starts with these four bytes, so the content is checked and not just the
      // file's extension.
      EXPECT_EQ(published.substr(0, 4), "wOF2");
      // The reduced font must be under a tenth of the full one. Multiplying the small side avoids
      // the rounding of an integer division.
      EXPECT_LT(published.size() * 10, ttf.size());
    }
    EXPECT_FALSE(fs::exists(site / "font-awesome"));
  }
}

TEST(Publish, FontLibraryOptionPointsAtAnotherLibrary) {
  TempFolder temp;
  const fs::path library = temp.Path() / "my library";
  fs::create_directories(library / "My Icons");
  // The folder carries the icon font's name and the files a lower-case, hyphenated one. The
  // content is just the word "font", with no font tables, and it must come out unchanged as a .ttf
  // even though --full-fonts is not given.
  std::ofstream(library / "My Icons/my-icons.ttf") << "font";
  // The key is the glyph's code in hexadecimal and the name becomes its class, so "e900" with
  // "rocket" turns into a .rocket rule with the content "\e900".
  std::ofstream(library / "My Icons/my-icons.json") << R"({"icons": {"e900": {"name": "rocket"}}})";
  const fs::path project = temp.Path() / "mine.trlx";
  SaveIconProject(ExtensionModule(TORRELUX_MODULE_PATH), project.string(), u"My Icons", {u"rocket"});

  const fs::path site = temp.Path() / "site";
  const HostRun run = Host("publish " + Quoted(project) + " --out " + Quoted(site) + " --font-library " + Quoted(library));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = ReadAll(site / "index.html");
  EXPECT_TRUE(Contains(page, "   src: url(\"icon-fonts/my-icons.ttf\") format(\"truetype\");\n"));
  EXPECT_TRUE(Contains(page, "#cv_1 .rocket:before\r\n{\r\n   content: \"\\e900\";\r\n}\r\n"));
  EXPECT_EQ(ReadAll(site / "icon-fonts/my-icons.ttf"), "font");

  // A library folder that does not exist counts as a wrong command line, hence status 2 and the
  // hint about --help.
  const HostRun wrong = Host("publish --out " + Quoted(site) + " --font-library " + Quoted(temp.Path() / "none"));
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.err, "torrelux publish: --font-library needs an existing folder, not '" +
                           (temp.Path() / "none").string() + "'; try 'torrelux publish --help'\n");
}

// The module's markup, style sheet and script stand in the page exactly as the module gives
// them, in the host's page and in the plain one.
TEST(Publish, ThePageHoldsTheModulesTextsByteForByte) {
  const ExtensionModule module(TORRELUX_MODULE_PATH);
  const ExtensionModule::Object object = module.CreateObject();
  object->SetID(1);
  // The style sheet depends on the size, so this same rectangle is stored in the project below;
  // with different ones the texts could not match.
  const RECT rect{0, 0, 200, 350};
  object->Move(&rect);
  // Repeats on the module's raw texts what publishing does to them: put the number in place of
  // $ID$, then convert to UTF-8. The value is taken by copy because Replace changes it in place.
  auto text = [](std::u16string value) {
    torrelux::Replace(value, u"$ID$", u"1");
    return torrelux::Utf16ToUtf8(value);
  };
  const std::string style = text(object->GetCSS());
  // The end of the host's opening tag and the closing tag are part of the expected text, so
  // nothing may be added between the wrapper and the module's markup.
  const std::string markup = "width:200px;\">\n" + text(object->GetHtml(u"")) + "</div>\n";
  // In the same way the handler's braces enclose the script, which rules out added or lost text at
  // both ends.
  const std::string script = "\n{\n" + text(object->GetDocumentReadyScript()) + "});\n";

  // A project of the object's own record (the menus the host creates have other colours).
  TempFolder temp;
  const fs::path project = temp.Path() / "defaults.trlx";
  Project saved = NewProject(*object);
  saved.menus[0].rect = rect;
  SaveProject(project.string(), saved);
  for (const char* plain : {"", " --plain"}) {
    SCOPED_TRACE(plain);
    const fs::path site = temp.Path() / (std::string("site") + plain);
    ASSERT_EQ(Host("publish " + Quoted(project) + " --quiet --out " + Quoted(site) + plain).status, 0);
    const std::string page = ReadAll(site / "index.html");
    // Pointers avoid copying the long texts, and a failure prints the part that was not found.
    for (const std::string* part : {&style, &markup, &script}) EXPECT_TRUE(Contains(page, *part)) << *part;
  }
}

TEST(Publish, TheHostsPageAroundTheMenuOrThePlainPage) {
  TempFolder temp;
  const fs::path site = temp.Path() / "site";
  ASSERT_EQ(Host("publish --out " + Quoted(site)).status, 0);
  const std::string page = ReadAll(site / "index.html");
  // The host's rules in the page's style element after the object's, its script deferred.
  EXPECT_TRUE(Contains(page,
                       "\r\n}\r\n#cv_1 > .block:nth-child(2):not([data-transform])\n{\n"
                       "   transform: rotateY(3deg) translateZ(0px) translateX(0px);\n}\n"));
  EXPECT_TRUE(Contains(page, "#cv_1 > .block:nth-child(7):not([data-transform])\n{\n   transform: rotateY(18deg) "));
  // The default menu has seven items, so an eighth rule would match nothing.
  EXPECT_FALSE(Contains(page, ".block:nth-child(8)"));
  // The host's style sheet is expected word for word inside the style element, which is why no
  // torrelux-page.css may appear in the site.
  EXPECT_TRUE(Contains(page, ReadAll(TORRELUX_SOURCE_DIR "/host/page/torrelux-page.css") +
                                 "\n/* The menu's text font, then a generic family for the "
                                 "characters that it lacks. */\n"
                                 "nav.torrelux-menu .block\n{\n   font-family: \"Arial\", sans-serif;\n}\n"
                                 "</style>\n<script src=\"torrelux-page.js\" defer></script>\n</head>\n"));
  EXPECT_TRUE(Contains(page, "<body>\n<nav class=\"torrelux-menu\" aria-label=\"Menu\">\n<div id=\"cv_1\" "));
  EXPECT_TRUE(Contains(page, "</div>\n</nav>\n<script>\n"));
  EXPECT_TRUE(Contains(page, "});\n});\n</script>\n</body>\n</html>\n"));
  EXPECT_FALSE(Contains(page, "style=\"position:relative"));
  const std::string script = ReadAll(site / "torrelux-page.js");
  const std::string own = ReadAll(TORRELUX_SOURCE_DIR "/host/page/torrelux-page.js");
  // The host's script must be the very end of the file; the first test checks that jQuery is its
  // start.
  EXPECT_EQ(script.substr(script.size() - own.size()), own);
  EXPECT_FALSE(fs::exists(site / "torrelux-page.css"));

  // The plain page goes to a folder of its own, because the checks for absent files would
  // otherwise find those of the run above.
  const fs::path plainSite = temp.Path() / "plain";
  ASSERT_EQ(Host("publish --plain --out " + Quoted(plainSite)).status, 0);
  const std::string plain = ReadAll(plainSite / "index.html");
  EXPECT_TRUE(Contains(plain, "</style>\n</head>\n<body>\n<div style=\"position:relative;margin:40px;\">\n<div id=\"cv_1\" "));
  // Here jQuery loads without defer, so $ is already defined when the inline script runs and no
  // DOMContentLoaded wrapper is needed.
  EXPECT_TRUE(Contains(plain, "<script src=\"jquery-1.12.4.min.js\"></script>\n"));
  EXPECT_TRUE(Contains(plain, "<script>\n$(document).ready(function()\n{\n"));
  EXPECT_TRUE(Contains(plain, "</script>\n</body>\n</html>\n"));
  EXPECT_FALSE(Contains(plain, "torrelux-page"));
  EXPECT_FALSE(Contains(plain, "data-transform])"));
  EXPECT_FALSE(Contains(plain, "<nav"));
  EXPECT_FALSE(fs::exists(plainSite / "torrelux-page.css"));
  EXPECT_FALSE(fs::exists(plainSite / "torrelux-page.js"));
}

// The title comes from the option, else from the project, else from the project's file name
// without its extension, and without a project it is "Torrelux menu". The language follows the
// same order but falls back to "en".
TEST(Publish, PageLanguageAndTitleComeFromTheOptionsTheProjectOrItsFileName) {
  TempFolder temp;
  const fs::path named = temp.Path() / "My Menu.trlx";
  const fs::path kept = temp.Path() / "kept.trlx";
  for (const fs::path* project : {&named, &kept}) ASSERT_EQ(Host("new " + Quoted(*project)).status, 0);
  // The literal is split after \x9C because "b" and "e" are hexadecimal digits and would be read
  // as part of the escape. The two bytes are the UTF-8 form of a capital U with umlaut.
  ASSERT_EQ(Host("edit " + Quoted(kept) + " --lang de-CH --title '\xC3\x9C" "ber <uns> & \"mehr\"'").status, 0);
  // All cases publish into one folder, so each run must also replace the page that the one before
  // it wrote.
  const std::string site = " --out " + Quoted(temp.Path() / "site");
  struct Case {
    std::string args, language, title;
  } cases[] = {
      {"", "en", "Torrelux menu"},
      {Quoted(named), "en", "My Menu"},
      {Quoted(kept), "de-CH", "\xC3\x9C" "ber &lt;uns&gt; &amp; &quot;mehr&quot;"},
      {Quoted(kept) + " --lang fr --title Accueil", "fr", "Accueil"},
      {Quoted(named) + " --plain --lang es-419", "es-419", "My Menu"},
      {"--title '</title><script>'", "en", "&lt;/title&gt;&lt;script&gt;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host("publish " + c.args + site);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string page = ReadAll(temp.Path() / "site/index.html");
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n<html lang=\"" + c.language + "\">\n", 0), 0u) << page.substr(0, 60);
    // Titles are expected with markup characters escaped: "<uns>" becomes "&lt;uns&gt;", and a
    // title holding "</title>" cannot close the element early.
    EXPECT_TRUE(Contains(page, "\n<title>" + c.title + "</title>\n")) << page.substr(0, 300);
  }
  // The wrong tags are one with a space, one with an underscore, an empty one, one with a leading
  // hyphen, and one whose single part has ten letters where language tags allow eight.
  for (const char* wrong : {"'en US'", "en_US", "''", "-en", "toolongtag"}) {
    const HostRun run = Host("publish" + site + " --lang " + wrong);
    EXPECT_EQ(run.status, 2) << wrong;
    // The message repeats the rejected value in its middle, so only its fixed beginning and end
    // are compared.
    EXPECT_EQ(run.err.rfind("torrelux publish: --lang needs a language tag such as en, de-CH or zh-Hans, not '", 0), 0u)
        << run.err;
    EXPECT_NE(run.err.find("'; try 'torrelux publish --help'\n"), std::string::npos) << run.err;
  }
}

TEST(Publish, DataFolderWithoutThePageFilesServesOnlyThePlainPage) {
  TempFolder temp;
  const fs::path data = temp.Path() / "data";
  // The data folder lies in share/torrelux beside the host program. Working on a copy keeps the
  // removal of its page files from affecting other tests.
  fs::copy(fs::path(TORRELUX_HOST_PATH).parent_path() / "share/torrelux", data, fs::copy_options::recursive);
  fs::remove_all(data / "page");
  const std::string env = "TORRELUX_DATA_DIR=" + Quoted(data);
  const HostRun run = Host("publish --out " + Quoted(temp.Path() / "site"), env);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux publish: the data folder " + data.string() +
                         " lacks page/torrelux-page.css (set TORRELUX_DATA_DIR, or run scripts/setup)\n");
  EXPECT_FALSE(fs::exists(temp.Path() / "site"));
  // The plain page uses none of the removed files, so the same incomplete folder is enough for it.
  EXPECT_EQ(Host("publish --plain --out " + Quoted(temp.Path() / "plain"), env).status, 0);
}
