#pragma once
// The engine's weighted vector kernels and its products with the sparse species data.
// Vectors are 0-based spans; tables are stored column after column with a leading
// dimension (the distance between the starts of two columns). Weights over samples are
// expected to sum to 1, so that a weighted sum is a weighted mean.
#include <span>

namespace engine {

// The sparse species data as the kernels read them: per sample a run [ibeg, iend) of
// species indices and values.
struct SparseRuns {
  std::span<const int> ibeg, iend, ispec;
  std::span<const double> yval;
};

// Removes the weighted mean from x and returns it (0 for an empty vector).
double wcenter(std::span<double> x, std::span<const double> w);

// One modified Gram-Schmidt pass of x against the k columns of b (n rows, leading
// dimension ld): c[j] is the weighted product of x, already reduced by the earlier
// columns, with column j. c may be empty when the coefficients are not wanted.
void orthog(std::span<double> x, std::span<const double> b, int ld, int k, std::span<double> c,
            std::span<const double> w);

// orthog for each of the r rows of a (r rows of n values, leading dimension r): the k
// coefficients of row i become column i of cOut (leading dimension ldc).
void orthogm(std::span<double> a, int r, int n, std::span<const double> b, int ldb, int k, std::span<double> cOut,
             int ldc, std::span<const double> w);

// The weighted sum of squares sum_i w_i x_i^2.
double weightedSquares(std::span<const double> x, std::span<const double> w);

// Scales x to unit weighted norm; a vector whose weighted sum of squares is below 1e-8 is
// left as it is and reported (true). An empty vector is reported too. Callers pass what is
// left of vectors of unit size (standardised variables, scores), so the bound is a share of
// their own size, in any units of the data.
bool wnorm(std::span<double> x, std::span<const double> w);

// Copies x into the column of a that follows its first j columns.
void putcol(std::span<const double> x, int j, std::span<double> a, int ld);

// u[species] = sum over samples i of s[i] times the species' value in sample i.
void waspec(std::span<const double> s, std::span<double> u, const SparseRuns& data);
// s[i] = sum over the species of sample i of its value times u[species].
void wasamp(std::span<const double> u, std::span<double> s, const SparseRuns& data);

struct MinMax {
  double maximum;
  double minimum;
};
// Largest and smallest value; -1e10 and 1e10 for an empty vector.
MinMax rminmax(std::span<const double> x);

// Regression through a packed inverse: t = Z x, c = P t, then x becomes the fitted values
// Z' c. Z holds k variables by n samples (leading dimension k); P is packed symmetric k by k.
// With k = 0 every fitted value is 0.
void regpack(std::span<double> x, std::span<double> c, std::span<double> t, int k, std::span<const double> z,
             std::span<const double> p);

// The scale that makes the weighted root mean square deviation of samples from their
// species unit: sqrt(total / (1e-10 total + sum_i sum_e y_e (x_i - u[species_e])^2)); the
// small term, in the units of the values, keeps the denominator positive.
double rmsscale(std::span<const double> x, std::span<const double> u, const SparseRuns& data, double total);

}  // namespace engine
