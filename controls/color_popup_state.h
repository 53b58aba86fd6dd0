// What the colour popup does with the pointer and the keys, without a window: the hot cell, the
// chosen cell, the colour to report, and how the popup ends.
#pragma once

#include <optional>

#include "torrelux/types.h"

// What the popup tells its window and its picker.
class IColorPopupEvents {
 public:
  virtual ~IColorPopupEvents() = default;
  // Cell `index` (a colour index or the custom box, -2) must be drawn again.
  virtual void RedrawCell(int index) = 0;
  // The highlighted colour changed; the popup ended with a colour accepted, or cancelled (with
  // the colour the popup was opened with).
  virtual void ColorChanged(COLORREF color) = 0;
  virtual void ColorAccepted(COLORREF color) = 0;
  virtual void ColorCancelled(COLORREF color) = 0;
  // Shows the toolkit's colour dialog, preset to `start`: the colour chosen, or none when the
  // dialog was cancelled.
  virtual std::optional<COLORREF> ChooseColor(COLORREF start) = 0;
  // The popup has ended: its window releases the pointer and goes.
  virtual void Close() = 0;
};

enum class ColorPopupKey { Enter, Space, Escape, Left, Up, Right, Down };

class CColorPopupState {
 public:
  static constexpr int kNoCell = -1;
  static constexpr int kCustomBox = -2;

  // The chosen cell is the first table row of `start`, else the custom box.
  CColorPopupState(COLORREF start, IColorPopupEvents& events);

  int HotIndex() const { return m_nHot; }
  int ChosenIndex() const { return m_nChosen; }
  COLORREF StartColor() const { return m_clrStart; }
  COLORREF CurrentColor() const { return m_clrCurrent; }
  bool IsColorDialogOpen() const { return m_bDialogOpen; }
  bool HasEnded() const { return m_bEnded; }
  // Whether cell `index` is drawn highlighted: it is hot or chosen.
  bool IsHighlighted(int index) const { return index == m_nHot || index == m_nChosen; }

  // The pointer moved over `cell` (from CColorPopupLayout::HitTest); no cell keeps the hot one.
  void PointerAt(std::optional<int> cell);
  // A key went down; false for keys the popup leaves alone.
  bool KeyDown(ColorPopupKey key);
  // The left button went up with the pointer inside the popup's window or outside it.
  void ButtonUp(bool insideWindow);
  // The application lost activation (or the popup its input): the popup cancels.
  void Deactivate() { Cancel(); }

  // The cell an arrow key goes to from `hot` (kNoCell, kCustomBox or a colour index).
  static int ArrowTarget(int hot, ColorPopupKey key);

 private:
  void ChangeHot(int index);
  void Accept();
  void Cancel();
  void End();

  IColorPopupEvents& m_events;
  COLORREF m_clrStart;
  COLORREF m_clrCurrent;
  int m_nChosen;
  int m_nHot = kNoCell;
  bool m_bDialogOpen = false;
  bool m_bEnded = false;
};
