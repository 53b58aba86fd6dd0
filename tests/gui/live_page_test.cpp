// The editor window's "Live page" pane in a real WebKitGTK view: the published tower is read
// back through the view's script interface, followed through a change made in the property
// sheet, and compared byte for byte with what `torrelux publish` writes.
#include <gtest/gtest.h>
#include <wx/bookctrl.h>
#include <wx/propdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "framework/file_settings_store.h"
#include "hosting/menu_record.h"
#include "hosting/user_settings.h"
#include "tests/gui/support/gui_test.h"
#include "tests/gui/test_frame.h"
#include "tests/host/host_run.h"
#include "tests/support/site_files.h"
#include "tests/support/temp_folder.h"
#include "window/editor_frame.h"
#include "window/live_page_pane.h"
#include "window/live_page_split.h"
#include "window/page_canvas.h"

namespace fs = std::filesystem;

namespace {

using gui_test::FindControl;

// The result of `script` in the pane's page, or "(failed)".
std::string Script(CLivePagePane* pane, const std::string& script) {
  std::string result;
  return pane->View()->RunScript(script, result) ? result : "(failed)";
}

// Per block of the tower, "data-transform:degrees" of its computed turn about the vertical axis.
constexpr char kBlocks[] =
    "Array.from(document.querySelectorAll('#cv_1 > .block')).map(function (b) {"
    "  var t = getComputedStyle(b).transform;"
    "  var m = new DOMMatrix(t === 'none' ? undefined : t);"
    "  return b.getAttribute('data-transform') + ':' + Math.round(Math.atan2(m.m31, m.m11) * 180 / Math.PI);"
    "}).join(' ')";

// What kBlocks reads once the pointer rests on block `hovered` of seven turning `angle` degrees
// per block away from it.
std::string TowerAt(int hovered, int angle) {
  std::string blocks;
  for (int i = 0; i < 7; ++i) {
    const int distance = std::abs(i - hovered);
    blocks += (i ? " " : "") + std::to_string(distance) + ":" + std::to_string(distance * angle);
  }
  return blocks;
}

// Sets the angle increment on the Style page of the property sheet once it shows, from inside
// its modal loop, and presses OK; a sheet still open after a while is cancelled.
class AngleSetter {
 public:
  explicit AngleSetter(int angle) {
    m_poll.Bind(wxEVT_TIMER, [this, angle](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(window); sheet && sheet->IsShownOnScreen()) {
          m_poll.Stop();
          m_fallback.StartOnce(30000);
          sheet->GetBookCtrl()->SetSelection(1);
          SetAngle(sheet, angle);
          return;
        }
    });
    m_fallback.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    });
    m_poll.Start(100);
    m_fallback.StartOnce(60000);
  }

 private:
  static void SetAngle(wxPropertySheetDialog* sheet, int angle) {
    auto* label = FindControl<wxStaticText>(sheet, [](wxStaticText* t) { return t->GetLabelText() == "Angle increment:"; });
    ASSERT_NE(label, nullptr);
    const wxWindowList& siblings = label->GetParent()->GetChildren();
    auto next = siblings.Find(label)->GetNext();
    auto* box = next ? dynamic_cast<wxTextCtrl*>(next->GetData()) : nullptr;
    ASSERT_NE(box, nullptr) << "the angle's box follows its label";
    box->ChangeValue(std::to_string(angle));
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    wxWindow* button = sheet->FindWindow(wxID_OK);
    ASSERT_NE(button, nullptr);
    ok.SetEventObject(button);
    button->ProcessWindowEvent(ok);
  }

  wxTimer m_poll;
  wxTimer m_fallback;
};

class LivePage : public testing::Test {
 protected:
  void SetUp() override {
    m_project = (m_temp.Path() / "Tower.trlx").string();
    ASSERT_EQ(Host("new " + Quoted(m_project)).status, 0);
    ASSERT_EQ(Host("set-link " + Quoted(m_project) + " 2 https://example.com/about").status, 0);
    ASSERT_EQ(Host("edit " + Quoted(m_project) + " --add-child 2 Team --link ./team.html").status, 0);
    m_module = std::make_unique<ExtensionModule>(TORRELUX_MODULE_PATH);
    m_store = std::make_unique<torrelux::CFileSettingsStore>((m_temp.Path() / "settings.conf").string(),
                                                             kSettingsRegistryKey, kSettingsProfileName);
  }

