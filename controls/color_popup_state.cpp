/*
 * Keeps the highlighted cell and current colour of an open popup and decides how the choice ends.
 * Pointer and arrow keys go through ChangeHot; Accept and Cancel report a result through m_events,
 * and End then closes the popup. Pointer moves, keys and button releases are ignored once it has
 * ended or while the colour dialog is open.
 */
#include "controls/color_popup_state.h"

#include "controls/color_popup_layout.h"
#include "controls/color_table.h"

namespace {

constexpr int kColumns = CColorPopupLayout::kColumns;
constexpr int kLastCell = CColorPopupLayout::kColorCount - 1;

}  // namespace

// A starting colour that is not found in the table marks the custom box as chosen.
CColorPopupState::CColorPopupState(COLORREF start, IColorPopupEvents& events)
    : m_events(events), m_clrStart(start), m_clrCurrent(start), m_nChosen(FindTableColor(start).value_or(kCustomBox)) {}

// Left and Right walk the cells in reading order, with the custom box joining the last cell to the
// first: Left from 14 gives 13, Right from 139 the box. Up and Down move by 14 and reach the box
// past either end, as Down from 130 would give 144.
int CColorPopupState::ArrowTarget(int hot, ColorPopupKey key) {
  if (hot == kNoCell) return kCustomBox;
  const bool custom = hot == kCustomBox;
  const int row = hot / kColumns;
  const int column = hot % kColumns;
  int target = kCustomBox;
  switch (key) {
    case ColorPopupKey::Left:
      if (custom) return kLastCell;
      if (column >= 1) return hot - 1;
      return row >= 1 ? (row - 1) * kColumns + kColumns - 1 : kCustomBox;
    case ColorPopupKey::Up:
      if (custom) return kLastCell;
      return row > 0 ? hot - kColumns : kCustomBox;
    case ColorPopupKey::Right:
      if (custom) return 0;
      target = column < kColumns - 1 ? hot + 1 : (row + 1) * kColumns;
      break;
    case ColorPopupKey::Down:
      if (custom) return 0;
      target = hot + kColumns;
      break;
    default:
      return hot;
  }
  return target <= kLastCell ? target : kCustomBox;
}

void CColorPopupState::PointerAt(std::optional<int> cell) {
  // Skipping the hot cell keeps small moves within it from reporting its colour again.
  if (m_bEnded || m_bDialogOpen || !cell || *cell == m_nHot) return;
  ChangeHot(*cell);
}

bool CColorPopupState::KeyDown(ColorPopupKey key) {
  if (m_bEnded || m_bDialogOpen) return false;
  switch (key) {
    case ColorPopupKey::Enter:
    case ColorPopupKey::Space:
      Accept();
      return true;
    case ColorPopupKey::Escape:
      Cancel();
      return true;
    default:
      // Moving to the cell that is hot already reports its colour again.
      ChangeHot(ArrowTarget(m_nHot, key));
      return true;
  }
}

void CColorPopupState::ButtonUp(bool insideWindow) {
  if (m_bEnded || m_bDialogOpen) return;
  if (insideWindow)
    Accept();
  else
    Cancel();
}

void CColorPopupState::ChangeHot(int index) {
  if (m_nHot != kNoCell) {
    const int previous = m_nHot;
    // Cleared before the redraw is requested, so that the old cell no longer counts as hot when it
    // is painted.
    m_nHot = kNoCell;
    m_events.RedrawCell(previous);
  }
  m_nHot = index;
  m_events.RedrawCell(index);
  // The custom box has no colour of its own: it reports the starting colour and leaves
  // m_clrCurrent alone.
  COLORREF color = m_clrStart;
  if (index != kCustomBox) {
    color = ColorTable()[index].color;
    m_clrCurrent = color;
  }
  m_events.ColorChanged(color);
}

void CColorPopupState::Accept() {
  bool cancelled = false;
  if (m_nHot == kCustomBox) {
    // The dialog handles events while ChooseColor waits, so the flag must be set before the call
    // to hold off input.
    m_bDialogOpen = true;
    const std::optional<COLORREF> chosen = m_events.ChooseColor(m_clrStart);
    m_bDialogOpen = false;
    if (chosen)
      m_clrCurrent = *chosen;
    else
      cancelled = true;
  }
  // Had the popup been cancelled while the dialog was open, this is its second result.
  if (cancelled) {
    m_clrCurrent = m_clrStart;
    m_events.ColorCancelled(m_clrStart);
  } else {
    // With no cell ever highlighted, this is still the starting colour.
    m_events.ColorAccepted(m_clrCurrent);
  }
  End();
}

void CColorPopupState::Cancel() {
  m_clrCurrent = m_clrStart;
  m_events.ColorCancelled(m_clrStart);
  // While the colour dialog is open the popup stays; the dialog's end finishes it.
  if (!m_bDialogOpen) End();
}

void CColorPopupState::End() {
  // Set before Close, because the window is destroyed later and may still receive input until
  // then.
  m_bEnded = true;
  m_events.Close();
}
