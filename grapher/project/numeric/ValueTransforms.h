#pragma once
// Transforms of plotted values chosen by the user and the jitter that separates equal points.
#include <vector>

namespace grapher {

// Kinds: 0 none, 1 ln(c + v) "LOG(x+C)", 2 exp(v) - c "EXP(x)-C", 3 v^c "x ^ C". False, with the
// values unchanged, for another kind or when a value falls outside the transform's domain.
bool TransformValues(std::vector<float>& values, int kind, double c);
// Adds uniform noise of up to amount times the values' range (1 for a range below 1e-6).
bool JitterValues(std::vector<float>& values, double amount);

}  // namespace grapher
