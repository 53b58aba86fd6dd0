// The commands that neither measure nor draw start without the drawing and toolkit libraries:
// the built program, and the module where it loads it, are run with the loader's trace of the libraries it loads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/host_run.h"

namespace fs = std::filesystem;

namespace {

class StartUpLibraries : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("torrelux-start-up-" + std::to_string(getpid()));
    fs::create_directories(m_dir);
    m_project = (m_dir / "menu.tlx").string();
    ASSERT_EQ(Host("new " + Quoted(m_project)).status, 0);
    ASSERT_EQ(Host("export " + Quoted(m_project) + " -o " + Quoted(m_dir / "menu.json")).status, 0);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // The libraries that running torrelux with `args` loaded, as the loader traced them, and
  // whether the run succeeded.
  std::string LoadedBy(const std::string& args) {
    const fs::path trace = m_dir / "trace";
    fs::create_directories(trace);
    const HostRun run = Host(args, "LD_DEBUG=libs LD_DEBUG_OUTPUT=" + Quoted(trace / "ld"));
    EXPECT_EQ(run.status, 0) << args << "\n" << run.err;
    std::string loaded;
    for (const fs::directory_entry& file : fs::directory_iterator(trace)) loaded += ReadAll(file.path());
    fs::remove_all(trace);
    return loaded;
  }

  fs::path m_dir;
  std::string m_project;
};

}  // namespace

TEST_F(StartUpLibraries, CommandsThatNeitherMeasureNorDrawLoadNoDrawingLibrary) {
  const std::string project = Quoted(m_project);
  const std::vector<std::string> commands = {
      "--help",
      "info",
      "show",
      "show " + project,
      "links " + project,
      "export " + project,
      "import " + project + " " + Quoted(m_dir / "menu.json"),
  };
  for (const std::string& command : commands) {
    const std::string loaded = LoadedBy(command);
    ASSERT_NE(loaded.find("libtorrelux-framework.so"), std::string::npos) << command << ": no trace";
    for (const char* library : {"libcairo", "libpango", "libX11", "libxcb", "libwx_gtk3u", "libgtk-3", "libgdk-3",
                                "torrelux-drawing.so", "torrelux-editor.so"})
      EXPECT_EQ(loaded.find(library), std::string::npos) << command << " loaded " << library;
  }
}

// The trace sees what loads: info loads the module, and check, which measures labels, the
// drawing part with pango.
TEST_F(StartUpLibraries, TheTraceSeesTheModuleAndTheDrawingPart) {
  EXPECT_NE(LoadedBy("info").find("torrelux.cvx64"), std::string::npos);
  const std::string loaded = LoadedBy("check " + Quoted(m_project));
  EXPECT_NE(loaded.find("torrelux-drawing.so"), std::string::npos);
  EXPECT_NE(loaded.find("libpango"), std::string::npos);
}
