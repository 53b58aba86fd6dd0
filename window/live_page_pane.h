// The "Live page" pane: the selected menu's published page in a web view, republished into a
// private temporary site after every change and shown again where the reader had scrolled to.
// Links in the page do not take the view away: the status bar names their target and, with
// Ctrl held, the user's browser opens it. Where the web view cannot be loaded the pane says so
// in one line.
#pragma once

#include <wx/panel.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hosting/module_loader.h"
#include "hosting/project.h"
#include "hosting/publish_menu.h"
#include "window/live_page_publisher.h"
#include "window/live_view.h"

class wxStaticText;

class CLivePagePane : public wxPanel {
 public:
  // Loads the view from `viewModule` (LiveViewModulePath() in the window); publishes with
  // `module`.
  CLivePagePane(wxWindow* parent, const ExtensionModule& module, const std::filesystem::path& viewModule);
  ~CLivePagePane() override;

  // Publishes `menu` as `request` says (its folder is the pane's own) and shows it once
  // published; a newer call supersedes one still being published.
  void ShowMenu(const ProjectMenu& menu, PublishRequest request);
  // Shows `why` in place of a page (no menu to show).
  void ShowNothing(const std::string& why);

  // Stops for good, before the window closes: no script runs in the view from now on. The
  // toolkit waits for a script's answer in a loop that lets every event in, the window's
  // deletion among them, and that wait returns into the pane.
  void Close();
  // Whether the pane waits for a script's answer now; the window is not deleted meanwhile.
  bool WaitingForScript() const { return m_inScript; }

  // Text for the window's status bar: a link's target, a publishing problem.
  std::function<void(const std::string&)> onStatus;

  // The view, null when it could not be loaded; the page file of the newest change, once it is
  // shown; the one-line message shown in place of the view, empty when the view shows.
  ILiveView* View() const { return m_view.get(); }
  const std::filesystem::path& ShownPage() const { return m_shownPage; }
  const std::string& Message() const { return m_messageText; }

 private:
  void SetMessage(const std::string& text);
  void OnPublished(const LivePageResult& result);
  // Notes where the page shown is scrolled to, for the next page to be shown there.
  void KeepScrollPosition();
  void OnLoaded();
  void OnLink(const std::string& url, bool control);
  void Status(const std::string& text);

  std::unique_ptr<ILiveView> m_view;
  std::unique_ptr<CLivePagePublisher> m_publisher;
  wxStaticText* m_message = nullptr;
  std::string m_messageText;
  uint64_t m_submitted = 0;        // the generation of the newest request
  std::filesystem::path m_loading;  // the site of the page being loaded, and the page
  std::filesystem::path m_pendingPage;
  std::filesystem::path m_shownSite;
  std::filesystem::path m_shownPage;
  std::string m_scroll;            // "x,y" of the page shown before, restored after a reload
  bool m_readingScroll = false;
  bool m_inScript = false;
  bool m_closed = false;
  std::optional<LivePageResult> m_waiting;  // a result that came in while the scroll was read
};
