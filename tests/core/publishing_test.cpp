/*
 * Tests what publishing a menu puts on disk. The links' files are written to a temporary folder,
 * the items are built by hand, and CopyFiles copies the linked files into a site folder, sorted
 * into sub-folders by the publish folder entries. The tests then list the files that exist and
 * read them back. Separate tests check the choice of sub-folder, its creation, a failing copy and
 * the list of resources a page needs.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/corvano_extension.h"
#include "framework/files.h"
#include "tests/support/temp_folder.h"
#include "torrelux/text.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << content;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file below `root`, relative to it.
std::set<std::string> FilesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).string());
  return files;
}

CMenuItem Link(const std::u16string& url) {
  CMenuItem item;
  item.m_strUrl = url;
  return item;
}

std::u16string U16(const fs::path& path) { return torrelux::Utf8ToUtf16(path.string()); }

// The by-value parameter gives SetPublishFolders a named vector, so that tests can pass a braced
// list.
void SetFolders(CCorvanoExtension& object, std::vector<std::u16string> folders) { object.SetPublishFolders(folders); }

}  // namespace

// An entry reads "extension|folder" and is matched without regard to case. With two matches the
// last wins, in lower case: "PDF|Docs" gives docs. A third field is ignored, and an entry without
// "|" matches nothing. A path whose last part has no extension gets no sub-folder, even with an
// entry for an empty extension.
TEST(Publishing, SubFolderByExtension) {
  struct Case {
    std::vector<std::u16string> folders;
    std::u16string path, sub;
  } cases[] = {
      {{}, u"C:\\a\\Report.pdf", u""},
      {{u"pdf|files"}, u"C:\\a\\Report.PDF", u"files"},
      {{u"pdf|files", u"PDF|Docs"}, u"/home/ann/Report.pdf", u"docs"},
      {{u"pdf|files|extra"}, u"Report.pdf", u"files"},
      {{u"pdf"}, u"Report.pdf", u""},
      {{u"pdf|files"}, u"C:\\a.pdf\\Report", u""},
      {{u"pdf|files"}, u"file://C:\\a\\", u""},
      {{u"|files"}, u"Report", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.path));
    CCorvanoExtension object;
    SetFolders(object, c.folders);
    EXPECT_EQ(object.GetPublishSubFolder(c.path), c.sub);
  }
}

TEST(Publishing, CopiesLinkedFilesOfTheWholeTree) {
  TempFolder temp;
  const fs::path src = temp.Path() / "src";
  WriteFile(src / "Report.pdf", "report");
  WriteFile(src / "notes.txt", "notes");
  WriteFile(src / "deep/Photo.PNG", "photo");
  WriteFile(src / "other/notes.txt", "other notes");

  CCorvanoExtension object;
  object.m_MenuItems.RemoveAll();
  // Three levels, with one file each: Report.pdf at the top, notes.txt below it and Photo.PNG
  // below that.
  CMenuItem top = Link(u"file://" + U16(src / "Report.pdf"));
  CMenuItem child = Link(u"file://" + U16(src / "notes.txt"));
  child.m_Children.Add(Link(u"file://" + U16(src / "deep/Photo.PNG")));
  top.m_Children.Add(child);
  object.m_MenuItems.Add(top);
  object.m_MenuItems.Add(Link(u"file://" + U16(src / "missing.pdf")));
  object.m_MenuItems.Add(Link(u"file://C:\\nowhere\\x.doc"));
  object.m_MenuItems.Add(Link(u"./page.html"));
  // The same name linked twice: the later copy wins.
  object.m_MenuItems.Add(Link(u"file://" + U16(src / "other/notes.txt")));
  // There is no entry for txt, so notes.txt lands in the site folder itself.
  SetFolders(object, {u"pdf|docs", u"png|images"});

  const fs::path site = temp.Path() / "site";
  // The result is 1 although two linked files do not exist, so it does not tell whether everything
  // was copied. The site folder is made by the call.
  EXPECT_EQ(object.CopyFiles((U16(site) + u"/").c_str(), nullptr), 1);
  EXPECT_EQ(FilesBelow(site), (std::set<std::string>{"docs/Report.pdf", "notes.txt", "images/Photo.PNG"}));
  EXPECT_EQ(ReadFile(site / "docs/Report.pdf"), "report");
  EXPECT_EQ(ReadFile(site / "notes.txt"), "other notes");
  EXPECT_EQ(ReadFile(site / "images/Photo.PNG"), "photo");
}

// A copy that fails (a full disk) is passed over: the other files are still copied.
TEST(Publishing, AFailedCopyIsPassedOver) {
  TempFolder temp;
  WriteFile(temp.Path() / "src/a.pdf", "a");
  WriteFile(temp.Path() / "src/b.txt", "b");
  CCorvanoExtension object;
  object.m_MenuItems.RemoveAll();
  object.m_MenuItems.Add(Link(u"file://" + U16(temp.Path() / "src/a.pdf")));
  object.m_MenuItems.Add(Link(u"file://" + U16(temp.Path() / "src/b.txt")));
  // The hook returns the error that an access is to fail with, or 0 to let it through. Here only
  // copies of .pdf files fail.
  torrelux::SetFileAccessFault([](torrelux::EFileAccess access, const fs::path& path) {
    return access == torrelux::EFileAccess::kCopy && path.extension() == ".pdf" ? ENOSPC : 0;
  });
  const fs::path site = temp.Path() / "site";
  EXPECT_EQ(object.CopyFiles((U16(site) + u"/").c_str(), nullptr), 1);
  // The hook is not tied to this object, so it is taken off before other tests copy files.
  torrelux::SetFileAccessFault(nullptr);
  EXPECT_EQ(FilesBelow(site), (std::set<std::string>{"b.txt"}));
}

TEST(Publishing, EmptyFolderListStillCreatesThePublishFolder) {
  TempFolder temp;
  CCorvanoExtension object;
  // The result is the sub-folder with a slash at its end, ready to be put before a file name, or
  // empty when no entry matches.
  EXPECT_EQ(object.PrepareImagesFolder(temp.Text() + u"/site/", u"C:\\a\\b.pdf"), u"");
  EXPECT_TRUE(fs::is_directory(temp.Path() / "site"));
  SetFolders(object, {u"pdf|docs"});
  EXPECT_EQ(object.PrepareImagesFolder(temp.Text() + u"/site/", u"C:\\a\\b.pdf"), u"docs/");
  EXPECT_TRUE(fs::is_directory(temp.Path() / "site/docs"));
}

TEST(Publishing, LinkedFilesLandOnlyInThePublishFolder) {
  TempFolder temp;
  const fs::path work = temp.Path() / "work";
  WriteFile(work / "x", "climbed");
  // On Linux a backslash is an ordinary character, so this is a single file inside src whose name
  // contains "..\..\".
  WriteFile(temp.Path() / "src" / "..\\..\\evil", "backslashes");
  WriteFile(work / "site/keep.txt", "kept");
  fs::create_directories(work / "a/b");
  // Nothing writes to this pipe, so an ordinary open for reading would block, and the test would
  // hang rather than fail.
  ASSERT_EQ(mkfifo((work / "pipe").c_str(), 0600), 0);
  const fs::path cwd = fs::current_path();
  // From here ../../x leads to work/x. The current folder belongs to the whole process, so it is
  // put back right after the copying.
  fs::current_path(work / "a/b");

  const std::u16string src = U16(temp.Path() / "src");
  CCorvanoExtension object;
  object.m_MenuItems.RemoveAll();
  for (const std::u16string& link : std::vector<std::u16string>{
           u"file://../../x",                       // relative: the copy is named x
           u"file:///etc/passwd",                   // any readable file: copied in as passwd
           u"file://" + src + u"/..\\..\\evil",     // the name after the last "\"
           u"file://" + src + u"/..",               // no file name
           u"file://" + src + u"/.",
           u"file://" + src + u"/",
           std::u16string(u"file://"),
           u"file://C:\\..\\..\\..\\tmp\\evil2",   // Windows path, not here
           u"file://" + U16(work / "site/keep.txt"),  // the published copy is its own source
           u"file://" + U16(work / "pipe"),           // not a regular file: nothing read, no wait
           u"file:///dev/zero",
       })
    object.m_MenuItems.Add(Link(link));
  // An entry with an empty folder keeps .txt files in the site folder itself, so keep.txt has the
  // same path as source and as target.
  SetFolders(object, {u"txt|"});
  object.CopyFiles((U16(work / "site") + u"/").c_str(), u"");
  fs::current_path(cwd);

  // The whole temporary folder is listed, not just the site, so a copy that landed elsewhere in it
  // would show up. Three of the files were there before; x, passwd and evil are the copies. The
  // pipe is no regular file and is not listed.
  EXPECT_EQ(FilesBelow(temp.Path()), (std::set<std::string>{"work/x", "src/..\\..\\evil", "work/site/keep.txt",
                                                            "work/site/x", "work/site/passwd", "work/site/evil"}));
  EXPECT_EQ(ReadFile(work / "site/x"), "climbed");
  EXPECT_EQ(ReadFile(work / "site/evil"), "backslashes");
  // Copying a file onto itself must not empty it.
  EXPECT_EQ(ReadFile(work / "site/keep.txt"), "kept");
}

TEST(Publishing, ResourcesTheHostMustInclude) {
  // The icon font's file is needed only for Font Awesome, spelled with or without the blank, and
  // only when the icons are not inline SVG. The script is listed in each case.
  struct Case {
    std::u16string iconFont;
    int inlineSVG;
    std::vector<std::u16string> resources;
  } cases[] = {
      {u"Font Awesome", 0, {u"jquery-1.12.4.min.js", u"fontawesome-webfont.ttf"}},
      {u"FontAwesome", 0, {u"jquery-1.12.4.min.js", u"fontawesome-webfont.ttf"}},
      {u"Font Awesome", 1, {u"jquery-1.12.4.min.js"}},
      {u"Material Icons", 0, {u"jquery-1.12.4.min.js"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(torrelux::Utf16ToUtf8(c.iconFont));
    CCorvanoExtension object;
    object.m_strIconFont = c.iconFont;
    object.m_bInlineSVG = c.inlineSVG;
    std::vector<std::u16string> resources;
    object.IncludeResource(resources);
    // A page can hold several such objects that share one list, so a second call must not add a
    // name again.
    object.IncludeResource(resources);
    EXPECT_EQ(resources, c.resources);
  }
}
