/*
 * Checks that a menu project survives being saved and read back byte for byte, and that damaged or
 * foreign files are refused with an exact message. The fixture builds a two-menu project through a
 * module object, and the tests pass it through EncodeProject, SaveProject and ReadProject or patch
 * the encoded bytes by hand. Those patches rest on the layout: the format number at byte 8, the
 * checksum in bytes 20 to 23 and the payload from byte 24. The encoder picks the format by which
 * optional fields are set, so several tests change one field and compare byte 8.
 */
#include <gtest/gtest.h>
#include <zlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class ProjectFile : public testing::Test {
 protected:
  std::string File(const char* name) const { return (m_temp.Path() / name).string(); }

  // Two menus: the default one, and one with its own font and a link, placed elsewhere.
  Project TwoMenus() {
    // One object serves both menus: NewProject uses it first, and its record is changed after
    // that, so the first menu keeps the defaults.
    auto object = m_module.CreateObject();
    Project project = NewProject(*object, 9);
    CMenuSettings record = ReadRecord(*object);
    record.m_strFont = u"Verdana";
    record.m_MenuItems[0].m_strUrl = u"file:///home/ann/Price List.pdf";
    WriteRecord(*object, record);
    ProjectMenu second{4, RECT{300, 10, 500, 360}, {}};
    // Fills the local menu from the object before push_back copies it into the project; storing
    // afterwards would leave the project's copy with an empty record.
    StoreMenu(*object, second);
    project.menus.push_back(second);
    return project;
  }

  // Returns the message of the ProjectError that reading must raise. An error of another type
  // passes through and fails the test. A read that succeeds is recorded as a failure and gives an
  // empty string, so the caller's comparison still runs.
  std::string ErrorOf(const std::string& path) {
    try {
      ReadProject(path);
    } catch (const ProjectError& e) {
      return e.what();
    }
    ADD_FAILURE() << "no error for " << path;
    return {};
  }

  ExtensionModule m_module{TORRELUX_MODULE_PATH};
  TempFolder m_temp;
};

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes FileBytes(const std::string& path) {
  const std::string text = ReadAll(path);
  return Bytes(text.begin(), text.end());
}

}  // namespace

TEST_F(ProjectFile, MenusRoundTripByteForByte) {
  const std::string path = File("menu.trlx");
  const Project saved = TwoMenus();
  SaveProject(path, saved);
  const Bytes first = FileBytes(path);

  Project loaded = ReadProject(path);
  ASSERT_EQ(loaded.menus.size(), 2u);
  EXPECT_EQ(loaded.menus[0].id, 9);
  EXPECT_EQ(loaded.menus[1].id, 4);
  EXPECT_EQ(loaded.menus[1].rect.left, 300);
  EXPECT_EQ(loaded.menus[1].rect.bottom, 360);
  EXPECT_EQ(loaded.menus[1].record, saved.menus[1].record);
  EXPECT_EQ(loaded.page, saved.page);

  // Through the module and back: the object writes the very record it read.
  auto object = m_module.CreateObject();
  LoadMenu(loaded.Menu(4, path), *object, path);
  EXPECT_EQ(ReadRecord(*object).m_strFont, u"Verdana");
  // Menu gives a reference into the loaded project, so the object's record replaces the one held
  // there and the next save writes what the module produced.
  StoreMenu(*object, loaded.Menu(4, path));
  SaveProject(path, loaded);
  EXPECT_EQ(FileBytes(path), first);

  EXPECT_EQ(&loaded.Menu(std::nullopt, path), &loaded.menus[0]);
  EXPECT_THROW(loaded.Menu(5, path), ProjectError);
  // The ids in use are 9 and 4, so 10 shows that the highest id counts, not the last menu's id or
  // the number of menus.
  EXPECT_EQ(loaded.UnusedId(), 10);
  for (const auto& entry : fs::directory_iterator(m_temp.Path()))
    EXPECT_EQ(entry.path().filename(), "menu.trlx") << "a temporary file was left behind";
}

