#pragma once
// Transforms of plotted values chosen by the user and the jitter that separates equal points.
#include <vector>

namespace grapher {

// A constant within 1e-5 of a whole number becomes that number, so that a power typed as 3 (or
// 2.999999) is a whole power and takes negative values; validation and use share this rule.
double NearestWholeConstant(double c);
// Kinds: 0 none, 1 ln(c + v) "LOG(x+C)", 2 exp(v) - c "EXP(x)-C", 3 v^c "x ^ C". False, with the
// values unchanged, for another kind or when a value falls outside the transform's domain.
bool TransformValues(std::vector<float>& values, int kind, double c);
// Adds uniform noise of up to amount times the values' range (their magnitude when they are all
// equal, 1 when they are all 0).
bool JitterValues(std::vector<float>& values, double amount);

}  // namespace grapher
