#pragma once
// Values in any units: a variable (an environmental variable, a covariable) or a set of
// values is computed on after scaling by the power of two that brings its largest magnitude
// near 1. The scaling is exact, so ordinary data compute as before, and no unit makes a
// square overflow or vanish; what is small or constant is judged against the values' own size.
#include <span>

namespace engine {

// The largest absolute value; 0 for none. A NaN is passed over; an infinity is the largest.
double largestMagnitude(std::span<const double> values);

// The power of two that brings `largest` (a finite magnitude) near 1; 1 for 0.
double unitScale(double largest);

// Whether the scaled values of the samples of positive weight all agree to within rounding:
// a constant variable. One that differs only where the weights all but vanish still varies.
bool constantOver(std::span<const double> scaled, std::span<const double> weights);

// The weighted norm sqrt(sum w (x - centre)^2), summed on the differences scaled near 1: it
// is a double wherever the differences are, though their squares may not be.
double scaledNorm(std::span<const double> values, std::span<const double> weights, double centre);

// The sample of the largest weight. Values are centred as differences from its value: beside
// a sample of all but all the weight, the weighted mean differs from that value by less than
// its rounding, and only the differences keep the others' spread.
std::size_t heaviestSample(std::span<const double> weights);

}  // namespace engine