  // What `torrelux publish` writes for the saved project.
  std::map<std::string, std::string> Published(const std::string& name) {
    const fs::path out = m_temp.Path() / name;
    const HostRun run = Host("publish " + Quoted(m_project) + " --out " + Quoted(out));
    EXPECT_EQ(run.status, 0) << run.err;
    return SiteFiles(out);
  }

  TempFolder m_temp;
  std::string m_project;
  std::unique_ptr<ExtensionModule> m_module;
  std::unique_ptr<torrelux::CFileSettingsStore> m_store;
};

TEST_F(LivePage, ShowsThePublishedTowerAndFollowsAPropertiesChange) {
  auto* frame = new CEditorFrame(*m_module, m_store.get(), m_project);
  ASSERT_TRUE(gui_test::ShowAndFocus(frame));
  CLivePageSplit* split = frame->LivePage();
  EXPECT_FALSE(split->IsLiveShown()) << "hidden until asked for";

  wxUIActionSimulator().Char(WXK_F11);
  ASSERT_TRUE(gui_test::WaitFor([&] { return split->IsLiveShown(); })) << "F11 shows the pane";
  CLivePagePane* pane = split->Pane();
  ASSERT_NE(pane->View(), nullptr) << pane->Message();
  ASSERT_TRUE(gui_test::WaitFor([&] { return !pane->ShownPage().empty(); }, 30000)) << pane->Message();
  const fs::path firstSite = pane->ShownPage().parent_path();

  // The page the view shows is the file the pane published, and that is what publish writes.
  EXPECT_EQ(Script(pane, "location.protocol + location.pathname"), "file:" + pane->ShownPage().string());
  EXPECT_EQ(SiteFiles(firstSite), Published("before"));
  EXPECT_EQ(Script(pane, "document.querySelectorAll('#cv_1 > .block').length"), "7");
  // The second block's child is its sub-menu, which the pointer entering the block opens.
  Script(pane, "document.getElementById('block-2').dispatchEvent(new MouseEvent('mouseenter'))");
  EXPECT_EQ(Script(pane,
                   "document.getElementById('cv_1-sub-2').hidden + ' ' + "
                   "document.querySelector('#block-2 .torrelux-submenu a').getAttribute('href')"),
            "false ./team.html");
  Script(pane, "jQuery('#cv_1 > .block').eq(3).trigger('mouseenter')");
  EXPECT_TRUE(gui_test::WaitFor([&] { return Script(pane, kBlocks) == TowerAt(3, 3); }, 5000)) << Script(pane, kBlocks);

  // A link does not take the view away: the status bar names it.
  Script(pane, "document.querySelectorAll('#cv_1 a')[1].click()");
  EXPECT_TRUE(gui_test::WaitFor([&] {
    return frame->GetStatusBar()->GetStatusText().StartsWith("Link to https://example.com/about");
  })) << frame->GetStatusBar()->GetStatusText();
  EXPECT_EQ(Script(pane, "location.protocol + location.pathname"), "file:" + pane->ShownPage().string());

  // Properties: 10 degrees per block. The page is published again and shown in its place,
  // scrolled as it was (the window is made low enough for the page to scroll).
  const wxSize size = frame->GetSize();
  frame->SetSize(wxSize(size.x, frame->FromDIP(300)));
  gui_test::Pump(200);
  Script(pane, "window.scrollTo(0, 40)");
  ASSERT_EQ(Script(pane, "window.scrollY"), "40");
  AngleSetter setter(10);
  frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wxID_PROPERTIES));
  ASSERT_TRUE(gui_test::WaitFor([&] { return frame->Document().History().UndoName() == "Properties"; }, 40000));
  EXPECT_EQ(ReadRecord(frame->Document().Object(0)).m_nAngleIncrement, 10);
  ASSERT_TRUE(gui_test::WaitFor([&] { return !pane->ShownPage().empty() && pane->ShownPage().parent_path() != firstSite; },
                                30000));
  EXPECT_FALSE(fs::exists(firstSite)) << "the page no longer shown is removed";
  EXPECT_EQ(Script(pane, "window.scrollY"), "40");
  Script(pane, "jQuery('#cv_1 > .block').eq(3).trigger('mouseenter')");
  EXPECT_TRUE(gui_test::WaitFor([&] { return Script(pane, kBlocks) == TowerAt(3, 10); }, 5000)) << Script(pane, kBlocks);
  frame->SetSize(size);
  gui_test::Pump(300);
  gui_test::SaveScreenshot(frame, "window_with_live_page");

  // Saved, the project publishes to the same bytes as the pane's page.
  frame->Document().Save();
  EXPECT_EQ(SiteFiles(pane->ShownPage().parent_path()), Published("after"));

  // Undo: the page turns 3 degrees per block again.
  const fs::path savedSite = pane->ShownPage().parent_path();
  frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wxID_UNDO));
  ASSERT_TRUE(gui_test::WaitFor([&] { return pane->ShownPage().parent_path() != savedSite; }, 30000));
  Script(pane, "jQuery('#cv_1 > .block').eq(3).trigger('mouseenter')");
  EXPECT_TRUE(gui_test::WaitFor([&] { return Script(pane, kBlocks) == TowerAt(3, 3); }, 5000)) << Script(pane, kBlocks);

  // Closing the window removes the private site; the next window shows the pane again.
  const fs::path root = pane->ShownPage().parent_path().parent_path();
  frame->Close(true);
  gui_test::Pump(200);
  EXPECT_FALSE(fs::exists(root));
  auto* again = new CEditorFrame(*m_module, m_store.get(), m_project);
  EXPECT_TRUE(again->LivePage()->IsLiveShown()) << "the store remembers the pane";
  again->Close(true);
  gui_test::Pump(200);
}

