#pragma once
// One local fit: the weighted least-squares polynomial of degree 1 or 2 around a centre, with
// tricube weights over the neighbourhood the span gives. Its value at the centre is a linear
// combination of the responses; the fit returns that combination (a row of the operator L),
// from which the fitted value, the operator's trace and its sum of squares all follow.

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

// The operator row restricted to the cases with a non-zero weight in the neighbourhood.
struct OperatorRow {
  std::vector<long> index;
  std::vector<double> value;
};

class LocalRegression {
 public:
  // x: n x p predictor values (already scaled), column after column; not copied.
  LocalRegression(const double* x, long n, const LocalSettings& settings);

  // The number of local parameters.
  int Terms() const { return terms_; }
  // The neighbours the span takes for a span up to 1.
  long Neighbours() const { return q_; }
  // The operator row at the centre x0 (p values) with the cases' weights w. False, with the
  // reason, for a neighbourhood of zero width or without weight.
  bool Row(const double* x0, const double* w, OperatorRow& row, std::string& error);

 private:
  // The local terms of case j around x0 (1 first).
  void Terms(long j, const double* x0, double* z) const;

  const double* x_;
  long n_;
  LocalSettings settings_;
  int terms_ = 0;
  long q_ = 0;
  std::vector<double> distance_;
  std::vector<double> scratch_;
};

}  // namespace loesslib
