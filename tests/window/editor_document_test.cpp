/*
 * Runs CEditorDocument without a window, on a real extension module and on files in a temporary
 * folder. A change made through the document alters the menu's object and adds a named undo step,
 * while Snapshot gives the whole project as a value, so states can be compared across undo,
 * failure and reopening. Later tests take the project to disk, past competing writers and a failed
 * write, and at last into a published site that must equal the publish command's byte for byte.
 */
#include "window/editor_document.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "hosting/menu_record.h"
#include "model/record_codec.h"
#include "tests/host/host_run.h"
#include "tests/support/site_files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class EditorDocument : public testing::Test {
 protected:
  // Publishing in this process takes the page's files from the build's data folder.
  static void SetUpTestSuite() { setenv("TORRELUX_DATA_DIR", TORRELUX_BINARY_DIR "/share/torrelux", 1); }

  std::string File(const char* name) const { return (m_temp.Path() / name).string(); }
  // Changes the menu's record as the property sheet does: one undo step.
  void Edit(size_t index, const std::function<void(CMenuSettings&)>& change) {
    // The read, change and write all run inside the callback, so ChangeMenu has the whole edit
    // under the one name that UndoName later gives.
    m_document.ChangeMenu(index, "Properties", [&] {
      CMenuSettings record = ReadRecord(m_document.Object(index));
      change(record);
      WriteRecord(m_document.Object(index), record);
    });
  }

  TempFolder m_temp;
  // Declared before the document, which is constructed from it: members are built in this order
  // and destroyed in reverse, so the module outlives the document.
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  CEditorDocument m_document{m_module};
};

}  // namespace

TEST_F(EditorDocument, ChangesAreUndoneAndRedoneToTheVeryRecordsAndMarkTheTitle) {
  EXPECT_EQ(m_document.Title(), "Untitled - Torrelux");
  ASSERT_EQ(m_document.MenuCount(), 1u);
  EXPECT_EQ(m_document.Describe(0), "Menu 1: 7 items, 200 pixels wide");
  const Project start = m_document.Snapshot();
  // The height follows from the items: 7 items at 50 pixels each make 350. With 30-pixel blocks a
  // later test gets 7 * 30.
  EXPECT_EQ(start.menus[0].rect.bottom, 350);

  EXPECT_EQ(m_document.AddMenu(), 1u);
  EXPECT_EQ(m_document.Menu(1).id, 2);
  // The first menu ends at 200, so the new one starts after a gap of 24 pixels.
  EXPECT_EQ(m_document.Menu(1).rect.left, 224) << "right of the first menu";
  EXPECT_EQ(m_document.Menu(1).rect.bottom, 350);
  EXPECT_EQ(m_document.Title(), "*Untitled - Torrelux");
  const Project added = m_document.Snapshot();

  m_document.SetWidth(1, 320);
  EXPECT_EQ(m_document.Describe(1), "Menu 2: 7 items, 320 pixels wide");
  m_document.DeleteMenu(0);
  ASSERT_EQ(m_document.MenuCount(), 1u);
  EXPECT_EQ(m_document.History().UndoName(), "Delete Menu");

  // These two take back the deletion and then the width, which leaves the project as it was just
  // after the menu was added.
  ASSERT_TRUE(m_document.Undo());
  ASSERT_TRUE(m_document.Undo());
  EXPECT_EQ(m_document.Snapshot(), added);
  ASSERT_TRUE(m_document.Undo());
  EXPECT_EQ(m_document.Snapshot(), start);
  // The document was not saved here, yet it is unmodified: the state it starts with counts as the
  // saved one.
  EXPECT_FALSE(m_document.IsModified());
  // With nothing left to undo, the call reports false and is no error.
  EXPECT_FALSE(m_document.Undo());
  ASSERT_TRUE(m_document.Redo());
  EXPECT_EQ(m_document.Snapshot(), added);
  EXPECT_EQ(m_document.Describe(1), "Menu 2: 7 items, 200 pixels wide") << "the objects follow the restored records";

  m_document.SetWidth(0, 200);
  EXPECT_EQ(m_document.History().UndoName(), "Add Menu") << "a width left as it was is no step";
}

