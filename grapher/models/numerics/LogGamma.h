#pragma once
// The natural logarithm of |Gamma(x)| for every real x.

namespace models {

// Stirling's series above 8, a rational approximation on [2, 3] reached by recursion from
// (0, 8], reflection at and below 0. The poles (0 and the negative integers) give +inf.
double lgamma(double x);

}  // namespace models