// The live page publishes on its worker while the window publishes on its own thread (Ctrl+E),
// both drawing the icons as inline SVG from one font engine; each site is what the command
// writes for the project at that moment.
// Closing the window at the end lets it be deleted while the live page waits for a script's
// answer; the window waits for that wait to end.
TEST_F(LivePage, PublishesBesideTheWindowWithInlineSvgIcons) {
  ASSERT_EQ(Host("edit " + Quoted(m_project) + " --inline-svg on").status, 0);
  auto* frame = new TestFrame(*m_module, m_store.get(), m_project);
  ASSERT_TRUE(gui_test::ShowAndFocus(frame));
  wxUIActionSimulator().Char(WXK_F11);
  CLivePageSplit* split = frame->LivePage();
  ASSERT_TRUE(gui_test::WaitFor([&] { return split->IsLiveShown(); }));
  CLivePagePane* pane = split->Pane();
  ASSERT_NE(pane->View(), nullptr) << pane->Message();
  ASSERT_TRUE(gui_test::WaitFor([&] { return !pane->ShownPage().empty(); }, 30000)) << pane->Message();

  frame->Document().SetWidth(0, 260);  // a step that Undo and Redo take back and forth
  const fs::path site = m_temp.Path() / "site";
  frame->answers[CEditorFrame::EChooser::kPublishFolder] = site.string();
  for (int round = 0; round < 6; ++round) {
    // Each step has the live page publish again; Ctrl+E publishes at once beside it.
    wxCommandEvent step(wxEVT_MENU, round % 2 ? wxID_REDO : wxID_UNDO);
    frame->GetEventHandler()->ProcessEvent(step);
    fs::remove_all(site);
    wxUIActionSimulator().Char('E', wxMOD_CONTROL);
    ASSERT_TRUE(gui_test::WaitFor([&] { return fs::exists(site / "index.html"); })) << "round " << round;
    frame->Document().Save();
    const std::map<std::string, std::string> published = Published("round" + std::to_string(round));
    ASSERT_NE(published.at("index.html").find("<svg"), std::string::npos) << "the icons are inline SVG";
    EXPECT_EQ(SiteFiles(site), published) << "round " << round;
  }
  // The live page settles on the last step's page, the same bytes again.
  const std::map<std::string, std::string> last = Published("last");
  ASSERT_TRUE(gui_test::WaitFor([&] { return !pane->ShownPage().empty() && SiteFiles(pane->ShownPage().parent_path()) == last; },
                                30000));
  frame->Close(true);
  gui_test::Pump(200);
}

TEST_F(LivePage, WithoutTheWebViewThePaneSaysSoInOneLine) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "live page");
  auto* pane = new CLivePagePane(frame, *m_module, m_temp.Path() / "no-such-view.so");
  EXPECT_EQ(pane->View(), nullptr);
  EXPECT_EQ(pane->Message().rfind("The live page needs WebKitGTK, which could not be loaded: ", 0), 0u) << pane->Message();
  EXPECT_EQ(pane->Message().find('\n'), std::string::npos);
  ProjectMenu menu;
  pane->ShowMenu(menu, PublishRequest{});
  pane->ShowNothing("Select a menu to see its page.");
  gui_test::Pump(100);
  frame->Destroy();
  gui_test::Pump(50);
}

}  // namespace
