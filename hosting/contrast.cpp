/*
 * Computes contrast from linear-light channels weighted into a luminance.
 */
#include "hosting/contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel, 0 to 255, as linear light.
double Linear(unsigned channel) {
  const double c = channel / 255.0;
  // Channels 0 to 10 take the straight part, as 10 / 255 is about 0.039.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(COLORREF colour) {
  return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

}  // namespace

double ContrastRatio(COLORREF a, COLORREF b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Black on white gives 1.05 / 0.05 = 21; equal colours give 1, in either order.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double RequiredContrast(int points, int style) {
  const bool bold = style >= 2;
  return points >= 18 || (bold && points >= 14) ? 3.0 : 4.5;
}
