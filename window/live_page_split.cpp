/*
 * Holds a canvas alone or split with a live pane, taking the splitter's own split state as the
 * record of which. SetCanvas comes before ShowLive, which needs the canvas for the left side.
 * ShowMenu then feeds the pane from the current document.
 */
#include "window/live_page_split.h"

#include "torrelux/text.h"
#include "window/live_page_pane.h"
#include "window/live_view_loader.h"

namespace {

constexpr char16_t kSection[] = u"Editor Window";
constexpr char16_t kEntry[] = u"LivePage";

}  // namespace

CLivePageSplit::CLivePageSplit(wxWindow* parent, const CEditorDocument& document, torrelux::CSettingsStore* store)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_LIVE_UPDATE | wxSP_3D),
      m_document(document),
      m_store(store) {
  SetMinimumPaneSize(FromDIP(120));
  SetSashGravity(0.5);
}

void CLivePageSplit::SetCanvas(wxWindow* canvas) {
  m_canvas = canvas;
  Initialize(canvas);
  if (torrelux::GetProfileString(m_store, kSection, kEntry) == u"1") ShowLive(true);
}

void CLivePageSplit::ShowLive(bool show) {
  if (show == IsSplit()) return;
  if (show) {
    if (!m_pane) {
      m_pane = new CLivePagePane(this, m_document.Module(), LiveViewModulePath());
      m_pane->onStatus = [this](const std::string& text) {
        if (onStatus) onStatus(text);
      };
    }
    m_pane->Show();
    SplitVertically(m_canvas, m_pane);
    // Must follow the split, as ShowMenu returns early while unsplit; this replays the choice kept
    // while the pane was hidden.
    ShowMenu(m_menu);
  } else {
    // Unsplit hides the pane without destroying it, so the next show reuses it.
    Unsplit(m_pane);
  }
  torrelux::WriteProfileString(m_store, kSection, kEntry, show ? u"1" : u"0");
}

void CLivePageSplit::ShowMenu(std::optional<size_t> index) {
  m_menu = index;
  if (!IsSplit()) return;
  // The kept index can outlast its menu: with 3 menus left, index 3 gets the message.
  if (!index || *index >= m_document.MenuCount()) {
    m_pane->ShowNothing("Select a menu to see its page.");
    return;
  }
  PublishRequest request = m_document.PublishRequestOf(m_document.Snapshot());
  // At a breakpoint the page shows the menu as it is there, as `torrelux publish --breakpoint`.
  if (m_document.Breakpoint() != -1) request.breakpoint = m_document.Breakpoint();
  m_pane->ShowMenu(m_document.Menu(*index), std::move(request));
}
