#pragma once
// Judging data values against the data's own scale: values that differ by rounding count as
// equal, a spread at rounding level as none, in whatever units the values are given.
#include <vector>

namespace grapher {

// The largest magnitude among the values; 0 for none.
double LargestMagnitude(const std::vector<float>& values);
// Two values of data whose largest magnitude is `magnitude` count as equal when they differ by
// no more than this: a 1e-6 share of it, some ten units in the last place of single precision,
// the precision the values are kept in.
double SameValueTolerance(double magnitude);
// A value of such data that counts as zero.
bool CountsAsZero(double value, double magnitude);
// Values from low to high that differ by no more than rounding of their own magnitude: a
// constant, not a range.
bool NegligibleRange(double low, double high);
// A span from low to high, drawn at one scale with another of extent `besideSpan` (the other axis
// of a diagram whose axes share units): negligible when it is rounding of the larger of its own
// magnitude and that extent, so noise beside real scores counts as none.
bool NegligibleBeside(double low, double high, double besideSpan);
// A sum of squared deviations from the mean that is rounding noise of values whose sum of
// squares (about zero) is `sumOfSquares`: the values are all equal.
bool NegligibleSpread(double squaredDeviations, double sumOfSquares);

}  // namespace grapher
