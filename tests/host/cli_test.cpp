// The host program as a user runs it: exit statuses and exact messages.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/menu_record.h"
#include "host/module_loader.h"
#include "host/project.h"

namespace {

struct HostRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

HostRun Host(const std::string& args, const std::string& env = "") {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("torrelux-out-" + std::to_string(getpid()));
  const auto err = dir / ("torrelux-err-" + std::to_string(getpid()));
  const std::string command = env + " '" TORRELUX_HOST_PATH "' " + args + " >'" + out.string() + "' 2>'" +
                              err.string() + "'";
  const int raw = std::system(command.c_str());
  HostRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace

TEST(Host, InfoPrintsTheModuleAndTheDefaultMenu) {
  const HostRun run = Host("info");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("Description:  Implements a 3D Torrelux.\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Toolbar text: Torrelux\n"), std::string::npos);
  EXPECT_NE(run.out.find("Version:      11\n"), std::string::npos);
  EXPECT_NE(run.out.find("Minimum size: 16 x 350\n"), std::string::npos);
  EXPECT_NE(run.out.find("   1. Home             icon home         colour #1ABC9C\n"), std::string::npos);
  EXPECT_NE(run.out.find("   7. Privacy Policy   icon lock         colour #E74C3C\n"), std::string::npos);
}

TEST(Host, HelpAndVersion) {
  const HostRun help = Host("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: torrelux [--module PATH] COMMAND [ARGS...]\n", 0), 0u);
  const HostRun version = Host("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("torrelux ", 0), 0u);
}

TEST(Host, WrongCommandLines) {
  struct Case {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"", 1, "torrelux: no command given; try 'torrelux --help'\n"},
      {"frobnicate", 1, "torrelux: unknown command 'frobnicate'; try 'torrelux --help'\n"},
      {"--bogus info", 1, "torrelux: unknown option '--bogus'; try 'torrelux --help'\n"},
      {"info extra", 1, "torrelux info: info takes no arguments; try 'torrelux --help'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(Host, AModuleThatCannotBeUsedGivesOneLineAndStatus2) {
  const HostRun missing = Host("--module /nonexistent/torrelux.cvx64 info");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("torrelux: cannot load module /nonexistent/torrelux.cvx64: ", 0), 0u) << missing.err;
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1);

  // A real shared object that is not a Torrelux module.
  const HostRun foreign = Host("info", "TORRELUX_MODULE=libcairo.so.2");
  EXPECT_EQ(foreign.status, 2);
  EXPECT_EQ(foreign.err, "torrelux: module libcairo.so.2 lacks the entry point CreateExtensionObject\n");
}

TEST(Host, NewCreatesAProjectAndRefusesToOverwriteIt) {
  const auto path = std::filesystem::temp_directory_path() / ("torrelux-new-" + std::to_string(getpid()) + ".trlx");
  std::filesystem::remove(path);
  const HostRun created = Host("new '" + path.string() + "'");
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(created.out, "created " + path.string() + " with the default menu\n");
  const HostRun again = Host("new '" + path.string() + "'");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "torrelux new: " + path.string() + " exists; add --force to replace it\n");
  EXPECT_EQ(Host("new --force '" + path.string() + "'").status, 0);
  std::filesystem::remove(path);
}

TEST(Host, ModuleFromTheEnvironment) {
  const HostRun run = Host("info", "TORRELUX_MODULE='" TORRELUX_MODULE_PATH "'");
  EXPECT_EQ(run.status, 0) << run.err;
}

namespace {

const std::string kDataDir = "TORRELUX_DATA_DIR='" TORRELUX_SOURCE_DIR "/node_modules'";

// The PNG's size and the colour (0x00BBGGRR) of one pixel.
struct Png {
  int width = 0, height = 0;
  cairo_surface_t* surface = nullptr;
  explicit Png(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
  }
  ~Png() { cairo_surface_destroy(surface); }
  uint32_t At(int x, int y) const {
    const unsigned char* p = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface) + 4 * x;
    const uint32_t argb = p[0] | p[1] << 8 | p[2] << 16;  // little-endian B, G, R
    return (argb >> 16 & 0xFF) | (argb & 0xFF00) | (argb & 0xFF) << 16;
  }
};

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string();
}

}  // namespace

TEST(Host, PreviewOfTheDefaultMenuDrawsItsSevenBands) {
  const std::string png = TempPath("torrelux-preview.png");
  const HostRun run = Host("preview -o '" + png + "'", kDataDir);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "wrote " + png + " (200 x 350 pixels)\n");
  const Png image(png);
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 350);
  const uint32_t colours[] = {0x9CBC1A, 0x71CC2E, 0xDB9834, 0xB6599B, 0x0FC4F1, 0x227EE6, 0x3C4CE7};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(image.At(3, 50 * i + 25), colours[i]) << i;
  std::filesystem::remove(png);
}

TEST(Host, PreviewOfAProjectAtAWidthAndResolution) {
  const std::string project = TempPath("torrelux-preview.trlx"), png = TempPath("torrelux-preview-2x.png");
  ASSERT_EQ(Host("new --force '" + project + "'").status, 0);
  const HostRun run = Host("preview '" + project + "' --width 150 --dpi 192 -o '" + png + "'", kDataDir);
  ASSERT_EQ(run.status, 0) << run.err;
  const Png image(png);
  EXPECT_EQ(image.width, 300);
  EXPECT_EQ(image.height, 700);
  EXPECT_EQ(image.At(5, 650), 0x3C4CE7u) << "the last band at twice the pixels";
  std::filesystem::remove(project);
  std::filesystem::remove(png);
}

TEST(Host, PreviewRefusesWrongArguments) {
  struct Case {
    const char* args;
    const char* err;
  } cases[] = {
      {"preview", "torrelux preview: name the image to write with -o FILE.png; try 'torrelux --help'\n"},
      {"preview -o", "torrelux preview: -o needs a value; try 'torrelux --help'\n"},
      {"preview -o x.png --width 0",
       "torrelux preview: --width takes a whole number of pixels from 1 to 32767; try 'torrelux --help'\n"},
      {"preview -o x.png --dpi 96dpi",
       "torrelux preview: --dpi takes a whole number of pixels per inch from 24 to 960; try 'torrelux --help'\n"},
      {"preview -o x.png --zoom 2", "torrelux preview: unknown option '--zoom'; try 'torrelux --help'\n"},
      {"preview a b -o x.png", "torrelux preview: one project file at a time; try 'torrelux --help'\n"},
      {"preview /nonexistent.trlx -o x.png", "torrelux preview: /nonexistent.trlx: No such file or directory\n"},
      {"preview -o /nonexistent/x.png", "torrelux preview: cannot write /nonexistent/x.png: error while writing to output stream\n"},
      {"preview --width 32767 --dpi 192 -o x.png",
       "torrelux preview: the image would be 65534 x 700 pixels; at most 32767 either way\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host(c.args, kDataDir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(std::filesystem::exists("x.png"));
}

TEST(Host, PreviewOfAnEmptyMenuHasNothingToDraw) {
  const std::string project = TempPath("torrelux-empty.trlx");
  {
    const ExtensionModule module(TORRELUX_MODULE_PATH);
    const ExtensionModule::Object object = module.CreateObject();
    MenuRecord record = ReadRecord(*object);
    record.items.RemoveAll();
    WriteRecord(*object, record);
    SaveProject(project, *object, ProjectPlacement{});
  }
  const HostRun run = Host("preview '" + project + "' -o x.png", kDataDir);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux preview: nothing to draw: the menu is 200 x 0 pixels\n");
  std::filesystem::remove(project);
}
