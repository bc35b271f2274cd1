#pragma once
// Robustness weights of a symmetric-family fit: the bisquare of each residual against six
// median absolute residuals, so outlying cases lose their weight in the next fit.

#include <vector>

namespace loesslib {

// False (weights untouched) when the median absolute residual is 0: the fit is already exact
// for most cases and a bisquare of it would drop every other case.
bool BisquareWeights(const double* residuals, long n, std::vector<double>& weights);

// Pseudovalues of a symmetric-family fit (prior: the cases' own weights; robust: the weights of
// the fit): each fitted value plus its residual times its robustness weight, over the mean
// slope of the bisquare's influence at the residuals. Their least-squares residuals have the
// spread of the robust fit's errors, which the residuals themselves understate. False when the
// residuals give no scale to measure the slope by.
bool Pseudovalues(const double* y, const double* fitted, const double* prior, const std::vector<double>& robust,
                  long n, std::vector<double>& pseudo);

// The median of the values (the mean of the middle two for an even count); values are reordered.
double Median(std::vector<double>& values);

}  // namespace loesslib
