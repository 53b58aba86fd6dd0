#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/menu_record.h"
#include "host/module_loader.h"
#include "host/project.h"

namespace fs = std::filesystem;

namespace {

class Project : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() / ("torrelux-project-" + std::to_string(getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  std::string File(const char* name) const { return (m_dir / name).string(); }

  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  fs::path m_dir;
};

std::string ExpectProjectError(const std::string& path, IExtensionObject& object) {
  try {
    LoadProject(path, object);
  } catch (const ProjectError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error for " << path;
  return {};
}

}  // namespace

TEST_F(Project, SavesAndLoadsTheObjectAndItsPlacement) {
  const std::string path = File("menu.trlx");
  {
    auto object = m_module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    record.m_strFont = u"Verdana";
    record.m_MenuItems[0].m_strUrl = u"file:///home/ann/Price List.pdf";
    WriteRecord(*object, record);
    SaveProject(path, *object, ProjectPlacement{9, RECT{1, 2, 301, 352}});
  }
  auto object = m_module.CreateObject();
  const ProjectPlacement placement = LoadProject(path, *object);
  EXPECT_EQ(placement.id, 9);
  EXPECT_EQ(placement.rect.right, 301);
  const CMenuSettings record = ReadRecord(*object);
  EXPECT_EQ(record.m_strFont, u"Verdana");
  EXPECT_EQ(record.m_MenuItems[0].m_strUrl, u"file:///home/ann/Price List.pdf");
  EXPECT_EQ(record.m_MenuItems.GetSize(), 7);
  for (const auto& entry : fs::directory_iterator(m_dir))
    EXPECT_EQ(entry.path().filename(), "menu.trlx") << "a temporary file was left behind";
}

TEST_F(Project, DamagedOrForeignFilesGiveAClearError) {
  auto object = m_module.CreateObject();
  const std::string good = File("good.trlx");
  SaveProject(good, *object, ProjectPlacement{});
  const auto size = fs::file_size(good);

  const std::string cut = File("cut.trlx");
  fs::copy_file(good, cut);
  fs::resize_file(cut, size - 5);
  EXPECT_EQ(ExpectProjectError(cut, *object), cut + ": damaged project (unexpected end of stored data)");

  const std::string foreign = File("foreign.trlx");
  std::ofstream(foreign) << "<html>not a project</html>";
  EXPECT_EQ(ExpectProjectError(foreign, *object), foreign + ": not a Torrelux project");

  const std::string missing = File("missing.trlx");
  EXPECT_EQ(ExpectProjectError(missing, *object), missing + ": No such file or directory");
}

TEST_F(Project, ASaveIntoAMissingFolderFails) {
  auto object = m_module.CreateObject();
  const std::string path = File("no-such-dir/x.trlx");
  try {
    SaveProject(path, *object, ProjectPlacement{});
    FAIL() << "no error";
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": No such file or directory");
  }
}