TEST_F(ProjectFile, EveryTruncationAndFlippedByteIsRefused) {
  const Bytes good = EncodeProject(TwoMenus());
  const std::string path = File("damaged.trlx");
  for (size_t length = 0; length < good.size(); ++length) {
    WriteBytes(path, Bytes(good.begin(), good.begin() + length));
    EXPECT_THROW(ReadProject(path), ProjectError) << "cut at " << length;
  }
  // Steps of 7 touch offsets 0, 7, 14, 21, 28 and so on, which reaches the leading mark, the
  // checksum and the payload without a file write for each byte.
  for (size_t at = 0; at < good.size(); at += 7) {
    Bytes flipped = good;
    flipped[at] ^= 0x10;
    WriteBytes(path, flipped);
    EXPECT_THROW(ReadProject(path), ProjectError) << "flipped at " << at;
  }
  Bytes cut = good;
  // Five bytes off the end leave the 24-byte header whole, so the reader can compare lengths. For
  // a payload of 1000 bytes the message would say 995 of 1000.
  cut.resize(good.size() - 5);
  WriteBytes(path, cut);
  EXPECT_EQ(ErrorOf(path), path + ": damaged project (" + std::to_string(cut.size() - 24) + " of " +
                               std::to_string(good.size() - 24) + " bytes of menus)");
  Bytes flipped = good;
  flipped.back() ^= 1;
  WriteBytes(path, flipped);
  EXPECT_EQ(ErrorOf(path), path + ": damaged project (checksum mismatch)");
}

TEST_F(ProjectFile, ForeignMissingAndUnknownFilesGiveAClearError) {
  const std::string foreign = File("foreign.trlx");
  std::ofstream(foreign) << "<html>not a project</html>";
  EXPECT_EQ(ErrorOf(foreign), foreign + ": not a Torrelux project");

  const std::string newer = File("newer.trlx");
  Bytes bytes = EncodeProject(TwoMenus());
  bytes[8] = 7;
  WriteBytes(newer, bytes);
  EXPECT_EQ(ErrorOf(newer), newer + ": project format 7 is not supported");

  const std::string missing = File("missing.trlx");
  EXPECT_EQ(ErrorOf(missing), missing + ": No such file or directory");
  EXPECT_EQ(ErrorOf(m_temp.Path().string()), m_temp.Path().string() + ": not a regular file");
}

TEST_F(ProjectFile, RecordsTheModuleCannotReadWholeAreRefused) {
  Project project = TwoMenus();
  auto object = m_module.CreateObject();
  const std::string path = File("menu.trlx");

  ProjectMenu longer = project.menus[0];
  longer.record.push_back(0);
  try {
    LoadMenu(longer, *object, path);
    ADD_FAILURE() << "no error";
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), path + ": the settings of menu 9 hold 1 bytes this module does not know");
  }
  ProjectMenu shorter = project.menus[0];
  shorter.record.resize(30);
  EXPECT_THROW(LoadMenu(shorter, *object, path), ProjectError);
}

TEST_F(ProjectFile, FirstFormatFilesAreStillRead) {
  const Project project = TwoMenus();
  const ProjectMenu& menu = project.menus[1];
  // The first format has neither a length nor a checksum: after the mark come the format number 1,
  // the id 4, the four sides and then the record up to the end of the file. Each number takes four
  // bytes, low byte first, so a left side of 300 becomes 2C 01 00 00.
  Bytes bytes = {'T', 'R', 'L', 'X', 'P', 'R', 'O', 'J', 1, 0, 0, 0, 4, 0, 0, 0};
  for (int32_t side : {menu.rect.left, menu.rect.top, menu.rect.right, menu.rect.bottom})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(side >> (8 * i)));
  bytes.insert(bytes.end(), menu.record.begin(), menu.record.end());
  const std::string path = File("old.trlx");
  WriteBytes(path, bytes);

  const Project loaded = ReadProject(path);
  ASSERT_EQ(loaded.menus.size(), 1u);
  EXPECT_EQ(loaded.menus[0].id, 4);
  EXPECT_EQ(loaded.menus[0].rect.right, 500);
  EXPECT_EQ(loaded.menus[0].record, menu.record);
}

// The page's language and title make the file format 4; without them the older formats stay.
TEST_F(ProjectFile, ThePagesLanguageAndTitleAreKeptInFormatFour) {
  const std::string path = File("page.trlx");
  Project project = TwoMenus();
  project.page = {"de-CH", "Z\u00fcrich"};
  project.siteFile = "pages/site.xml";
  SaveProject(path, project);
  EXPECT_EQ(FileBytes(path)[8], 4);
  EXPECT_EQ(ReadProject(path), project);
  project.siteFile.clear();
  SaveProject(path, project);
  EXPECT_EQ(FileBytes(path)[8], 4);
  EXPECT_EQ(ReadProject(path), project);
  project.page = {};
  EXPECT_EQ(EncodeProject(project)[8], 2);

  // A site folder makes it format 5, with everything else kept; a relative one is the project's.
  project.siteFolder = "www";
  SaveProject(path, project);
  EXPECT_EQ(FileBytes(path)[8], 5);
  EXPECT_EQ(ReadProject(path), project);
  EXPECT_EQ(SiteFolderOf(project, path), File("www"));
}

