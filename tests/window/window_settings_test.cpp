/*
 * Checks that recent projects and window settings survive from one run to the next. A run is
 * played by a store object in its own block; a second store on the same file then has to find what
 * the first one left. Objects built with a null store show what works without a file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/file_settings_store.h"
#include "tests/support/settings_file.h"
#include "window/recent_projects.h"
#include "window/window_settings.h"

namespace {

class WindowStore : public testing::Test {
 protected:
  torrelux::CFileSettingsStore Store() const { return {m_file.Path(), u"Torrelux", u"torrelux"}; }
  std::string Project(int n) const { return (m_file.Folder() / ("p" + std::to_string(n) + ".trlx")).string(); }

  SettingsFile m_file;
};

}  // namespace

TEST_F(WindowStore, RecentProjectsAreMostRecentFirstOnceEachAndKeptBetweenRuns) {
  {
    torrelux::CFileSettingsStore store = Store();
    CRecentProjects recent(&store);
    EXPECT_TRUE(recent.Paths().empty());
    for (int n = 1; n <= 10; ++n) recent.Add(Project(n));
    // The ten added leave 10 down to 3, eight paths; adding 7 again moves it to the front, and
    // removing 9 leaves the seven expected below.
    recent.Add(Project(7));
    recent.Remove(Project(9));
  }
  torrelux::CFileSettingsStore store = Store();
  const CRecentProjects recent(&store);
  EXPECT_EQ(recent.Paths(),
            (std::vector<std::string>{Project(7), Project(10), Project(8), Project(6), Project(5), Project(4), Project(3)}));
  EXPECT_NE(m_file.Read().find(Project(10)), std::string::npos) << m_file.Read();

  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(m_file.Folder());
  CRecentProjects relative(nullptr);
  relative.Add("sub/../p1.trlx");
  // Restored before the check, so the expected path can only come from the name having been
  // resolved when it was added.
  std::filesystem::current_path(here);
  EXPECT_EQ(relative.Paths(), std::vector<std::string>{Project(1)}) << "names are kept absolute";
}

TEST_F(WindowStore, TheWindowKeepsItsSizeAndFoldersAndRefusesSizesNoScreenShows) {
  {
    torrelux::CFileSettingsStore store = Store();
    CWindowSettings settings(&store);
    int width = 900, height = 640;
    settings.Size(width, height);
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 640);
    settings.SetSize(1024, 700);
    settings.SetFolder(EFolder::kPublish, "/srv/www");
    settings.SetFolder(EFolder::kSite, "/home/ann/site");
  }
  torrelux::CFileSettingsStore store = Store();
  CWindowSettings settings(&store);
  // Starting values of 1 show that both numbers come from the store.
  int width = 1, height = 1;
  settings.Size(width, height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 700);
  EXPECT_EQ(settings.Folder(EFolder::kPublish), "/srv/www");
  EXPECT_EQ(settings.Folder(EFolder::kSite), "/home/ann/site");
  EXPECT_EQ(settings.Folder(EFolder::kProject), "");

  for (const char* bad : {"50", "99999", "12px", ""}) {
    SCOPED_TRACE(bad);
    settings.SetSize(0, 0);
    // Written past SetSize, whose int arguments could not carry "12px" or empty text.
    store.WriteValue(u"Software\\Torrelux\\torrelux\\Editor Window", u"Width", torrelux::Utf8ToUtf16(bad));
    int w = 800, h = 600;
    settings.Size(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
  }
  CWindowSettings none(nullptr);
  none.SetSize(1000, 1000);
  EXPECT_EQ(none.Folder(EFolder::kPublish), "");
}
