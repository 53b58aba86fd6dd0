// Where the colour popup draws its grid of 140 cells and its "More Colors..." box, at a given
// resolution, and where on the screen it opens.
#pragma once

#include <optional>

#include "torrelux/types.h"

class CColorPopupLayout {
 public:
  static constexpr int kColumns = 14;
  static constexpr int kColorCount = 140;
  static constexpr int kRows = (kColorCount + kColumns - 1) / kColumns;
  // The index of the "More Colors..." box among the cells.
  static constexpr int kCustomBox = -2;

  // `edgeWidth` is the platform's 3D edge width; `caption` the size of the custom box's caption
  // in the popup's font (no custom box when `hasCaption` is false).
  CColorPopupLayout(int dpi, int edgeWidth, int captionWidth, int captionHeight, bool hasCaption);

  int BoxSize() const { return m_nBoxSize; }
  int Margin() const { return m_nMargin; }
  int Width() const { return m_nWidth; }
  int Height() const { return m_nHeight; }
  bool HasCustomBox() const { return m_bCustomBox; }
  // The custom box in client coordinates (empty without one).
  const RECT& CustomBox() const { return m_customBox; }
  // Cell `index` (0 to 139) in client coordinates: row index / 14, column index % 14.
  RECT CellRect(int index) const;
  // The cell at client point (x, y) as the pointer finds it: kCustomBox, a colour index, or none.
  std::optional<int> HitTest(int x, int y) const;

 private:
  int m_nBoxSize;
  int m_nMargin;
  int m_nWidth;
  int m_nHeight;
  bool m_bCustomBox;
  RECT m_customBox{};
};

// The popup's rectangle on the screen: opened at (x, y), the picker's bottom-left corner, and
// kept on `screen`: moved left when it would leave the right edge, right when it would leave the
// left edge, and above the picker (`pickerHeight` high) when it would leave the bottom.
RECT PlaceColorPopup(int x, int y, int width, int height, const RECT& screen, int pickerHeight);

constexpr bool PointInRect(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}
