// The live page's view on the toolkit's web view with the WebKitGTK back end, built as the
// module torrelux-live-view.so that the window loads when the pane first shows.
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "window/live_view.h"

namespace {

// The address without its "#fragment".
std::string WithoutFragment(const std::string& url) { return url.substr(0, url.find('#')); }

class CWebKitLiveView : public ILiveView {
 public:
  explicit CWebKitLiveView(wxWebView* view) : m_view(view) {
    m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, &CWebKitLiveView::OnNavigating, this);
    m_view->Bind(wxEVT_WEBVIEW_NEWWINDOW, &CWebKitLiveView::OnNewWindow, this);
    m_view->Bind(wxEVT_WEBVIEW_LOADED, &CWebKitLiveView::OnLoaded, this);
  }
  ~CWebKitLiveView() override {
    m_view->Unbind(wxEVT_WEBVIEW_NAVIGATING, &CWebKitLiveView::OnNavigating, this);
    m_view->Unbind(wxEVT_WEBVIEW_NEWWINDOW, &CWebKitLiveView::OnNewWindow, this);
    m_view->Unbind(wxEVT_WEBVIEW_LOADED, &CWebKitLiveView::OnLoaded, this);
  }

  wxWindow* Window() override { return m_view; }

  void Load(const std::string& url) override {
    m_loading = url;
    m_view->LoadURL(wxString::FromUTF8(url));
  }

  std::string CurrentURL() const override { return m_view->GetCurrentURL().utf8_string(); }

  bool RunScript(const std::string& script, std::string& result) override {
    wxString text;
    if (!m_view->RunScript(wxString::FromUTF8(script), &text)) return false;
    result = text.utf8_string();
    return true;
  }

 private:
  // The pages Load asks for, and a move within the page shown, go ahead; every other address
  // is a link that would take the view away from the menu.
  void OnNavigating(wxWebViewEvent& event) {
    const std::string url = event.GetURL().utf8_string();
    if (url == m_loading || WithoutFragment(url) == WithoutFragment(m_loading) || url == "about:blank") return;
    event.Veto();
    if (onLink) onLink(url, wxGetKeyState(WXK_CONTROL));
  }

  void OnNewWindow(wxWebViewEvent& event) {
    if (onLink) onLink(event.GetURL().utf8_string(), wxGetKeyState(WXK_CONTROL));
  }

  void OnLoaded(wxWebViewEvent& event) {
    if (WithoutFragment(event.GetURL().utf8_string()) == WithoutFragment(m_loading) && onLoaded) onLoaded();
  }

  wxWebView* m_view;
  std::string m_loading;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) ILiveView* torrelux_create_live_view(wxWindow* parent,
                                                                                        std::string* reason) {
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendWebKit)) {
    if (reason) *reason = "the WebKitGTK web view is not available";
    return nullptr;
  }
  wxWebView* view = wxWebView::New(parent, wxID_ANY, "about:blank", wxDefaultPosition, wxDefaultSize,
                                   wxWebViewBackendWebKit);
  if (!view) {
    if (reason) *reason = "the WebKitGTK web view could not be made";
    return nullptr;
  }
  view->EnableContextMenu(false);
  return new CWebKitLiveView(view);
}
