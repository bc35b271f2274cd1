#pragma once
// One local fit: the weighted least-squares polynomial of degree 1 or 2 around a centre, with
// tricube weights over the neighbourhood the span gives. Its value at the centre is a linear
// combination of the responses; the fit returns that combination (a row of the operator L, 0
// outside the neighbourhood), from which the fitted value, the operator's trace and its sum of
// squares all follow. The distances run over all cases; the fit itself over the neighbourhood.

#include <string>
#include <vector>

#include "PseudoInverse.h"

namespace loesslib {

struct LocalSettings {
  int p = 1;
  int degree = 2;
  double span = 0.75;
  bool parametric[2] = {false, false};
  bool dropSquare[2] = {false, false};
};

// The sum of a[j] * b[j] over n values, in four running sums: one sum would wait on each
// addition, four keep the processor busy.
inline double Dot(const double* a, const double* b, std::size_t n) {
  double s[4] = {0, 0, 0, 0};
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4)
    for (int r = 0; r < 4; ++r) s[r] += a[j + static_cast<std::size_t>(r)] * b[j + static_cast<std::size_t>(r)];
  for (; j < n; ++j) s[0] += a[j] * b[j];
  return (s[0] + s[1]) + (s[2] + s[3]);
}

class LocalRegression {
 public:
  // x: n x p predictor values (already scaled), column after column; not copied.
  LocalRegression(const double* x, long n, const LocalSettings& settings);

  // The number of local parameters.
  int Terms() const { return terms_; }
  // The neighbours the span takes for a span up to 1.
  long Neighbours() const { return q_; }
  // The operator row at the centre x0 (p values) with the cases' weights w. The neighbourhood's
  // radius is found when it is not positive on entry and then returned, so robustness
  // iterations at the same centre can reuse it. False, with the reason, for a neighbourhood of
  // zero width or without weight.
  bool Row(const double* x0, const double* w, double& radius, std::vector<double>& row, std::string& error);
  // The local fit's value at x0 for the responses y: the same as the row times y, without
  // forming the row.
  bool Value(const double* x0, const double* w, const double* y, double& radius, double& value, std::string& error);

 private:
  // The local terms of every neighbour around x0, each term a column of values (1 first).
  void Terms(const double* x0);
  // The neighbourhood around x0 with its weights, the local terms and g, the first column of
  // the pseudo-inverse of their weighted cross products; with y, also the weighted cross
  // products of the terms with y (moments). A local fit's value is then g . moments.
  bool Solve(const double* x0, const double* w, const double* y, double& radius, double* g, double* moments,
             std::string& error);

  const double* x_;
  long n_;
  LocalSettings settings_;
  int terms_ = 0;
  long q_ = 0;
  std::vector<double> distance_;  // squared, over the predictors fitted locally
  std::vector<double> scratch_;
  std::vector<std::size_t> neighbours_;  // the cases with weight around the current centre
  std::vector<double> weights_;          // theirs: tricube weight times the case's own
  std::vector<double> responses_;        // theirs, when a value is asked for
  std::vector<double> terms_of_;         // their local terms, term after term
  std::vector<double> weighted_;         // one term times the weights
};

}  // namespace loesslib
