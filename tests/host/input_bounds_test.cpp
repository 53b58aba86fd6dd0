// Outside input that the host reads as a careless user or an attacker would give it: devices,
// FIFOs, oversized files, texts holding U+0000, and saves through links and onto read-only
// files. Every run is bounded in time by the harness, so a read that never ends fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "hosting/item_path.h"
#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "model/menu_limits.h"
#include "tests/host/folder_snapshot.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A guard against a hang, not a speed bar: the sanitizer build takes most of a minute over a
// 100,000-item menu on a loaded machine.
constexpr int kSeconds = 180;

// Gives the program files of the wrong kind, sizes and counts just past a limit and texts it must
// refuse, then checks the message, the exit status and that the disk is as it was. The fixture
// makes a project that uses an icon font from a library of its own, so commands given that library
// have to read it. Tests add an input with Make or a stream, start the program through Run, which
// limits its time, and compare bytes or a Snapshot. The last tests cover saving: links, read-only
// files and leftover temporary files.
class InputBounds : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs on a project
    // that was not made.
    ASSERT_EQ(Run("new " + Quoted(m_project)).status, 0);
    fs::create_directories(W() / "library/Icons");
    fs::copy_file(TORRELUX_BINARY_DIR "/share/torrelux/icon-fonts/Ionicons/ionicons.ttf", W() / "library/Icons/icons.ttf");
    // Needs both the project and the library, so it comes last. The font has no glyph map that
    // lists the new project's icons, so --keep-icons is given to let the switch through.
    ASSERT_EQ(Run("edit " + Quoted(m_project) + " --icon-font Icons --keep-icons --font-library " +
                  Quoted(W() / "library"))
                  .status,
              0);
  }

  const fs::path& W() const { return m_temp.Path(); }
  static HostRun Run(const std::string& args) { return Host(args, "", kSeconds); }

  // Makes `path` the kind of input the case names: a link to /dev/zero, a FIFO, or a sparse
  // file of `size` bytes that starts with `head`.
  static void Make(const std::string& kind, const fs::path& path, uint64_t size, const std::string& head) {
    // Removes a link itself and not its target. Without this, mkfifo would fail on the name left
    // by the case before, and opening a leftover FIFO for writing would wait for a reader.
    fs::remove(path);
    if (kind == "/dev/zero") {
      fs::create_symlink("/dev/zero", path);
    } else if (kind == "FIFO") {
      ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    } else {
      // The stream closes at the end of the statement, so `head` is written before the file is
      // extended. The added part reads as zeros and, being a hole, takes hardly any disk space.
      std::ofstream(path, std::ios::binary) << head;
      fs::resize_file(path, size);
    }
  }

  TempFolder m_temp;
  // Its initializer reads m_temp, so it must stay declared after it.
  fs::path m_project = m_temp.Path() / "p.trlx";
};

std::string Bytes(const fs::path& file) { return ReadAll(file); }

}  // namespace

TEST_F(InputBounds, DevicesFifosAndOversizedFilesGiveOneLine) {
  const std::string p = Quoted(m_project);
  const std::string library = " --font-library " + Quoted(W() / "library");
  const struct Kind {
    const char* name;
    fs::path file;
    std::string command;  // {} stands for the file; the library's files are found in it
    // One MiB above the limit named in `tooLarge`, such as 17 MiB against 16 MiB.
    uint64_t oversize;
    // A beginning that fits the format, so that the size is the reason for the refusal. The
    // explicit lengths 12 and 4 keep the zero bytes, at which a plain literal would end.
    std::string head;
    std::string tooLarge;
  } kinds[] = {
      {"project", W() / "in.trlx", "show {}", 17u << 20, std::string("TRLXPROJ\2\0\0\0", 12), "16 MiB"},
      {"menu file", W() / "in.json", "import " + p + " {}", 65u << 20, "{", "64 MiB"},
      {"site structure", W() / "in.xml", "show " + p + " --site {}", 17u << 20, "<site>", "16 MiB"},
      {"glyph map", W() / "library/Icons/icons.json", "preview " + p + " -o " + Quoted(W() / "x.png") + library,
       5u << 20, "{", "4 MiB"},
      {"font", W() / "library/Icons/zz.ttf", "publish " + p + " --out " + Quoted(W() / "site") + library, 65u << 20,
       std::string("\0\1\0\0", 4), "64 MiB"},
  };
  for (const Kind& kind : kinds) {
    for (const std::string form : {"/dev/zero", "FIFO", "oversized"}) {
      SCOPED_TRACE(std::string(kind.name) + ", " + form);
      Make(form, kind.file, kind.oversize, kind.head);
      std::string command = kind.command;
      if (const size_t file = command.find("{}"); file != std::string::npos) command.replace(file, 2, Quoted(kind.file));
      // Taken after Make, so the input itself does not count as a change; a picture, a site folder
      // or a temporary file left by the run would.
      const auto before = Snapshot(W());
      const HostRun run = Run(command);
      ASSERT_NE(run.status, kHostTimedOut) << "the read did not end";
      EXPECT_EQ(run.status, 1);
      const std::string reason = form == "oversized" ? "larger than " + kind.tooLarge + ", the most such a file may hold"
                                                     : "not a regular file";
      const std::string name = command.substr(0, command.find(' '));
      EXPECT_EQ(run.err, "torrelux " + name + ": " + kind.file.string() + ": " + reason + "\n");
      EXPECT_EQ(Snapshot(W()), before);
    }
    // Kinds share places: an icons.json left here would still lie in the library when the font
    // case reads it, and would be reported instead of the font.
    fs::remove(kind.file);
  }
}

