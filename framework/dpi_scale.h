// Lengths for screens of other resolutions. Every function takes the screen's horizontal pixels
// per inch as a parameter (read from the window by the caller), so that layouts are tested at
// any resolution without a screen.
#pragma once

namespace torrelux {

// The factor by which lengths grow: dpi / 96 from 1.1 up, else 1 (small differences from the
// design resolution keep the design's lengths).
constexpr double DpiScaleFactor(int dpi) {
  const double factor = dpi / 96.0;
  return factor >= 1.1 ? factor : 1.0;
}

// A length drawn at 96 pixels per inch, for a screen of `dpi`: the length itself at exactly 96,
// else length x DpiScaleFactor(dpi) rounded by adding 0.5 and truncating.
constexpr int Scaled(int length, int dpi) {
  if (dpi == 96) return length;
  return static_cast<int>(length * DpiScaleFactor(dpi) + 0.5);
}

// The side of the icons of trees and lists: 16 pixels at exactly 96 pixels per inch, 24 at any
// other resolution below 192, and 32 from 192 up.
constexpr int ListIconSize(int dpi) {
  if (dpi == 96) return 16;
  return dpi < 192 ? 24 : 32;
}

}  // namespace torrelux
