// Integer scaling with the rounding that font heights are computed with.
#pragma once

// number * numerator / denominator, the product taken in 64 bits and the quotient rounded half
// away from zero; -1 when the denominator is 0 or the result does not fit an int.
int MulDiv(int number, int numerator, int denominator);