TEST_F(InputBounds, AForeignFileIsRefusedByItsFirstBytes) {
  // Two gigabytes that are not a project: the refusal does not wait for them to be read.
  Make("oversized", W() / "huge.trlx", uint64_t{2} << 30, "<html>");
  const HostRun run = Run("show " + Quoted(W() / "huge.trlx"));
  EXPECT_EQ(run.status, 1);
  // The file is also far above the 16 MiB limit, so this message shows that the first bytes are
  // judged before the size.
  EXPECT_EQ(run.err, "torrelux show: " + (W() / "huge.trlx").string() + ": not a Torrelux project\n");
}

TEST_F(InputBounds, TextsHoldingAZeroCharacterAreRefusedWithTheirLine) {
  const std::string before = Bytes(m_project);
  const struct Case {
    const char* json;
    const char* named;
  } cases[] = {
      {R"({"font": "A\u0000B"})", "\"font\""},
      {R"({"perspective": "1\u0000"})", "\"perspective\""},
      {R"({"iconFont": "\u0000"})", "\"iconFont\""},
      {R"({"items": [{"text": "a\u0000"}]})", "\"text\""},
      {R"({"items": [{"link": "file:///etc/passwd\u0000.pdf"}]})", "\"link\""},
      {R"({"items": [{"target": "_\u0000"}]})", "\"target\""},
      {R"({"items": [{"icon": "home\u0000"}]})", "\"icon\""},
      {R"({"items": [{"children": [{"textCopy": "\u0000"}]}]})", "\"textCopy\""},
      {R"({"breakpoints": {"7\u00008": "10"}})", "a breakpoint's key"},
      {R"({"breakpoints": {"768": "1\u00000"}})", "breakpoint \"768\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::ofstream(W() / "nul.json") << "{\n\"id\": 1,\n" << (c.json + 1);
    const HostRun run = Run("import " + Quoted(m_project) + " " + Quoted(W() / "nul.json"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "torrelux import: " + (W() / "nul.json").string() + ":3: " + c.named +
                           " holds a zero character (\\u0000), which no text of a menu may hold\n");
    EXPECT_EQ(Bytes(m_project), before);
  }
}

TEST_F(InputBounds, LabelsAndItemsBeyondAnyMenuAreRefused) {
  const std::string before = Bytes(m_project);
  std::string items;
  // `<=` makes 100001 items, one more than a menu may hold, just as the 65537 letters below are
  // one too many.
  for (int i = 0; i <= 100000; ++i) items += i ? ",{}" : "{}";
  const struct Case {
    std::string json;
    // Begins with the line number, which is 1 because the whole JSON is on one line.
    std::string reason;
  } cases[] = {
      {R"({"items": [{"text": ")" + std::string(65537, 'a') + "\"}]}", "1: \"text\" is longer than 65536 characters"},
      {R"({"items": [)" + items + "]}", "1: a menu holds at most 100000 items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::ofstream(W() / "big.json") << c.json;
    const HostRun run = Run("import " + Quoted(m_project) + " " + Quoted(W() / "big.json"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "torrelux import: " + (W() / "big.json").string() + ":" + c.reason + "\n");
    EXPECT_EQ(Bytes(m_project), before);
  }
}

TEST_F(InputBounds, OneSetOfLimitsForEveryWayIntoAMenu) {
  const std::string p = Quoted(m_project);
  const std::string longText(kMaxMenuText + 1, 'a');
  const std::string before = Bytes(m_project);
  for (const std::string option : {"--add", "--text", "--link", "--font"}) {
    SCOPED_TRACE(option);
    // --add makes an item and so names none; the other options are run with item 1.
    const HostRun run = Run("edit " + p + (option == "--add" ? "" : " --item 1") + " " + option + " " + longText);
    EXPECT_EQ(run.status, 2);
    // Drops the help hint. If there were none, find would give npos, substr would keep the whole
    // text with its newline, and the comparison would fail.
    EXPECT_EQ(run.err.substr(0, run.err.find("; try")),
              "torrelux edit: " + option + " is longer than " + std::to_string(kMaxMenuText) + " characters");
  }
  EXPECT_EQ(Bytes(m_project), before);

  // The largest menu the host takes goes out as JSON and comes back in.
  std::string items;
  // Exactly the limit, numbered from 0 to kMaxMenuItems - 1, so this import must succeed.
  for (size_t i = 0; i < kMaxMenuItems; ++i)
    items += (i ? ",{\"text\": \"Item " : "{\"text\": \"Item ") + std::to_string(i) + "\"}";
  std::ofstream(W() / "most.json") << R"({"items": [)" << items << "]}";
  ASSERT_EQ(Run("import " + p + " " + Quoted(W() / "most.json")).status, 0);
  ASSERT_EQ(Run("export " + p + " -o " + Quoted(W() / "exported.json")).status, 0);
  // The exported file must also stay within the 64 MiB that import reads.
  const HostRun again = Run("import " + p + " " + Quoted(W() / "exported.json"));
  EXPECT_EQ(again.status, 0) << again.err;
  // The menu is full now, so a single item more is refused, with the count it would have reached.
  const HostRun more = Run("edit " + p + " --add one-too-many");
  EXPECT_EQ(more.status, 2);
  EXPECT_EQ(more.err.substr(0, more.err.find("; try")),
            "torrelux edit: the menu would hold " + std::to_string(kMaxMenuItems + 1) +
                " items; a menu holds at most " + std::to_string(kMaxMenuItems));
}

TEST(ProjectLimits, AProjectHoldingMoreItemsThanAMenuMayIsRefusedWithItsCount) {
  TempFolder temp;
  const fs::path project = temp.Path() / "many.trlx";
  {
    // Built in process, because edit and import refuse a menu of this size. The block ends before
    // the commands run, so the object and then the module are released first.
    const ExtensionModule module(TORRELUX_MODULE_PATH);
    const ExtensionModule::Object object = module.CreateObject();
    CMenuSettings record = ReadRecord(*object);
    CMenuItem& first = record.m_MenuItems[0];
    // Counts on from the items already there and adds one for each step up to and including the
    // limit, which leaves kMaxMenuItems + 1 in all. They go below the first item, so the list that
    // `first` refers into does not grow.
    for (size_t n = static_cast<size_t>(CountItems(record.m_MenuItems)); n <= kMaxMenuItems; ++n)
      first.m_Children.Add(CMenuItem());
    WriteRecord(*object, record);
    SaveProject(project.string(), NewProject(*object));
  }
  const std::string count = std::to_string(kMaxMenuItems + 1);
  const std::pair<std::string, std::string> commands[] = {
      {"show", "show " + Quoted(project)},
      {"export", "export " + Quoted(project)},
      {"publish", "publish " + Quoted(project) + " --out " + Quoted(temp.Path() / "site")},
  };
  for (const auto& [name, args] : commands) {
    SCOPED_TRACE(name);
    const HostRun run = Host(args, "", kSeconds);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "torrelux " + name + ": " + project.string() + ": menu 1 holds " + count +
                           " items, more than the " + std::to_string(kMaxMenuItems) + " a menu may hold\n");
  }
  // publish must refuse the project before it creates its output folder.
  EXPECT_FALSE(fs::exists(temp.Path() / "site"));
}

TEST_F(InputBounds, FontNamesThatWouldLeaveTheirStyleSheetStringAreRefused) {
  const std::string before = Bytes(m_project);
  const struct Case {
    const char* name;
    const char* fault;
  } cases[] = {
      {"A\"; } body { background: url(http://x/) } x { font-family: \"B", "holds '\"'"},
      {"A} body{", "holds '}'"},
      {"Arial;", "holds ';'"},
      {"back\\slash", "holds '\\'"},
      {"</style>", "holds '<'"},
      {"tab\there", "holds a control character"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string reason = std::string(c.fault) + ", which no font family's name holds";
    for (const std::string option : {"--font", "--icon-font"}) {
      // The single quotes pass the name through the shell unchanged, which works as long as no
      // case holds a single quote itself.
      const HostRun run = Run("edit " + Quoted(m_project) + " " + option + " '" + c.name + "'");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err.substr(0, run.err.find("; try")), "torrelux edit: " + option + " '" + c.name + "' " + reason);
    }
    std::string escaped;
    // Escapes the quote, the backslash and the tab, which JSON does not take as they are inside a
    // string. The name then reaches import's font check instead of failing as bad JSON.
    for (const char* p = c.name; *p; ++p)
      escaped += *p == '"' ? "\\\"" : *p == '\\' ? "\\\\" : *p == '\t' ? "\\t" : std::string(1, *p);
    for (const std::string key : {"font", "iconFont"}) {
      std::ofstream(W() / "font.json") << "{\"" << key << "\": \"" << escaped << "\"}";
      const HostRun run = Run("import " + Quoted(m_project) + " " + Quoted(W() / "font.json"));
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "torrelux import: " + (W() / "font.json").string() + ":1: \"" + key + "\" " + reason + "\n");
    }
    EXPECT_EQ(Bytes(m_project), before);
  }
}

TEST_F(InputBounds, SavesFollowLinksAndLeaveReadOnlyFilesAlone) {
  fs::create_directories(W() / "real");
  fs::rename(m_project, W() / "real/p.trlx");
  // A relative target is resolved from the link's own folder, so this leads to real/p.trlx below
  // W().
  fs::create_symlink("real/p.trlx", m_project);
  ASSERT_EQ(Run("set-link " + Quoted(m_project) + " 1 https://example.com/a").status, 0);
  // A save that renamed its new file over the given name would leave a plain file here and the old
  // bytes in real/p.trlx.
  EXPECT_TRUE(fs::is_symlink(m_project));
  EXPECT_NE(Run("links " + Quoted(W() / "real/p.trlx")).out.find("https://example.com/a"), std::string::npos);

  // The target does not exist yet, so export has to create it through the link.
  fs::create_symlink("exported.json", W() / "export.json");
  ASSERT_EQ(Run("export " + Quoted(m_project) + " -o " + Quoted(W() / "export.json")).status, 0);
  EXPECT_TRUE(fs::is_symlink(W() / "export.json"));
  EXPECT_NE(Bytes(W() / "exported.json").find("https://example.com/a"), std::string::npos);

  // The folder stays writable, so renaming a new file over this one would still succeed; the
  // refusal has to come from the file's own permissions.
  fs::permissions(W() / "real/p.trlx", fs::perms(0444));
  const std::string before = Bytes(W() / "real/p.trlx");
  const HostRun run = Run("set-link " + Quoted(m_project) + " 1 https://example.com/b");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "torrelux set-link: " + m_project.string() + ": read-only, so it is left as it is\n");
  EXPECT_EQ(Bytes(W() / "real/p.trlx"), before);
}

TEST_F(InputBounds, TheNextSaveRemovesWhatKilledSavesLeft) {
  // A process that has ended leaves its temporary file to the next save; a live one keeps it.
  const pid_t child = fork();
  // _exit ends the child without running the exit handlers or flushing the buffers it inherited
  // from the test program.
  if (child == 0) _exit(0);
  // Until it is reaped, an ended child still holds its process id and could pass for a live
  // process.
  waitpid(child, nullptr, 0);
  const fs::path stale = W() / (".p.trlx.tmp-" + std::to_string(child));
  const fs::path live = W() / (".p.trlx.tmp-" + std::to_string(getpid()));
  // Its process has ended too, but it belongs to q.trlx, and a save of p.trlx must leave another
  // project's file alone.
  const fs::path other = W() / (".q.trlx.tmp-" + std::to_string(child));
  for (const fs::path& file : {stale, live, other}) std::ofstream(file) << "left behind";
  ASSERT_EQ(Run("set-link " + Quoted(m_project) + " 1 https://example.com/a").status, 0);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(live));
  EXPECT_TRUE(fs::exists(other));
}
