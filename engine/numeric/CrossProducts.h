#pragma once
// Weighted means and cross-products of explanatory variables, their correlations, and the
// sweep that turns them into the packed inverse every regression of the engine uses.
// Tables hold k variables by n samples, sample after sample (leading dimension k).
#include <iosfwd>
#include <span>
#include <vector>

#include "Label.h"

namespace engine {

class Engine;

struct CrossProducts {
  std::vector<double> mean;  // k weighted means
  std::vector<double> sscp;  // packed sums of squares and cross-products about the means
  double weightSum = 0.0;
};

// One pass with updating means. Samples of zero weight change nothing.
CrossProducts crossPr(std::span<const double> x, int n, int k, std::span<const double> w);

// Turns the cross-products into the packed correlation matrix and returns the weighted
// standard deviations; a variable without variance gets correlations 0 and a zero
// diagonal (counted in zeroVariances). A negative variance stops the analysis.
struct Correlations {
  std::vector<double> sd;
  int zeroVariances = 0;
};
Correlations ssPCor(Engine& engine, std::vector<double>& s, int k, double weightSum);

// Prints the packed correlation matrix in vertical strips: on the screen 7 columns wide in
// fields of 9, on a file 8 columns wide, each value behind the separator.
void prtCor(std::ostream& out, bool screen, std::span<const double> r, int k, std::span<const datafile::Label> labels,
            bool linear, char separator);

// One Gauss-Jordan sweep of the packed matrix a (order p) on pivot k (0-based), with
// collinearity tested against the reference diagonal d and tolerance t. Returns 0 when
// swept; p + 1 when the pivot (or a variable swept in before) would be collinear, and then
// row and column k are cleared. Sweeping a variable in and out again restores the matrix.
int sweep(std::span<const double> d, std::span<double> a, int k, int p, double tolerance);

// The packed inverse that the regressions use, from a correlation matrix whose variables
// were all swept in. Sweeping leaves minus the inverse of the correlation matrix R (rows of
// rejected variables stay 0). With the variables standardised under normalised weights p,
// R = sum_i p_i z_i z_i'; a regression that weights sample i by b_i = p_i * weightSum needs
// the inverse of sum_i b_i z_i z_i' = weightSum * R, that is -swept / weightSum.
std::vector<double> inverseFromSwept(std::span<const double> swept, double weightSum);

}  // namespace engine

namespace engine {

// Regression of an axis's sample scores on the k explanatory variables z through the packed
// inverse p. Without rescaling the scores s are first replaced by f. With the switch on, f
// becomes the fitted values of the weighted scores and c the coefficients; off, both are 0.
void regEnv(std::span<double> s, std::span<double> f, std::span<const double> w, std::span<double> c, int k,
            std::span<const double> z, std::span<const double> p, bool noRescaling, bool regress);

}  // namespace engine
