/*
 * Shows a published menu page in a web view and replaces it whenever a newer publish arrives. A
 * request goes to the publisher's worker thread, whose result returns as a queued event; the page
 * is then loaded, and once loaded it is scrolled to where its predecessor stood. Generations
 * decide which result still counts. A site folder is discarded once its page is replaced or
 * rejected, and the one on display is kept until its successor has loaded.
 */
#include "window/live_page_pane.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <charconv>

#include "framework/program.h"
#include "window/live_view_loader.h"

namespace {

wxDEFINE_EVENT(EVT_LIVE_PAGE_PUBLISHED, wxThreadEvent);

std::string FileURL(const std::filesystem::path& file) {
  return wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(file.string()))).utf8_string();
}

// The addresses Ctrl+click hands to the user's browser: web and mail addresses and files.
bool IsOpenable(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "mailto:", "file://"})
    if (url.rfind(scheme, 0) == 0) return true;
  return false;
}

// Whether `text` is the "x,y" of two whole numbers, as the scroll script answers.
bool IsScrollPosition(const std::string& text) {
  // Only digits around a single comma pass, since the text is later pasted into a script: "0,340"
  // is accepted, while "12,", "1.5,0" and "1,2,3" are not.
  const size_t comma = text.find(',');
  if (comma == std::string::npos || comma == 0 || comma + 1 == text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (i != comma && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

}  // namespace

CLivePagePane::CLivePagePane(wxWindow* parent, const ExtensionModule& module, const std::filesystem::path& viewModule)
    : wxPanel(parent, wxID_ANY) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  std::string reason;
  m_view = MakeLiveView(viewModule, this, reason);
  if (m_view) {
    sizer->Add(m_view->Window(), wxSizerFlags(1).Expand());
    m_view->onLoaded = [this] { OnLoaded(); };
    m_view->onLink = [this](const std::string& url, bool control) { OnLink(url, control); };
    try {
      m_publisher = std::make_unique<CLivePagePublisher>(module, [this](const LivePageResult& result) {
        auto* event = new wxThreadEvent(EVT_LIVE_PAGE_PUBLISHED);
        event->SetPayload(result);
        // This runs on the worker thread, where the view must not be touched; the queue takes
        // ownership of the event and delivers it on the window's thread.
        wxQueueEvent(this, event);
      });
    } catch (const std::exception& e) {
      reason = e.what();
    }
  } else {
    reason = "The live page needs WebKitGTK, which could not be loaded: " + reason;
  }
  m_message = new wxStaticText(this, wxID_ANY, "");
  sizer->Add(m_message, wxSizerFlags().Expand().Border());
  SetSizer(sizer);
  // A publisher exists only if the view does, so the methods that test m_publisher first may use
  // m_view unchecked.
  if (!m_publisher) {
    if (m_view) m_view->Window()->Hide();
    SetMessage(m_view ? "The live page cannot be published: " + reason : reason);
  } else {
    SetMessage("");
  }
  Bind(EVT_LIVE_PAGE_PUBLISHED, [this](wxThreadEvent& event) { OnPublished(event.GetPayload<LivePageResult>()); });
}

// The publisher goes first: its worker is finished before the pane it tells goes away.
CLivePagePane::~CLivePagePane() { m_publisher.reset(); }

void CLivePagePane::ShowMenu(const ProjectMenu& menu, PublishRequest request) {
  if (!m_publisher) return;
  m_submitted = m_publisher->Submit(menu, std::move(request));
}

void CLivePagePane::ShowNothing(const std::string& why) {
  // Without a publisher the constructor's message stays, as it says why no page can appear.
  if (!m_publisher) return;
  // Zero replaces the awaited generation, so a publish still under way is discarded when it
  // arrives.
  m_submitted = 0;
  m_view->Load("about:blank");
  CLivePagePublisher::Discard(m_loading);
  CLivePagePublisher::Discard(m_shownSite);
  // With m_loading empty, OnLoaded ignores a load that finishes after this.
  m_loading.clear();
  m_shownSite.clear();
  m_shownPage.clear();
  SetMessage(why);
}

void CLivePagePane::SetMessage(const std::string& text) {
  m_messageText = text;
  m_message->SetLabel(wxString::FromUTF8(text));
  m_message->Show(!text.empty());
  Layout();
}

void CLivePagePane::Close() {
  // Results already queued can still arrive after the publisher is gone; this flag makes
  // OnPublished drop them.
  m_closed = true;
  m_publisher.reset();
}

void CLivePagePane::OnPublished(const LivePageResult& result) {
  if (m_closed || result.generation != m_submitted) {
    CLivePagePublisher::Discard(result.site);
    return;
  }
  if (result.page.empty()) {
    CLivePagePublisher::Discard(result.site);
    SetMessage("The live page could not be published: " + result.error);
    return;
  }
  // Reading the scroll position waits for the page's answer and lets events in meanwhile,
  // among them a newer result: that one is shown instead, once the answer is in.
  if (m_readingScroll) {
    m_waiting = result;
    return;
  }
  KeepScrollPosition();
  if (m_waiting) {
    const LivePageResult newer = std::move(*m_waiting);
    // Emptied before the call below, which reads the scroll position again and may need to park
    // another result here.
    m_waiting.reset();
    CLivePagePublisher::Discard(result.site);
    OnPublished(newer);
    return;
  }
  // A site still in m_loading never got as far as being shown, so nothing displays it.
  if (!m_loading.empty()) CLivePagePublisher::Discard(m_loading);
  m_loading = result.site;
  m_pendingPage = result.page;
  m_view->Load(FileURL(result.page));
}

void CLivePagePane::KeepScrollPosition() {
  if (m_shownPage.empty()) return;
  std::string scroll;
  m_readingScroll = true;
  m_inScript = true;
  const bool answered = m_view->RunScript("window.scrollX + ',' + window.scrollY", scroll);
  m_inScript = false;
  m_readingScroll = false;
  // Without a usable answer the previous position is kept.
  if (answered && IsScrollPosition(scroll)) m_scroll = scroll;
}

void CLivePagePane::OnLoaded() {
  if (m_closed || m_loading.empty()) return;
  if (!m_scroll.empty()) {
    std::string ignored;
    m_inScript = true;
    m_view->RunScript("window.scrollTo(" + m_scroll + ")", ignored);
    m_inScript = false;
  }
  if (m_shownSite != m_loading) CLivePagePublisher::Discard(m_shownSite);
  m_shownSite = m_loading;
  m_shownPage = m_pendingPage;
  m_loading.clear();
  SetMessage("");
}

void CLivePagePane::OnLink(const std::string& url, bool control) {
  if (!control) {
    Status("Link to " + url + " (Ctrl+click opens it in the browser)");
  } else if (IsOpenable(url) && torrelux::OpenWithDefaultApplication(url)) {
    Status("Opened " + url + " in the browser");
  } else {
    Status("The browser could not open " + url);
  }
}

void CLivePagePane::Status(const std::string& text) {
  if (onStatus) onStatus(text);
}
