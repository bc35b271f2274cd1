#pragma once
// Robustness weights of a symmetric-family fit: the bisquare of each residual against six
// median absolute residuals, so outlying cases lose their weight in the next fit.

#include <vector>

namespace loesslib {

// Every weight 1 when six median absolute residuals are at most `negligible` (the fit is exact
// at half the cases or more, and a bisquare of it would drop every other case): the next fit is
// the least-squares one again, as R's loess has it.
void BisquareWeights(const double* residuals, long n, double negligible, std::vector<double>& weights);

// Pseudovalues of a symmetric-family fit (prior: the cases' own weights; robust: the weights of
// the fit): each fitted value plus its residual times its robustness weight, over the mean
// slope of the bisquare's influence at the residuals. Their least-squares residuals have the
// spread of the robust fit's errors, which the residuals themselves understate. False when the
// residuals give no scale to measure the slope by (six median ones at most `negligible`).
bool Pseudovalues(const double* y, const double* fitted, const double* prior, const std::vector<double>& robust,
                  long n, double negligible, std::vector<double>& pseudo);

// The scale at or below which six median absolute residuals count as 0: the rounding of local
// fits exact at their cases (R's arithmetic often makes those residuals exactly 0, and ours a
// unit in the last place of the response), a small share of the largest response under the
// largest prior weight.
double NegligibleScale(const double* y, const double* prior, long n);

// The median of the values (the mean of the middle two for an even count); values are reordered.
double Median(std::vector<double>& values);

}  // namespace loesslib
