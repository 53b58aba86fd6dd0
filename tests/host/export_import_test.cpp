// `torrelux export` and `torrelux import` as a user runs them: a menu survives the trip through
// JSON byte for byte, and a bad file is refused with its line while the project stays as it was.
#include <gtest/gtest.h>

#include "hosting/menu_record.h"
#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "tests/host/changed_menu.h"
#include "tests/host/host_run.h"
#include "tests/support/temp_folder.h"

namespace {

// Drives the built program through Host and compares its exit status, output and files with what
// the hosting code reads and writes in the test's own process. TwoMenus or the `new` command puts
// a project into a temporary folder, Write adds JSON beside it, and commands then run over both.
// Files are the only state the runs share, so a setup command's status is asserted before later
// steps read its file.
class ExportImport : public testing::Test {
 protected:
  // Only builds the path and creates nothing, so tests also use it to name files that must not
  // exist, such as none.json.
  std::string File(const std::string& name) const { return (m_temp.Path() / name).string(); }

  // The temporary stream closes at the end of the statement, so the text is on disk before Host
  // starts the program. A file of the same name is replaced, which the loop that rewrites bad.json
  // needs.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(File(name), std::ios::binary) << text;
  }

  // A project of two menus, ids 1 and 2; menu 1 holds `first`.
  std::string TwoMenus(const std::string& name, CMenuSettings first) {
    auto object = m_module.CreateObject();
    Project project = NewProject(*object, 1);
    // Copied before `first` is stored, so menu 2 keeps the record of a new project and the two
    // menus differ.
    ProjectMenu second = project.menus[0];
    second.id = 2;
    // The settings go into the object first, and StoreMenu then carries the object's state into
    // the project. The other way round, menu 1 would get the object's former state.
    WriteRecord(*object, first);
    StoreMenu(*object, project.menus[0]);
    project.menus.push_back(second);
    SaveProject(File(name), project);
    return File(name);
  }

  TempFolder m_temp;
  // Builds and reads records without the program under test. Objects made from it are locals of
  // the methods that use them, so they are gone before the module is.
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
};

}  // namespace

TEST_F(ExportImport, AChangedMenuComesBackByteForByte) {
  // The exported JSON has to pass import's checks, so this menu needs values that import accepts.
  const std::string source = TwoMenus("source.trlx", ImportableMenu());
  // Language and title belong to the project's page and not to the menu's record, so setting them
  // shows at the end that the JSON carries both.
  ASSERT_EQ(Host("edit " + Quoted(source) + " --lang sv --title Hem").status, 0);
  const std::string json = File("menu.json");
  const HostRun exported = Host("export " + Quoted(source) + " -o " + Quoted(json));
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "wrote " + json + "\n");
  const HostRun toStdout = Host("export " + Quoted(source) + " --menu 1");
  EXPECT_EQ(toStdout.out, ReadAll(json));

  // The target comes from `new` and is no copy of the source, so what matches afterwards was
  // carried by the JSON.
  const std::string target = File("target.trlx");
  ASSERT_EQ(Host("new " + Quoted(target)).status, 0);
  const HostRun imported = Host("import " + Quoted(target) + " " + Quoted(json));
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "saved " + target + " (2 items)\n");
  // Compares the stored records instead of single settings, so a field that the JSON loses shows
  // even though no check names it.
  EXPECT_EQ(ReadProject(target).menus[0].record, ReadProject(source).menus[0].record);
  EXPECT_EQ(ReadProject(target).page, (PageSettings{"sv", "Hem"}));
}

TEST_F(ExportImport, MenuChoosesWhichMenuOfTheProject) {
  const std::string project = TwoMenus("two.trlx", ChangedMenu());
  const Project before = ReadProject(project);
  Write("size.json", "{\"fontSize\": 31}\n");
  ASSERT_EQ(Host("import " + Quoted(project) + " " + Quoted(File("size.json")) + " --menu 2").status, 0);
  const Project after = ReadProject(project);
  EXPECT_EQ(after.menus[0].record, before.menus[0].record);
  // The comma belongs to the search: `31,` cannot match a longer number such as 310.
  EXPECT_NE(Host("export " + Quoted(project) + " --menu 2").out.find("\"fontSize\": 31,"), std::string::npos);
  // Without --menu, export takes menu 1, which still holds the font size from ChangedMenu, the
  // smallest 32-bit integer.
  EXPECT_NE(Host("export " + Quoted(project)).out.find("\"fontSize\": -2147483648,"), std::string::npos);
}