// A change, its undo and its redo load and store only the menu they change, whatever the
// number of menus; the project to publish or save is at hand without storing any record.
TEST_F(EditorDocument, EachChangeCostsTheMenuItChanges) {
  // With the menu the document starts with, this makes five.
  for (int i = 0; i < 4; ++i) m_document.AddMenu();
  const struct Case {
    const char* what;
    std::function<void()> run;
    uint64_t decoded;
    uint64_t encoded;
  } cases[] = {
      {"width", [&] { m_document.SetWidth(2, 260); }, 0, 1},
      {"undo", [&] { m_document.Undo(); }, 1, 0},
      {"redo", [&] { m_document.Redo(); }, 1, 0},
      // A new menu: the default record is made, given its palette, and loaded.
      {"add", [&] { m_document.AddMenu(); }, 2, 2},
      {"delete", [&] { m_document.DeleteMenu(1); }, 0, 0},
      {"undo delete", [&] { m_document.Undo(); }, 1, 0},
      {"snapshot", [&] { EXPECT_EQ(m_document.Snapshot().menus.size(), 6u); }, 0, 0},
  };
  // The cases share one document and depend on their order: five menus become six with the add,
  // five with the delete, and six again for the snapshot.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the setup and the earlier cases do not add to its counts.
    RecordCounts() = {};
    c.run();
    EXPECT_EQ(RecordCounts().decoded, c.decoded);
    EXPECT_EQ(RecordCounts().encoded, c.encoded);
  }
  // Undoing the deletion put the menu back at index 1, so the widened one is at index 2 again.
  EXPECT_EQ(m_document.Menu(2).rect.right - m_document.Menu(2).rect.left, 260) << "redone";
  EXPECT_EQ(m_document.Describe(2), "Menu 3: 7 items, 260 pixels wide") << "the object follows";
}

TEST_F(EditorDocument, SavedProjectsOpenAsTheyWereAndAChangeOnDiskIsNoticed) {
  m_document.AddMenu();
  Edit(1, [](CMenuSettings& record) { record.m_nBlockHeight = 30; });
  const std::string path = File("menu.trlx");
  m_document.SaveAs(path);
  EXPECT_EQ(m_document.Title(), "menu.trlx - Torrelux");
  EXPECT_FALSE(m_document.ChangedOnDisk());
  const Project saved = m_document.Snapshot();
  EXPECT_EQ(ReadProject(path), saved);

  CEditorDocument reopened(m_module);
  reopened.Open(path);
  EXPECT_EQ(reopened.Snapshot(), saved);
  EXPECT_EQ(reopened.Menu(1).rect.bottom, 7 * 30);
  EXPECT_FALSE(reopened.IsModified());

  // Another program saves the file: a new file under the same name.
  CEditorDocument other(m_module);
  other.Open(path);
  other.DeleteMenu(0);
  // This replaces the file that `reopened` has read, so from here on its idea of the disk is out
  // of date.
  other.Save();
  EXPECT_TRUE(reopened.ChangedOnDisk());
  // The window offers a reload once for each change, and saves over the change only when told.
  EXPECT_TRUE(reopened.DiskChangeToOffer());
  EXPECT_FALSE(reopened.DiskChangeToOffer());
  // Having offered the change does not lift the guard: a plain save still throws, and the file
  // keeps what the other document wrote.
  EXPECT_THROW(reopened.Save(), ProjectError);
  EXPECT_EQ(ReadProject(path), other.Snapshot());
  // The forced save also makes the file on disk the one this document knows, so there is no change
  // left to report or offer.
  reopened.Save(true);
  EXPECT_FALSE(reopened.ChangedOnDisk());
  EXPECT_FALSE(reopened.DiskChangeToOffer());
  // The other document needs the force as well, since its own file has just been replaced.
  other.Save(true);
  EXPECT_TRUE(reopened.DiskChangeToOffer()) << "a second change is offered again";

  // While another writer holds the project, a save waits for it and then gives up, naming it.
  setenv("TORRELUX_LOCK_WAIT_MS", "100", 1);
  {
    // The lock is taken by this same process, so the error must name the process id of the test.
    // The short wait set above keeps the refused save from taking long.
    torrelux::CWriteLock held;
    ASSERT_TRUE(held.Acquire(path, std::chrono::milliseconds(0)));
    try {
      reopened.Save(true);
      ADD_FAILURE() << "saved while another writer held the project";
    } catch (const ProjectError& e) {
      EXPECT_NE(std::string(e.what()).find("being changed by process " + std::to_string(getpid())), std::string::npos)
          << e.what();
    }
  }
  unsetenv("TORRELUX_LOCK_WAIT_MS");
  // The lock has gone with its scope by now. A file that has disappeared counts as changed on disk
  // too.
  fs::remove(path);
  EXPECT_TRUE(reopened.ChangedOnDisk());
}

