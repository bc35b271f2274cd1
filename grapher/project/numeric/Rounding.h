#pragma once
// Rounding as the diagrams and dialogs show numbers: halves away from zero.

namespace grapher {

// The whole number nearest x, halves away from zero.
double RoundNearest(double x);
// x to digits significant decimal digits (digits <= 0 counts as 1).
double RoundSignificant(double x, int digits);
// The integer part of x, plus 1 for a fraction of at least 0.5 (negative fractions truncate),
// then kept within lo..hi.
int RoundClamp(double x, int lo, int hi);

}  // namespace grapher