TEST_F(ExportImport, FaultsGiveOneLineAndLeaveTheProjectAsItWas) {
  const std::string project = TwoMenus("menu.trlx", ChangedMenu());
  const std::string before = ReadAll(project);
  Write("bad.json", "{\n  \"font\": \"Verdana\",\n  \"fontSize\": \"12\"\n}\n");
  Write("ok.json", "{}");
  struct Case {
    // `err` leaves out the "torrelux import: " in front and the newline at the end, which the loop
    // adds.
    std::string args, err;
  } cases[] = {
      {Quoted(File("bad.json")), File("bad.json") + ":3: \"fontSize\" needs a whole number"},
      {Quoted(File("none.json")), File("none.json") + ": No such file or directory"},
      {Quoted(m_temp.Path()), m_temp.Path().string() + ": not a regular file"},
      {Quoted(File("ok.json")) + " --menu 9", project + ": the project holds no menu with id 9"},
      {Quoted(File("ok.json")) + " --menu x",
       "--menu needs a whole number from 0 to 2147483647, not 'x'; try 'torrelux import --help'"},
      {Quoted(File("ok.json")) + " extra", "unexpected 'extra'; try 'torrelux import --help'"},
      {"", "name the project file and the JSON file to import; try 'torrelux import --help'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const HostRun run = Host("import " + Quoted(project) + " " + c.args);
    EXPECT_EQ(run.err, "torrelux import: " + c.err + "\n");
    // The status follows from the message: `--menu x` ends with the help hint and gives 2, while
    // `--menu 9` is a well-formed command line that fails on the project and gives 1.
    EXPECT_EQ(run.status, StatusFor(run.err));
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(ReadAll(project), before);

  const HostRun missing = Host("export " + Quoted(File("none.trlx")));
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "torrelux export: " + File("none.trlx") + ": No such file or directory\n");
  // Writing here would replace the project with its own JSON, so the command line is refused with
  // 2 and the bytes are compared once more below.
  const HostRun overProject = Host("export " + Quoted(project) + " -o " + Quoted(project));
  EXPECT_EQ(overProject.status, 2);
  EXPECT_EQ(overProject.err,
            "torrelux export: -o names the project itself; give another file; try 'torrelux export --help'\n");
  EXPECT_EQ(ReadAll(project), before);
  const HostRun noFolder = Host("export " + Quoted(project) + " -o " + Quoted(File("no/such/menu.json")));
  EXPECT_EQ(noFolder.status, 1);
  EXPECT_EQ(noFolder.err, "torrelux export: " + File("no/such/menu.json") + ": No such file or directory\n");
}

TEST_F(ExportImport, EachCommandHasHelp) {
  for (const char* command : {"export", "import"}) {
    const HostRun run = Host(std::string(command) + " --help");
    EXPECT_EQ(run.status, 0);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the output starts with this text.
    EXPECT_EQ(run.out.rfind(std::string("Usage: torrelux ") + command + " PROJECT", 0), 0u) << run.out;
  }
}

// The whole way a user works: new, set-link, import, publish; the project then loads and saves
// back to the very same bytes.
TEST_F(ExportImport, AWorkedProjectRoundTripsThroughSaveAndLoad) {
  const std::string project = File("menu.trlx");
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  ASSERT_EQ(Host("set-link " + Quoted(project) + " 2 https://example.com/about").status, 0);
  // The file has no "items", so the link set above must survive the import; the check of
  // index.html relies on that.
  Write("change.json", "{\"font\": \"Verdana\", \"breakpoints\": {\"768\": \"10\"}, \"inlineSVG\": true}\n");
  ASSERT_EQ(Host("import " + Quoted(project) + " " + Quoted(File("change.json"))).status, 0);
  const HostRun published = Host("publish " + Quoted(project) + " --out " + Quoted(File("site")));
  ASSERT_EQ(published.status, 0) << published.err;
  EXPECT_NE(ReadAll(File("site/index.html")).find("https://example.com/about"), std::string::npos);

  const std::string before = ReadAll(project);
  Project loaded = ReadProject(project);
  auto object = m_module.CreateObject();
  LoadMenu(loaded.menus[0], *object, project);
  const CMenuSettings settings = ReadRecord(*object);
  EXPECT_EQ(settings.m_strFont, u"Verdana");
  EXPECT_EQ(settings.m_BreakpointData.at(u"768"), u"10");
  EXPECT_EQ(settings.m_bInlineSVG, 1);
  // Nothing was changed since LoadMenu, so storing and saving must give the bytes that the program
  // itself wrote.
  StoreMenu(*object, loaded.menus[0]);
  SaveProject(project, loaded);
  EXPECT_EQ(ReadAll(project), before);
}

// Import refuses what edit refuses, in edit's words after the setting's name, with the line,
// and changes nothing; the names that edit takes are taken, and so are the numbers that files
// written before hold.
TEST_F(ExportImport, ImportRefusesWhatEditRefusesInTheSameWords) {
  const std::string project = File("menu.trlx");
  ASSERT_EQ(Host("new " + Quoted(project)).status, 0);
  const std::string before = ReadAll(project);
  const struct Case {
    const char* key;
    const char* json;  // the value as the menu file gives it
    const char* edit;  // the same value as edit takes it
  } cases[] = {
      {"blockHeight", "-5", "--block-height -5"},
      {"blockHeight", "5000", "--block-height 5000"},
      {"fontSize", "0", "--size 0"},
      {"fontSize", "1000", "--size 1000"},
      {"iconOffset", "1000", "--icon-offset 1000"},
      {"angleIncrement", "720", "--angle 720"},
      {"angleIncrement", "-1", "--angle -1"},
      {"duration", "10000", "--duration 10000"},
      {"perspective", "100000", "--perspective 100000"},
      {"perspective", "\"-1\"", "--perspective -1"},
      {"perspective", "\"0 } body { color: red\"", "--perspective '0 } body { color: red'"},
      {"fontStyle", "4", "--style 4"},
      {"fontStyle", "\"heavy\"", "--style heavy"},
      {"alignment", "3", "--align 3"},
      {"alignment", "\"middle\"", "--align middle"},
      {"easing", "13", "--easing 13"},
      {"easing", "\"bounce\"", "--easing bounce"},
      {"font", "\"\"", "--font ''"},
      {"iconFont", "\"Fontawsome\"", "--icon-font Fontawsome"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    // The text up to the first blank: `--size 0` gives `--size`. Its length is needed to cut
    // edit's message below.
    const std::string option = std::string(c.edit).substr(0, std::string(c.edit).find(' '));
    const HostRun edited = Host("edit " + Quoted(project) + " " + c.edit);
    ASSERT_EQ(edited.status, 2);
    // Cuts out the reason between "torrelux edit: --size" and the help hint. The second argument
    // of substr is a length, so the prefix is subtracted from the hint's position. The blank in
    // front stays, because import's message puts the reason straight after the quoted key.
    const std::string words =
        edited.err.substr(("torrelux edit: " + option).size(),
                          edited.err.find("; try 'torrelux edit") - ("torrelux edit: " + option).size());
    Write("bad.json", std::string("{\n  \"") + c.key + "\": " + c.json + "\n}\n");
    const HostRun imported = Host("import " + Quoted(project) + " " + Quoted(File("bad.json")));
    // The same fault gives 2 from edit, where the command line is wrong, and 1 from import, where
    // the command ran and the file is wrong.
    EXPECT_EQ(imported.status, 1);
    EXPECT_EQ(imported.err, "torrelux import: " + File("bad.json") + ":2: \"" + c.key + "\"" + words + "\n");
    EXPECT_EQ(ReadAll(project), before);
  }
  // An icon the font lacks, in an item of the file, on the line of its "icon".
  const HostRun edited = Host("edit " + Quoted(project) + " --item 1 --icon hom");
  ASSERT_EQ(edited.status, 2);
  const std::string words =
      edited.err.substr(std::string("torrelux edit: --icon").size(),
                        edited.err.find("; try 'torrelux edit") - std::string("torrelux edit: --icon").size());
  Write("icon.json", "{\"items\": [\n  {\"text\": \"Home\",\n   \"icon\": \"hom\"}]}\n");
  const HostRun imported = Host("import " + Quoted(project) + " " + Quoted(File("icon.json")));
  EXPECT_EQ(imported.err, "torrelux import: " + File("icon.json") + ":3: \"icon\"" + words + "\n");
  // A switch of font that the kept items' icons do not survive.
  Write("font.json", "{\"iconFont\": \"Material Icons\"}\n");
  // The file names no items, so the project keeps its own, and their icons are looked up in the
  // new font. The message counts all 5 but lists the first three.
  EXPECT_NE(
      Host("import " + Quoted(project) + " " + Quoted(File("font.json")))
          .err.find(
              ":1: \"iconFont\" 'Material Icons' lacks the icons of 5 items: 2: user, 3: gears, 4: picture-o, ..."),
      std::string::npos);
  EXPECT_EQ(ReadAll(project), before);

  // Names and numbers are both taken, but export writes one form: alignment 2 comes out as "right"
  // and the number 900 as the text "900".
  Write("names.json", "{\"fontStyle\": \"bold\", \"alignment\": 2, \"easing\": \"ease-in\", \"perspective\": 900}\n");
  ASSERT_EQ(Host("import " + Quoted(project) + " " + Quoted(File("names.json"))).status, 0);
  const std::string json = Host("export " + Quoted(project)).out;
  for (const char* expected :
       {"\"fontStyle\": \"bold\"", "\"alignment\": \"right\"", "\"easing\": \"ease-in\"", "\"perspective\": \"900\""})
    EXPECT_NE(json.find(expected), std::string::npos) << expected;
}