TEST_F(EditorDocument, AProjectThatCannotBeOpenedOrSavedChangesNothing) {
  m_document.AddMenu();
  const Project before = m_document.Snapshot();
  const std::string damaged = File("damaged.trlx");
  std::ofstream(damaged) << "TRLXPROJ and then nothing a project holds";
  // Three ways to fail: contents that are no project, a file that does not exist, and a folder in
  // place of a file. After each one the document must keep its menus, its empty path and its
  // unsaved mark.
  for (const std::string& path : {damaged, File("missing.trlx"), m_temp.Path().string()}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(m_document.Open(path), ProjectError);
    EXPECT_EQ(m_document.Snapshot(), before);
    EXPECT_EQ(m_document.Path(), "");
    EXPECT_TRUE(m_document.IsModified());
  }

  const std::string path = File("kept.trlx");
  m_document.SaveAs(path);
  const std::string bytes = ReadAll(path);
  m_document.DeleteMenu(0);
  // The disk fills while the project is written: a file size limit makes the write fail part
  // way, as a full disk does.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead, and that gives the "File too large" expected
  // below.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  // Only the soft limit is lowered, so the process may raise it again afterwards without special
  // rights.
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  try {
    m_document.Save();
  } catch (const ProjectError& e) {
    error = e.what();
  }
  // The limit and the signal handler belong to the whole process, so both are put back before the
  // checks; other files written by this process would run into the limit as well.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, path + ": File too large");
  // The failed save must leave the earlier file whole, not cut off after 100 bytes, and the
  // deletion still counts as unsaved.
  EXPECT_EQ(ReadAll(path), bytes);
  EXPECT_TRUE(m_document.IsModified());
}

TEST_F(EditorDocument, TheBreakpointIsAViewThatSavedRecordsDoNotTake) {
  // The sizes are keyed by breakpoint, with -1 for the default: setting 768 makes the object's
  // record read 20, and setting -1 brings back 12.
  Edit(0, [](CMenuSettings& record) {
    record.m_nFontSize = 12;
    record.m_BreakpointData = {{u"-1", u"12"}, {u"768", u"20"}};
  });
  const Project atDefault = m_document.Snapshot();
  m_document.SetBreakpoint(768);
  EXPECT_EQ(ReadRecord(m_document.Object(0)).m_nFontSize, 20) << "the menus draw at the breakpoint's size";
  // The objects now read 20, but the snapshot still equals the one taken at the default, so the
  // view does not leak into what is saved.
  EXPECT_EQ(m_document.Snapshot(), atDefault);
  EXPECT_EQ(m_document.History().UndoName(), "Properties") << "a breakpoint is no step";
  m_document.AddMenu();
  m_document.Undo();
  EXPECT_EQ(ReadRecord(m_document.Object(0)).m_nFontSize, 20) << "restored objects stay at the breakpoint";
  m_document.SetBreakpoint(-1);
  EXPECT_EQ(ReadRecord(m_document.Object(0)).m_nFontSize, 12);
}

