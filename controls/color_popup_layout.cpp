/*
 * Computes the popup's size and cell positions once, in the constructor, from scaled lengths.
 * Drawing and hit testing both use these values, so a change to the grid must keep CellRect and
 * HitTest in step.
 */
#include "controls/color_popup_layout.h"

#include <algorithm>

#include "framework/dpi_scale.h"

using torrelux::Scaled;

CColorPopupLayout::CColorPopupLayout(int dpi, int edgeWidth, int captionWidth, int captionHeight, bool hasCaption)
    : m_bCustomBox(hasCaption) {
  m_nBoxSize = Scaled(18, dpi);
  m_nMargin = Scaled(edgeWidth, dpi);
  // A swatch never shrinks below 5 scaled pixels inside its cell.
  if (m_nBoxSize - 2 * m_nMargin - Scaled(2, dpi) < Scaled(5, dpi))
    m_nBoxSize = 2 * m_nMargin + Scaled(2, dpi) + Scaled(5, dpi);

  const int captionBoxWidth = captionWidth + 2 * m_nMargin;
  const int captionBoxHeight = captionHeight + 4 * m_nMargin + Scaled(2, dpi);
  // With unscaled lengths and an edge of 2, the grid is 4 + 14 x 18 = 256 wide and 4 + 10 x 18 =
  // 184 high.
  m_nWidth = 2 * m_nMargin + kColumns * m_nBoxSize;
  m_nHeight = 2 * m_nMargin + kRows * m_nBoxSize;
  if (m_bCustomBox) {
    m_nWidth = std::max(m_nWidth, captionBoxWidth);
    m_customBox = RECT{m_nMargin, m_nHeight, m_nWidth - m_nMargin, m_nHeight + m_nMargin + captionBoxHeight};
    // The box starts at the grid's old height, so m_customBox must be set before this line. Two
    // margins remain below it.
    m_nHeight += 2 * m_nMargin + m_nMargin + captionBoxHeight;
  }
}

RECT CColorPopupLayout::CellRect(int index) const {
  const int left = (index % kColumns) * m_nBoxSize + m_nMargin;
  const int top = (index / kColumns) * m_nBoxSize + m_nMargin;
  return RECT{left, top, left + m_nBoxSize, top + m_nBoxSize};
}

std::optional<int> CColorPopupLayout::HitTest(int x, int y) const {
  // The point is taken relative to the margin, also for the custom box, and divided towards
  // zero, so the top and left margins count as the first row and column.
  x -= m_nMargin;
  y -= m_nMargin;
  if (m_bCustomBox && PointInRect(m_customBox, x, y)) return kCustomBox;
  const int row = y / m_nBoxSize;
  const int column = x / m_nBoxSize;
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return std::nullopt;
  // With margin 2 and cells of 18, the point (25, 40) lies in row 2, column 1: index 29.
  const int index = row * kColumns + column;
  return index < kColorCount ? std::optional<int>(index) : std::nullopt;
}

RECT PlaceColorPopup(int x, int y, int width, int height, const RECT& screen, int pickerHeight) {
  RECT rect{x, y, x + width, y + height};
  if (rect.right > screen.right) {
    const int excess = rect.right - screen.right;
    rect.left -= excess;
    rect.right -= excess;
  }
  // Checked after the right edge, so a popup wider than the screen keeps its left side visible.
  if (rect.left < screen.left) {
    rect.right += screen.left - rect.left;
    rect.left = screen.left;
  }
  if (rect.bottom > screen.bottom) {
    // A popup 215 high at y 1000 under a picker 20 high moves to 765, ending at 980, the picker's
    // top.
    rect.top -= height + pickerHeight;
    rect.bottom -= height + pickerHeight;
  }
  return rect;
}