// A page without sub-menus makes the file format 6, with its flags after the site folder.
TEST_F(ProjectFile, APageWithoutSubmenusIsKeptInFormatSix) {
  const std::string path = File("flags.trlx");
  Project project = TwoMenus();
  project.page.submenus = false;
  SaveProject(path, project);
  Bytes bytes = FileBytes(path);
  EXPECT_EQ(bytes[8], 6);
  EXPECT_EQ(ReadProject(path), project);
  project.page.submenus = true;
  EXPECT_EQ(EncodeProject(project)[8], 2);

  // A flag this program does not know is a damaged project; the checksum is made to fit it.
  bytes.back() |= 2;
  // The checksum covers the bytes after the 24-byte header. Without renewing it the reader would
  // stop at a checksum mismatch and the flag check would go untested.
  const std::vector<uint8_t> payload(bytes.begin() + 24, bytes.end());
  const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), payload.data(), payload.size()));
  for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<uint8_t>(crc >> (8 * i));
  WriteBytes(path, bytes);
  EXPECT_EQ(ErrorOf(path), path + ": damaged project (page flags)");
}

TEST_F(ProjectFile, ASiteStructureFileIsKeptAndPublishedWith) {
  const std::string path = File("site.trlx");
  Project project = TwoMenus();
  // Keeps the default menu and drops the second, whose link points at a local file, so the publish
  // below has one menu and no such link to deal with.
  project.menus.resize(1);
  EXPECT_EQ(EncodeProject(project)[8], 2) << "a project without a site file keeps the older format";
  project.siteFile = "pages/site.xml";
  SaveProject(path, project);
  EXPECT_EQ(FileBytes(path)[8], 3);
  const Project loaded = ReadProject(path);
  EXPECT_EQ(loaded, project);
  EXPECT_EQ(SiteFileOf(loaded, path), File("pages/site.xml"));
  EXPECT_EQ(SiteFileOf(Project{}, path), "");

  // publish hands the menu the kept site file when no --site is given.
  const HostRun run = Host("publish '" + path + "' --out '" + File("out") + "'");
  // The site file was not created, so an error naming its full path proves that publish took it
  // from the project and resolved it against the project's folder.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux publish: " + File("pages/site.xml") + ": No such file or directory\n");
}

TEST_F(ProjectFile, AFailedSaveLeavesTheOldFileAndNoLeftovers) {
  const std::string path = File("menu.trlx");
  SaveProject(path, TwoMenus());
  // 0640 differs from the 0644 that new files get under the common umask 022, so the later check
  // can tell kept permissions from fresh ones.
  fs::permissions(path, fs::perms(0640));
  const Bytes before = FileBytes(path);

  // A file size limit makes the write fail part way, as a full disk would.
  Project big = TwoMenus();
  big.menus[0].record.assign(1 << 20, 0x55);
  // The limit holds for a whole process, and an unprivileged one cannot raise its hard limit
  // again, so a child takes it. The 1 MiB record then exceeds the 64 KiB allowed.
  const pid_t child = fork();
  if (child == 0) {
    // By default this signal would end the child; when it is ignored, the write fails with an
    // error that SaveProject can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      SaveProject(path, big);
    } catch (const ProjectError&) {
      _exit(0);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not report its failure";
  EXPECT_EQ(FileBytes(path), before);
  for (const auto& entry : fs::directory_iterator(m_temp.Path()))
    EXPECT_EQ(entry.path().filename(), "menu.trlx") << "a temporary file was left behind";

  // A successful save keeps the file's permissions.
  SaveProject(path, big);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms(0640));

  const std::string nowhere = File("no-such-dir/x.trlx");
  try {
    SaveProject(nowhere, big);
    ADD_FAILURE() << "no error";
  } catch (const ProjectError& e) {
    EXPECT_EQ(std::string(e.what()), nowhere + ": No such file or directory");
  }
}
