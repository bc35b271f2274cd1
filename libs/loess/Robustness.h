#pragma once
// Robustness weights of a symmetric-family fit: the bisquare of each residual against six
// median absolute residuals, so outlying cases lose their weight in the next fit.

#include <vector>

namespace loesslib {

// False (weights untouched) when the median absolute residual is 0: the fit is already exact
// for most cases and a bisquare of it would drop every other case.
bool BisquareWeights(const double* residuals, long n, std::vector<double>& weights);

// The median of the values (the mean of the middle two for an even count); values are reordered.
double Median(std::vector<double>& values);

}  // namespace loesslib
