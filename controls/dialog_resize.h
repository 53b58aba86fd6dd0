// CDialogResize: a dialog whose frame the user may resize. A derived dialog lists in its resize
// map which controls move or stretch; InitResizing records where they are (after the dialog's
// sizers have placed them), adds a size grip in the bottom-right corner and keeps the dialog
// from becoming smaller than it is then; every size change repositions the listed controls
// from those records. The dialog's sizer no longer lays out once resizing is set up.
#pragma once

#include <wx/dialog.h>

#include "controls/resize_layout.h"

class CSizeGrip;

class CDialogResize : public wxDialog {
 public:
  // The id of the size grip, distinct from any id a dialog gives its own controls (and, as
  // every wx id, below 32767).
  static constexpr int kSizeGripId = 32766;

  CDialogResize() = default;
  CDialogResize(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

  // The dialog's resize map, ended by kResizeMapEnd. The base class's holds only the end.
  virtual const ResizeMapEntry* GetResizeMap() const;

  // Records the controls of the resize map (those missing from the dialog are skipped) with
  // their present rectangles and the present client size. `addGrip` adds the corner grip (moved
  // with the corner), `useMinTrackSize` makes the present window size the smallest allowed,
  // `forceStyle` style bits are added to the dialog's (wxRESIZE_BORDER makes it resizable).
  // Call it once the dialog's controls have their places, e.g. after Fit().
  void InitResizing(bool addGrip = true, bool useMinTrackSize = true, long forceStyle = wxRESIZE_BORDER | wxCLIP_CHILDREN);

  // Repositions the recorded controls for a client area of cx x cy, then repaints the dialog.
  void UpdateLayout(int cx, int cy);

  const CResizeLayout& ResizeLayout() const { return m_layout; }
  // The grip, or null when InitResizing added none.
  wxWindow* SizeGrip() const;

 private:
  void OnSize(wxSizeEvent& event);

  CResizeLayout m_layout;
  bool m_bGripPresent = false;
  bool m_bSizeBound = false;
};
