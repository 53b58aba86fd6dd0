// Contrast of text on its background as WCAG 2.2 defines it, and the least ratio that its
// level AA asks of text of a given size.
#pragma once

#include "torrelux/types.h"

// (L1 + 0.05) / (L2 + 0.05), L1 the relative luminance of the lighter colour: from 1 to 21.
double ContrastRatio(COLORREF a, COLORREF b);

// 3 for large text (18 points, or 14 points when bold: `style` 2 or 3), else 4.5.
double RequiredContrast(int points, int style);
