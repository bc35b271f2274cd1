#include "LocalRegression.h"

#include <algorithm>
#include <cmath>

namespace loesslib {

LocalRegression::LocalRegression(const double* x, long n, const LocalSettings& settings)
    : x_(x), n_(n), settings_(settings), distance_(static_cast<std::size_t>(n)), scratch_(static_cast<std::size_t>(n)) {
  terms_ = 1 + settings.p;
  if (settings.degree == 2) {
    for (int j = 0; j < settings.p; ++j)
      if (!settings.dropSquare[j]) ++terms_;
    if (settings.p == 2) ++terms_;  // the cross product
  }
  q_ = static_cast<long>(std::floor(static_cast<double>(n) * settings.span));
}

void LocalRegression::Terms(long j, const double* x0, double* z) const {
  const int p = settings_.p;
  double c[2] = {0, 0};
  for (int k = 0; k < p; ++k) c[k] = x_[k * n_ + j] - x0[k];
  int t = 0;
  z[t++] = 1;
  for (int k = 0; k < p; ++k) z[t++] = c[k];
  if (settings_.degree == 2) {
    if (!settings_.dropSquare[0]) z[t++] = c[0] * c[0];
    if (p == 2) {
      z[t++] = c[0] * c[1];
      if (!settings_.dropSquare[1]) z[t++] = c[1] * c[1];
    }
  }
}

bool LocalRegression::Row(const double* x0, const double* w, OperatorRow& row, std::string& error) {
  // Distances count only the predictors in which the fit is local.
  for (long j = 0; j < n_; ++j) {
    double d2 = 0;
    for (int k = 0; k < settings_.p; ++k) {
      if (settings_.parametric[k]) continue;
      const double d = x_[k * n_ + j] - x0[k];
      d2 += d * d;
    }
    distance_[static_cast<std::size_t>(j)] = std::sqrt(d2);
  }
  double radius;
  if (settings_.span <= 1) {
    scratch_ = distance_;
    std::nth_element(scratch_.begin(), scratch_.begin() + (q_ - 1), scratch_.end());
    radius = scratch_[static_cast<std::size_t>(q_ - 1)];
  } else {
    // Every case is a neighbour; the radius grows with the span beyond the farthest one.
    radius = *std::max_element(distance_.begin(), distance_.end()) * std::sqrt(settings_.span);
  }
  if (!(radius > 0)) {
    error = "zero-width neighbourhood: too many cases share the same predictor values; make the span bigger";
    return false;
  }

  const int k = terms_;
  double gram[kMaxTerms * kMaxTerms] = {};
  double z[kMaxTerms];
  row.index.clear();
  row.value.clear();
  for (long j = 0; j < n_; ++j) {
    const double u = distance_[static_cast<std::size_t>(j)] / radius;
    if (u >= 1) continue;
    const double t = 1 - u * u * u;
    const double weight = t * t * t * w[j];
    if (weight <= 0) continue;
    Terms(j, x0, z);
    for (int a = 0; a < k; ++a)
      for (int b = a; b < k; ++b) gram[a * k + b] += weight * z[a] * z[b];
    row.index.push_back(j);
    row.value.push_back(weight);
  }
  for (int a = 0; a < k; ++a)
    for (int b = 0; b < a; ++b) gram[a * k + b] = gram[b * k + a];
  double g[kMaxTerms];
  if (row.index.empty() || !PseudoInverseFirstColumn(gram, k, g)) {
    error = "all weights are zero in a neighbourhood: no case to fit there";
    return false;
  }
  for (std::size_t i = 0; i < row.index.size(); ++i) {
    Terms(row.index[i], x0, z);
    double dot = 0;
    for (int a = 0; a < k; ++a) dot += z[a] * g[a];
    row.value[i] *= dot;
  }
  return true;
}

}  // namespace loesslib