TEST_F(EditorDocument, TheSiteStructureIsKeptWithTheProject) {
  const std::string site = File("site.xml");
  std::ofstream(site) << "<site><page name=\"Home\" url=\"index.html\"/></site>";
  // A structure file that cannot be read is refused before anything changes, so no undo step
  // appears.
  EXPECT_THROW(m_document.SetSiteFile(File("none.xml")), std::runtime_error);
  EXPECT_FALSE(m_document.IsModified());
  m_document.SetSiteFile(site);
  EXPECT_EQ(m_document.SiteFile(), site);
  EXPECT_EQ(m_document.History().UndoName(), "Site Structure");
  const std::string path = File("site.trlx");
  m_document.SaveAs(path);

  CEditorDocument reopened(m_module);
  reopened.Open(path);
  EXPECT_EQ(reopened.SiteFile(), site);
  EXPECT_EQ(reopened.SiteProblem(), "");
  // The project keeps the path of the structure file. When that file is gone, opening succeeds and
  // the reason is left in SiteProblem.
  fs::remove(site);
  reopened.Open(path);
  EXPECT_EQ(reopened.SiteProblem(), site + ": No such file or directory") << "the project still opens";
}

TEST_F(EditorDocument, PublishingGivesTheSiteThatThePublishCommandGivesForTheSavedProject) {
  m_document.AddMenu();
  Edit(1, [](CMenuSettings& record) {
    record.m_nBlockHeight = 40;
    record.m_MenuItems[0].m_strText = u"Start";
    record.m_MenuItems[1].m_strUrl = u"file:///nonexistent/Price List.pdf";
    CMenuItem team;
    team.m_strText = u"Team";
    team.m_strUrl = u"./team.html";
    // The sub-item's label shows below whether sub-menus were published: it is in the first page
    // and absent from the bare one.
    record.m_MenuItems[2].m_Children.Add(team);
  });
  m_document.SetWidth(1, 260);
  const std::string path = File("two.trlx");
  m_document.SaveAs(path);

  // Index 1 here and --menu 2 in the command mean the same menu, the one edited above.
  const PublishResult result = m_document.Publish(1, m_temp.Path() / "window");
  EXPECT_EQ(result.page, m_temp.Path() / "window" / "index.html");
  EXPECT_EQ(result.missingLinkedFiles, std::vector<std::string>{"/nonexistent/Price List.pdf"});
  const HostRun run = Host("publish '" + path + "' --menu 2 --out '" + File("command") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto published = SiteFiles(m_temp.Path() / "window");
  EXPECT_EQ(published, SiteFiles(m_temp.Path() / "command"));
  EXPECT_NE(published.at("index.html").find("Start"), std::string::npos);
  EXPECT_NE(published.at("index.html").find(">Team</a>"), std::string::npos);

  // Without sub-menus, kept with the project, as the command publishes it; undone, they are back.
  m_document.SetSubmenus(false);
  EXPECT_EQ(m_document.History().UndoName(), "Sub-menus Off");
  // The command reads the project from disk, so the switch has to be saved before the two sites
  // can agree.
  m_document.Save();
  m_document.Publish(1, m_temp.Path() / "bare window");
  ASSERT_EQ(Host("publish '" + path + "' --menu 2 --out '" + File("bare command") + "'").status, 0);
  const auto bare = SiteFiles(m_temp.Path() / "bare window");
  EXPECT_EQ(bare, SiteFiles(m_temp.Path() / "bare command"));
  EXPECT_EQ(bare.at("index.html").find("Team"), std::string::npos);
  m_document.Undo();
  EXPECT_TRUE(m_document.Submenus());

  // The output path is the saved project file itself.
  EXPECT_THROW(m_document.Publish(1, path), std::runtime_error) << "a file where the site folder must be";
}
