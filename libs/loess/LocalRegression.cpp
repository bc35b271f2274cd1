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

void LocalRegression::Terms(const double* x0) {
  const int p = settings_.p;
  const std::size_t m = neighbours_.size();
  terms_of_.resize(m * static_cast<std::size_t>(terms_));
  double* column = terms_of_.data();
  std::fill(column, column + m, 1.0);
  column += m;
  for (int k = 0; k < p; ++k, column += m) {
    const double* x = x_ + k * n_;
    for (std::size_t i = 0; i < m; ++i) column[i] = x[neighbours_[i]] - x0[k];
  }
  if (settings_.degree != 2) return;
  const double* c0 = terms_of_.data() + m;
  const double* c1 = p == 2 ? c0 + m : nullptr;
  const auto product = [&](const double* a, const double* b) {
    for (std::size_t i = 0; i < m; ++i) column[i] = a[i] * b[i];
    column += m;
  };
  if (!settings_.dropSquare[0]) product(c0, c0);
  if (p == 2) {
    product(c0, c1);
    if (!settings_.dropSquare[1]) product(c1, c1);
  }
}

bool LocalRegression::Solve(const double* x0, const double* w, const double* y, double& radius, double* g,
                            double* moments, std::string& error) {
  const std::size_t n = static_cast<std::size_t>(n_);
  // Distances count only the predictors in which the fit is local; squared ones keep the order.
  std::fill(distance_.begin(), distance_.end(), 0.0);
  for (int k = 0; k < settings_.p; ++k) {
    if (settings_.parametric[k]) continue;
    const double* x = x_ + k * n_;
    for (std::size_t j = 0; j < n; ++j) {
      const double d = x[j] - x0[k];
      distance_[j] += d * d;
    }
  }
  if (!(radius > 0)) {
    if (settings_.span <= 1) {
      scratch_ = distance_;
      std::nth_element(scratch_.begin(), scratch_.begin() + (q_ - 1), scratch_.end());
      radius = std::sqrt(scratch_[static_cast<std::size_t>(q_ - 1)]);
    } else {
      // Every case is a neighbour; the radius grows with the span beyond the farthest one.
      radius = std::sqrt(*std::max_element(distance_.begin(), distance_.end()) * settings_.span);
    }
  }
  if (!(radius > 0)) {
    error = "zero-width neighbourhood: too many cases share the same predictor values; make the span bigger";
    return false;
  }

  // Only the cases strictly inside the radius get a tricube weight (times their own); the rest
  // have none, so the local fit runs over the neighbourhood alone.
  const double r2 = radius * radius;
  neighbours_.clear();
  weights_.clear();
  for (std::size_t j = 0; j < n; ++j) {
    if (!(distance_[j] < r2)) continue;
    const double v = distance_[j] / r2;
    const double t = 1 - v * std::sqrt(v);
    neighbours_.push_back(j);
    weights_.push_back(t * t * t * w[j]);
  }
  Terms(x0);
  const std::size_t m = neighbours_.size();
  const int k = terms_;
  double gram[kMaxTerms * kMaxTerms] = {};
  weighted_.resize(m);
  if (y) {
    responses_.resize(m);
    for (std::size_t i = 0; i < m; ++i) responses_[i] = y[neighbours_[i]];
  }
  for (int a = 0; a < k; ++a) {
    const double* za = &terms_of_[static_cast<std::size_t>(a) * m];
    for (std::size_t i = 0; i < m; ++i) weighted_[i] = weights_[i] * za[i];
    for (int b = a; b < k; ++b)
      gram[a * k + b] = gram[b * k + a] = Dot(weighted_.data(), &terms_of_[static_cast<std::size_t>(b) * m], m);
    if (moments) moments[a] = Dot(weighted_.data(), responses_.data(), m);
  }
  if (!(gram[0] > 0) || !PseudoInverseFirstColumn(gram, k, g)) {
    error = "all weights are zero in a neighbourhood: no case to fit there";
    return false;
  }
  return true;
}

bool LocalRegression::Row(const double* x0, const double* w, double& radius, std::vector<double>& row,
                          std::string& error) {
  double g[kMaxTerms];
  if (!Solve(x0, w, nullptr, radius, g, nullptr, error)) return false;
  const std::size_t m = neighbours_.size();
  row.assign(static_cast<std::size_t>(n_), 0.0);
  for (std::size_t i = 0; i < m; ++i) {
    double combination = 0;
    for (int a = 0; a < terms_; ++a) combination += terms_of_[static_cast<std::size_t>(a) * m + i] * g[a];
    row[neighbours_[i]] = weights_[i] * combination;
  }
  return true;
}

bool LocalRegression::Value(const double* x0, const double* w, const double* y, double& radius, double& value,
                            std::string& error) {
  double g[kMaxTerms], moments[kMaxTerms];
  if (!Solve(x0, w, y, radius, g, moments, error)) return false;
  value = 0;
  for (int a = 0; a < terms_; ++a) value += g[a] * moments[a];
  return true;
}

}  // namespace loesslib
