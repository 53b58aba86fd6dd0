// The editor window as a user drives it: accelerators typed with the input simulator, the
// module's property sheet worked while it runs modally, the choosers answered through the
// toolkit's dialog test hook, and the page read back from screenshots.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/numdlg.h>
#include <wx/propdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "framework/file_settings_store.h"
#include "hosting/menu_record.h"
#include "tests/gui/support/gui_test.h"
#include "tests/gui/test_frame.h"
#include "tests/host/host_run.h"
#include "tests/support/site_files.h"
#include "tests/support/temp_folder.h"
#include "window/editor_frame.h"
#include "window/page_canvas.h"
#include "window/page_picture.h"

namespace fs = std::filesystem;

namespace {

using gui_test::FindControl;

void Click(wxWindow* window) {
  wxUIActionSimulator simulator;
  simulator.MouseMove(gui_test::ScreenCentre(window));
  gui_test::Pump(30);
  simulator.MouseClick();
  gui_test::Pump(100);
}

// Types the accelerator `key` with `modifiers` into the focused window.
void Press(int key, int modifiers = wxMOD_NONE) {
  wxUIActionSimulator simulator;
  simulator.Char(key, modifiers);
  gui_test::Pump(100);
}

// Runs `work` on the property sheet once it shows, from inside its modal loop; a sheet that
// `work` leaves open is cancelled after a while.
class SheetWorker {
 public:
  explicit SheetWorker(std::function<void(wxPropertySheetDialog*)> work) : m_work(std::move(work)) {
    m_poll.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(window); sheet && sheet->IsShownOnScreen()) {
          m_poll.Stop();
          m_fallback.StartOnce(60000);
          gui_test::ShowAndFocus(sheet);
          m_work(sheet);
          done = true;
          return;
        }
    });
    m_fallback.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    });
    m_poll.Start(100);
  }
  bool done = false;

 private:
  std::function<void(wxPropertySheetDialog*)> m_work;
  wxTimer m_poll;
  wxTimer m_fallback;
};

// The page point (x, y) in a screenshot of the canvas, as 0xRRGGBB.
uint32_t PagePixel(const wxImage& shot, const CPageCanvas* canvas, double x, double y) {
  const wxPoint origin = canvas->CalcScrolledPosition(wxPoint(0, 0));
  const int px = origin.x + static_cast<int>((x + kPageMargin) * canvas->Scale());
  const int py = origin.y + static_cast<int>((y + kPageMargin) * canvas->Scale());
  return (uint32_t(shot.GetRed(px, py)) << 16) | (uint32_t(shot.GetGreen(px, py)) << 8) | shot.GetBlue(px, py);
}

uint32_t Rgb(COLORREF colour) { return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF); }

// Saves the whole of the top-level `window`, its menu bar and toolbar included (which a window
// DC of its client area leaves out), as gui_test::SaveScreenshot names its pictures.
void SaveWholeWindow(wxWindow* window, const std::string& what) {
  const char* folder = std::getenv("TORRELUX_GUI_ARTIFACTS");
  if (!folder) return;
  window->Refresh();
  window->Update();
  gui_test::Pump(200);
  GdkWindow* gdkWindow = gtk_widget_get_window(window->GetHandle());
  const int width = gdk_window_get_width(gdkWindow), height = gdk_window_get_height(gdkWindow);
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(gdkWindow, 0, 0, width, height);
  ASSERT_NE(picture, nullptr);
  fs::create_directories(folder);
  const char* variant = std::getenv("TORRELUX_GUI_VARIANT");
  const std::string path = std::string(folder) + "/" + std::getenv("TORRELUX_GUI_NAME") + "_" + what + "_" +
                           (variant ? variant : std::to_string(gui_test::Dpi()) + "dpi") + ".png";
  EXPECT_TRUE(gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr)) << path;
  g_object_unref(picture);
}

std::string AccessibleName(wxWindow* window) {
  const char* name = atk_object_get_name(gtk_widget_get_accessible(window->GetConnectWidget()));
  return name ? name : "";
}

// A message box, answered with `id`; its text, the extended text on a line of its own, goes to
// `message`.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog> {
 public:
  explicit ExpectMessage(std::string& message, int id = wxID_OK) : m_message(message), m_id(id) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    m_message = dialog->GetMessage().utf8_string();
    if (!dialog->GetExtendedMessage().empty()) m_message += "\n" + dialog->GetExtendedMessage().utf8_string();
    return m_id;
  }

 private:
  std::string& m_message;
  int m_id;
};

class EditorWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("TORRELUX_DATA_DIR", TORRELUX_BINARY_DIR "/share/torrelux", 1); }

  // A window on `path` (a new project when empty), shown and focused.
  TestFrame* Open(const std::string& path = {}) {
    auto* frame = new TestFrame(m_module, &m_store, path);
    EXPECT_TRUE(gui_test::ShowAndFocus(frame));
    frame->Canvas()->SetFocus();
    gui_test::Pump(100);
    return frame;
  }
  static bool IsOpen(wxWindow* frame) {
    return std::find(wxTopLevelWindows.begin(), wxTopLevelWindows.end(), frame) != wxTopLevelWindows.end() &&
           !wxTheApp->IsScheduledForDestruction(frame);
  }
  std::string File(const char* name) const { return (m_temp.Path() / name).string(); }

  TempFolder m_temp;
  torrelux::CFileSettingsStore m_store{(m_temp.Path() / "config/torrelux.conf").string(), u"Torrelux", u"torrelux"};
  torrelux::CScopedSettingsStore m_installed{&m_store};
  ExtensionModule m_module{TORRELUX_MODULE_PATH};
};

}  // namespace

TEST_F(EditorWindow, CreateEditUndoSaveReopenAndPublish) {
  TestFrame* frame = Open();
  CEditorDocument& document = frame->Document();
  CPageCanvas* canvas = frame->Canvas();
  EXPECT_EQ(frame->GetTitle(), "Untitled - Torrelux");
  EXPECT_EQ(AccessibleName(canvas), "Menu 1: 7 items, 200 pixels wide");
  EXPECT_TRUE(canvas->HasFocus());

  Press('N', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_TRUE(gui_test::WaitFor([&] { return document.MenuCount() == 2; })) << "Add Torrelux";
  EXPECT_EQ(canvas->Selection(), std::optional<size_t>(1));
  EXPECT_EQ(frame->GetTitle(), "*Untitled - Torrelux");
  EXPECT_EQ(AccessibleName(canvas), "Menu 2: 7 items, 200 pixels wide");
  const CMenuSettings defaults = ReadRecord(document.Object(1));

  // Properties: the first item moves down, the blocks become 30 pixels high.
  SheetWorker worker([](wxPropertySheetDialog* sheet) {
    auto* tree = FindControl<wxDataViewTreeCtrl>(sheet);
    const wxDataViewItem first = tree->GetNthChild(tree->GetNthChild(wxDataViewItem(), 0), 0);
    tree->Select(first);
    wxDataViewEvent selected(wxEVT_DATAVIEW_SELECTION_CHANGED, tree, first);
    tree->HandleWindowEvent(selected);
    Click(FindControl<wxButton>(sheet, [](wxButton* b) { return b->GetLabelText() == "Move Down"; }));
    gui_test::SaveScreenshot(sheet, "sheet_general");
    sheet->GetBookCtrl()->SetSelection(1);
    gui_test::Pump(100);
    gui_test::SaveScreenshot(sheet, "sheet_style");
    FindControl<wxTextCtrl>(sheet, [](wxTextCtrl* box) { return box->GetValue() == "50"; })->ChangeValue("30");
    Click(FindControl<wxButton>(sheet, [](wxButton* b) { return b->GetLabelText() == "OK"; }));
  });
  Press(WXK_RETURN, wxMOD_ALT);
  ASSERT_TRUE(gui_test::WaitFor([&] { return worker.done && document.History().UndoName() == "Properties"; }, 20000));
  const CMenuSettings edited = ReadRecord(document.Object(1));
  EXPECT_EQ(edited.m_nBlockHeight, 30);
  EXPECT_EQ(edited.m_MenuItems[1].m_strText, defaults.m_MenuItems[0].m_strText);
  EXPECT_EQ(document.Menu(1).rect.bottom, 7 * 30);

  // The page follows: 30-pixel bands in the new order beside the untouched first menu.
  auto shot = [&](const char* what) {
    const std::string path = gui_test::SaveScreenshot(canvas, what);
    EXPECT_FALSE(path.empty());
    return wxImage(wxString::FromUTF8(path));
  };
  wxImage page = shot("edited");
  ASSERT_TRUE(page.IsOk());
  const COLORREF first = defaults.m_MenuItems[0].m_clrBlock, second = defaults.m_MenuItems[1].m_clrBlock;
  EXPECT_EQ(PagePixel(page, canvas, 224 + 195, 15), Rgb(second));
  EXPECT_EQ(PagePixel(page, canvas, 224 + 195, 45), Rgb(first));
  EXPECT_EQ(PagePixel(page, canvas, 224 + 195, 7 * 30 + 5), 0xFFFFFFu) << "below the shorter menu";
  EXPECT_EQ(PagePixel(page, canvas, 195, 45), Rgb(first)) << "the other menu keeps its 50-pixel bands";

  Press('Z', wxMOD_CONTROL);
  ASSERT_TRUE(gui_test::WaitFor([&] { return ReadRecord(document.Object(1)).m_nBlockHeight == 50; }));
  page = shot("undone");
  EXPECT_EQ(PagePixel(page, canvas, 224 + 195, 45), Rgb(first));
  EXPECT_EQ(PagePixel(page, canvas, 224 + 195, 55), Rgb(second));
  Press('Z', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_TRUE(gui_test::WaitFor([&] { return ReadRecord(document.Object(1)).m_nBlockHeight == 30; }));

  // Save names the file, the title loses its mark; Quit closes without asking.
  const std::string path = File("menu.trlx");
  frame->answers[CEditorFrame::EChooser::kSaveProject] = path;
  Press('S', wxMOD_CONTROL);
  ASSERT_TRUE(gui_test::WaitFor([&] { return frame->GetTitle() == "menu.trlx - Torrelux"; })) << frame->GetTitle();
  const Project saved = ReadProject(path);
  EXPECT_EQ(saved, document.Snapshot());
  SaveWholeWindow(frame, "window");
  Press('Q', wxMOD_CONTROL);
  ASSERT_TRUE(gui_test::WaitFor([&] { return !IsOpen(frame); }));

  // Reopened, the project is as saved and recent; Publish writes what the command writes.
  frame = Open(path);
  EXPECT_EQ(frame->Document().Snapshot(), saved);
  EXPECT_EQ(CRecentProjects(&m_store).Paths().front(), path);
  const fs::path site = m_temp.Path() / "site";
  fs::create_directory(site);
  frame->answers[CEditorFrame::EChooser::kPublishFolder] = site.string();
  frame->Canvas()->Select(1);
  Press('E', wxMOD_CONTROL);
  ASSERT_TRUE(gui_test::WaitFor([&] { return fs::exists(site / "index.html"); }));
  EXPECT_EQ(CWindowSettings(&m_store).Folder(EFolder::kPublish), site.string()) << "the folder is remembered";
  EXPECT_EQ(frame->asked, std::vector<std::string>{""});
  const HostRun run = Host("publish '" + path + "' --menu 2 --out '" + File("command") + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SiteFiles(site), SiteFiles(m_temp.Path() / "command"));
  frame->Destroy();
  gui_test::Pump(100);
}

TEST_F(EditorWindow, UnsavedChangesAreNeverLostSilently) {
  TestFrame* frame = Open();
  Press('N', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_TRUE(gui_test::WaitFor([&] { return frame->Document().MenuCount() == 2; }));
  // Quit asks; Cancel keeps the window and its changes.
  wxTEST_DIALOG(Press('Q', wxMOD_CONTROL),
                wxExpectModal<wxMessageDialog>(wxID_CANCEL).Describe("the unsaved-changes question"));
  EXPECT_TRUE(IsOpen(frame));
  EXPECT_EQ(frame->Document().MenuCount(), 2u);
  // New asks as well; Discard starts over.
  wxTEST_DIALOG(Press('N', wxMOD_CONTROL), wxExpectModal<wxMessageDialog>(wxID_NO).Describe("the question"));
  EXPECT_EQ(frame->Document().MenuCount(), 1u);
  EXPECT_EQ(frame->GetTitle(), "Untitled - Torrelux");

  // A project changed by another program since it was opened is not saved over unasked.
  const std::string path = File("shared.trlx");
  frame->Document().SaveAs(path);
  frame->Document().AddMenu();
  CEditorDocument other(m_module);
  other.Open(path);
  other.SetWidth(0, 300);
  other.Save();
  const std::string theirs = ReadAll(path);
  std::string message;
  wxTEST_DIALOG(Press('S', wxMOD_CONTROL), ExpectMessage(message, wxID_NO));
  EXPECT_EQ(message, "\"shared.trlx\" was changed by another program since it was opened.\n"
                     "Saving replaces that program's changes with this window's project.");
  EXPECT_EQ(ReadAll(path), theirs);
  EXPECT_TRUE(frame->Document().IsModified());

  // The disk fills while saving: a file size limit makes the write fail part way.
  frame->Document().SaveAs(path);
  frame->Document().AddMenu();
  const std::string saved = ReadAll(path);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  wxTEST_DIALOG(Press('S', wxMOD_CONTROL), ExpectMessage(message));
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(message, "The project could not be saved; the file on disk is as it was.\n" + path + ": File too large");
  EXPECT_EQ(ReadAll(path), saved);
  EXPECT_TRUE(frame->Document().IsModified());
  frame->Destroy();
  gui_test::Pump(100);
}

TEST_F(EditorWindow, ADamagedProjectGivesItsMessageAndTheWindowStaysUsable) {
  const std::string damaged = File("damaged.trlx");
  std::ofstream(damaged) << "TRLXPROJ\x02\0\0\0 and nothing a project holds";
  const std::string before = ReadAll(damaged);
  TestFrame* frame = nullptr;
  std::string message;
  wxTEST_DIALOG(frame = new TestFrame(m_module, &m_store, damaged), ExpectMessage(message));
  EXPECT_EQ(message, "The project could not be opened.\n" + damaged + ": damaged project (it ends too early)");
  ASSERT_TRUE(gui_test::ShowAndFocus(frame));
  EXPECT_EQ(frame->GetTitle(), "Untitled - Torrelux");
  EXPECT_EQ(frame->Document().MenuCount(), 1u);
  EXPECT_EQ(ReadAll(damaged), before);

  // F12 publishes into a folder of its own and hands the page to the desktop's opener.
  const fs::path opener = m_temp.Path() / "bin/xdg-open";
  fs::create_directories(opener.parent_path());
  std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> '" << File("opened") << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH");
  setenv("PATH", (opener.parent_path().string() + ":" + oldPath).c_str(), 1);
  frame->Canvas()->SetFocus();
  Press(WXK_F12);
  EXPECT_TRUE(gui_test::WaitFor([&] { return fs::exists(File("opened")); }));
  const fs::path page = frame->PreviewFolder() / "site/index.html";
  EXPECT_EQ(ReadAll(File("opened")), page.string() + "\n");
  // Help > Contents opens the module's help document, the one its property sheet's Help opens.
  std::string help = TORRELUX_MODULE_PATH;
  help.replace(help.rfind(".cvx64"), 6, ".pdf");
  Press(WXK_F1);
  EXPECT_TRUE(gui_test::WaitFor([&] { return ReadAll(File("opened")) == page.string() + "\n" + help + "\n"; }))
      << ReadAll(File("opened"));
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(fs::is_regular_file(page));
  // A site folder that cannot be made: the message names it, and nothing is published.
  frame->answers[CEditorFrame::EChooser::kPublishFolder] = damaged + "/site";
  wxTEST_DIALOG(Press('E', wxMOD_CONTROL), ExpectMessage(message));
  EXPECT_EQ(message.rfind("Nothing was published.\n", 0), 0u) << message;
  EXPECT_NE(message.find(damaged), std::string::npos) << message;
  const fs::path preview = frame->PreviewFolder();
  frame->Destroy();
  gui_test::Pump(100);
  EXPECT_FALSE(fs::exists(preview)) << "the preview's folder goes with the window";
}

TEST_F(EditorWindow, ASiteFolderKeptWithTheProjectGetsTheMenuOnEveryPage) {
  // The example site with enough pages beside it for the progress bar.
  const fs::path site = m_temp.Path() / "site";
  fs::copy(fs::path(TORRELUX_SOURCE_DIR) / "examples/site", site, fs::copy_options::recursive);
  fs::create_directories(site / "many");
  for (int i = 0; i < 60; ++i)
    std::ofstream(site / "many" / ("p" + std::to_string(i) + ".html"))
        << "<html><head><title>" << i << "</title></head><body><div data-torrelux=\"1\"></div></body></html>";
  const fs::path command = m_temp.Path() / "command";
  fs::copy(site, command, fs::copy_options::recursive);

  TestFrame* frame = Open();
  CEditorDocument& document = frame->Document();
  frame->answers[CEditorFrame::EChooser::kSiteFolder] = site.string();
  Press('F', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_TRUE(gui_test::WaitFor([&] { return document.SiteFolder() == site.string(); }));
  EXPECT_EQ(document.History().UndoName(), "Site Folder");
  const std::string path = File("site.trlx");
  frame->answers[CEditorFrame::EChooser::kSaveProject] = path;
  Press('S', wxMOD_CONTROL);
  ASSERT_TRUE(gui_test::WaitFor([&] { return !document.IsModified(); }));
  EXPECT_EQ(ReadProject(path).siteFolder, site.string()) << "kept with the project";

  std::string message;
  wxTEST_DIALOG(Press('E', wxMOD_CONTROL | wxMOD_SHIFT), ExpectMessage(message));
  EXPECT_EQ(message, "The menus were published into " + site.string() +
                         ": 64 pages got the menu, 0 were unchanged, 0 were skipped, 0 have no placeholder.");
  const HostRun run = Host("publish '" + path + "' --into '" + command.string() + "' --quiet");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(SiteFiles(site), SiteFiles(command)) << "the same pages as the command's";

  // Reopened, the project still names the folder, and publishing again changes nothing.
  frame->Destroy();
  gui_test::Pump(100);
  frame = Open(path);
  EXPECT_EQ(frame->Document().SiteFolder(), site.string());
  wxTEST_DIALOG(Press('E', wxMOD_CONTROL | wxMOD_SHIFT), ExpectMessage(message));
  EXPECT_EQ(message, "The menus were published into " + site.string() +
                         ": 0 pages got the menu, 64 were unchanged, 0 were skipped, 0 have no placeholder.");
  frame->Destroy();
  gui_test::Pump(100);
}
