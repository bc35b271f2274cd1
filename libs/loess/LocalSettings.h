#pragma once
// What shapes every local fit: the predictors, the degree of the local polynomial, the span
// and the predictors in which the fit is global (parametric) or leaves its square out.

#include <algorithm>
#include <cmath>

namespace loesslib {

struct LocalSettings {
  int p = 1;
  int degree = 2;
  double span = 0.75;
  bool parametric[2] = {false, false};
  bool dropSquare[2] = {false, false};
};

// The number of local parameters: 1, the predictors, and at degree 2 their kept squares and,
// with two predictors, their product.
inline int TermCount(const LocalSettings& s) {
  int terms = 1 + s.p;
  if (s.degree == 2) {
    for (int j = 0; j < s.p; ++j)
      if (!s.dropSquare[j]) ++terms;
    if (s.p == 2) ++terms;
  }
  return terms;
}

// The neighbours the span takes out of n cases, for a span up to 1: as R counts them, with a
// margin of 1e-5, so that an n x span a rounding below a whole number takes that number.
inline long NeighbourCount(long n, const LocalSettings& s) {
  return std::min(n, static_cast<long>(std::floor(static_cast<double>(n) * s.span + 1e-5)));
}

}  // namespace loesslib
