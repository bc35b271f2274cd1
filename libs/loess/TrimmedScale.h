#pragma once
// The scale that puts two predictors on a common footing: the standard deviation of the
// values left after the lowest and highest tenth (rounded up) are trimmed away.

namespace loesslib {

// Not positive when the trimmed values have no spread (or too few remain).
double TrimmedScale(const double* values, long n);

}  // namespace loesslib
