#include "controls/dialog_resize.h"

#include <gtk/gtk.h>

#include "controls/size_grip.h"

namespace {

constexpr ResizeMapEntry kEmptyResizeMap[] = {kResizeMapEnd};

RECT ToRect(const wxRect& rect) { return RECT{rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1}; }

wxRect ToWxRect(const RECT& rect) { return wxRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

}  // namespace

CDialogResize::CDialogResize(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {}

const ResizeMapEntry* CDialogResize::GetResizeMap() const { return kEmptyResizeMap; }

void CDialogResize::InitResizing(bool addGrip, bool useMinTrackSize, long forceStyle) {
  const long style = GetWindowStyleFlag();
  if ((style & forceStyle) != forceStyle) {
    SetWindowStyleFlag(style | forceStyle);
    // GTK fixes whether a window is resizable when it is made; the style bit alone does not
    // change that afterwards.
    if ((forceStyle & wxRESIZE_BORDER) && GetHandle()) gtk_window_set_resizable(GTK_WINDOW(GetHandle()), TRUE);
  }

  const wxSize client = GetClientSize();
  m_layout.Reset(client.x, client.y);
  m_bGripPresent = false;

  if (addGrip && !FindWindow(kSizeGripId)) {
    auto* grip = new CSizeGrip(this, kSizeGripId);
    m_bGripPresent = true;
    m_layout.Record(kSizeGripId, RESIZE_MOVE_X | RESIZE_MOVE_Y | RESIZE_REPAINT, ToRect(grip->GetRect()));
  }
  if (useMinTrackSize) {
    const wxSize size = GetSize();
    m_layout.SetMinTrackSize(size.x, size.y);
    SetMinSize(size);
  }
  RecordResizeMap(m_layout, GetResizeMap(), [this](int32_t id) -> std::optional<RECT> {
    const wxWindow* control = FindWindow(id);
    return control ? std::optional<RECT>(ToRect(control->GetRect())) : std::nullopt;
  });

  // The records now place the controls: the sizer that placed them first must not place them
  // again on the next size change.
  SetAutoLayout(false);
  if (!m_bSizeBound) {
    Bind(wxEVT_SIZE, &CDialogResize::OnSize, this);
    m_bSizeBound = true;
  }
}

void CDialogResize::UpdateLayout(int cx, int cy) {
  const int dx = m_layout.DeltaX(cx);
  const int dy = m_layout.DeltaY(cy);
  for (const AfxResizeData& record : m_layout.Records()) {
    wxWindow* control = FindWindow(record.id);
    if (!control || !MovesOnResize(record.flags)) continue;
    const RECT rect = ResizedRect(record, ToRect(control->GetRect()), dx, dy);
    if (record.flags & RESIZE_REPAINT) control->Refresh(true);
    control->SetSize(ToWxRect(rect));
  }
  Refresh(true);
  Update();
}

wxWindow* CDialogResize::SizeGrip() const { return m_bGripPresent ? FindWindow(kSizeGripId) : nullptr; }

void CDialogResize::OnSize(wxSizeEvent&) {
  // Not skipped: the base class would lay the dialog out with its sizer again.
  if (IsIconized()) return;
  if (wxWindow* grip = SizeGrip()) grip->Show(!IsMaximized());
  const wxSize client = GetClientSize();
  UpdateLayout(client.x, client.y);
}
