#pragma once
// Ordinations computed directly from a raw table with LAPACK, independent of the engine:
// the reference its iterative extraction must match.
#include <cmath>
#include <vector>

#include "tests/LapackReference.h"

namespace ordref {

using Table = std::vector<std::vector<double>>;  // rows: samples

enum class Model { Linear, Unimodal };

struct Reference {
  std::vector<double> eigenvalues;           // the first four
  std::vector<std::vector<double>> vectors;  // unit sample vectors in the weighted space
  std::vector<double> weights;               // row weights w (summing to 1)
  double total = 0.0;                        // sum of all eigenvalues (after covariables)
  double canonicalTotal = 0.0;               // sum of all constrained eigenvalues
};

namespace detail {

using Matrix = std::vector<std::vector<double>>;  // n rows

inline double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Appends v to the orthonormal basis q after Gram-Schmidt (twice, for accuracy); drops it
// when it depends on q.
inline void appendOrthonormal(Matrix& q, std::vector<double> v) {
  const double before = std::sqrt(dot(v, v));
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& b : q) {
      const double c = dot(v, b);
      for (std::size_t i = 0; i < v.size(); ++i) v[i] -= c * b[i];
    }
  const double size = std::sqrt(dot(v, v));
  if (size <= 1e-9 * std::max(before, 1e-300)) return;
  for (double& x : v) x /= size;
  q.push_back(v);
}

// (I - QQ') S, or QQ' S when `inside`.
inline Matrix project(const Matrix& s, const Matrix& q, bool inside) {
  Matrix out = inside ? Matrix(s.size(), std::vector<double>(s[0].size(), 0.0)) : s;
  const std::size_t m = s[0].size();
  for (const auto& b : q)
    for (std::size_t j = 0; j < m; ++j) {
      double c = 0.0;
      for (std::size_t i = 0; i < s.size(); ++i) c += b[i] * s[i][j];
      for (std::size_t i = 0; i < s.size(); ++i) out[i][j] += (inside ? c : -c) * b[i];
    }
  return out;
}

inline lapackref::Eigen eigenOf(const Matrix& s) {
  const int n = static_cast<int>(s.size());
  std::vector<double> a(static_cast<std::size_t>(n * n));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < n; ++k) a[static_cast<std::size_t>(k * n + i)] = detail::dot(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(k)]);
  return lapackref::symmetricEigen(a, n);
}

inline std::vector<double> vectorAt(const lapackref::Eigen& e, std::size_t k, std::size_t n) {
  return std::vector<double>(e.vectors.begin() + static_cast<std::ptrdiff_t>(k * n),
                             e.vectors.begin() + static_cast<std::ptrdiff_t>((k + 1) * n));
}

inline double sum(const std::vector<double>& v) {
  double s = 0.0;
  for (double x : v) s += std::max(x, 0.0);
  return s;
}

}  // namespace detail

// Sample weights a_i and species weights w_j (empty: all 1). A unimodal analysis is that of
// the table a_i w_j y_ij; a linear one centres the species with the weights a and weights
// the centred table by sqrt(a_i w_j).
struct Weights {
  std::vector<double> samples, species;
  double a(std::size_t i) const { return samples.empty() ? 1.0 : samples[i]; }
  double w(std::size_t j) const { return species.empty() ? 1.0 : species[j]; }
};

// The table in the weighted space of the analysis (samples by species), whose squared
// singular values are the eigenvalues, with the row weights w (summing to 1); for the linear
// model the values are divided by the root of their total sum of squares (tss).
struct WeightedTable {
  detail::Matrix s;
  std::vector<double> weights;
  double tss = 0.0;
};

inline WeightedTable weightedTable(const Table& y, Model model, const Weights& weights = {}) {
  using namespace detail;
  const std::size_t n = y.size(), m = y[0].size();
  WeightedTable r;
  Matrix& s = r.s;
  s.assign(n, std::vector<double>(m));
  if (model == Model::Unimodal) {
    auto value = [&](std::size_t i, std::size_t j) { return weights.a(i) * weights.w(j) * y[i][j]; };
    double total = 0.0;
    std::vector<double> rows(n, 0.0), cols(m, 0.0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < m; ++j) {
        total += value(i, j);
        rows[i] += value(i, j);
        cols[j] += value(i, j);
      }
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < m; ++j) {
        const double ri = rows[i] / total, cj = cols[j] / total;
        s[i][j] = (value(i, j) / total - ri * cj) / std::sqrt(ri * cj);
      }
    for (double v : rows) r.weights.push_back(v / total);
  } else {
    double sampleWeights = 0.0;
    for (std::size_t i = 0; i < n; ++i) sampleWeights += weights.a(i);
    double tss = 0.0;
    for (std::size_t j = 0; j < m; ++j) {
      double mean = 0.0;
      for (std::size_t i = 0; i < n; ++i) mean += weights.a(i) * y[i][j] / sampleWeights;
      for (std::size_t i = 0; i < n; ++i) {
        s[i][j] = std::sqrt(weights.a(i) * weights.w(j)) * (y[i][j] - mean);
        tss += s[i][j] * s[i][j];
      }
    }
    for (auto& row : s)
      for (double& v : row) v /= std::sqrt(tss);
    for (std::size_t i = 0; i < n; ++i) r.weights.push_back(weights.a(i) / sampleWeights);
    r.tss = tss;
  }
  return r;
}

// The orthonormal columns of the weighted space: the constant and the covariables (q), then
// the explanatory variables independent of them (qx).
struct WeightedBases {
  detail::Matrix q, qx;
};

inline WeightedBases weightedBases(const std::vector<double>& weights, const Table& env, const Table& cov) {
  using namespace detail;
  const std::size_t n = weights.size();
  WeightedBases b;
  std::vector<double> root(n);
  for (std::size_t i = 0; i < n; ++i) root[i] = std::sqrt(weights[i]);
  // Each column centred with the weights first (the constant is in the basis anyway), so that
  // its dependence is judged on its spread: beside one sample of all but all the weight, the
  // spread is a vanishing part of the column's weighted size.
  auto centred = [&](const Table& t, std::size_t k) {
    double mean = 0.0, sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      mean += weights[i] * t[i][k];
      sum += weights[i];
    }
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = root[i] * (t[i][k] - mean / sum);
    return v;
  };
  appendOrthonormal(b.q, root);
  for (std::size_t k = 0; !cov.empty() && k < cov[0].size(); ++k) appendOrthonormal(b.q, centred(cov, k));
  Matrix withCov = b.q;
  for (std::size_t k = 0; !env.empty() && k < env[0].size(); ++k) {
    const std::vector<double> v = centred(env, k);
    const std::size_t before = withCov.size();
    appendOrthonormal(withCov, v);
    if (withCov.size() > before) b.qx.push_back(withCov.back());
  }
  return b;
}

// neigz: 0 unconstrained, 4 constrained, 1-3 hybrid. env and cov: rows of samples (may be empty).
inline Reference reference(const Table& y, Model model, const Table& env, const Table& cov, int neigz,
                           const Weights& weights = {}) {
  using namespace detail;
  const std::size_t n = y.size();
  Reference r;
  WeightedTable table = weightedTable(y, model, weights);
  const Matrix& s = table.s;
  r.weights = table.weights;
  const WeightedBases bases = weightedBases(r.weights, env, cov);
  const Matrix& q = bases.q;
  const Matrix& qx = bases.qx;
  const Matrix residual = project(s, q, false);
  r.total = sum(eigenOf(residual).values);

  const int constrained = std::min(neigz, static_cast<int>(qx.size()));
  Matrix deflation = q;
  if (!qx.empty()) {
    const lapackref::Eigen canonical = eigenOf(project(residual, qx, true));
    r.canonicalTotal = sum(canonical.values);
    for (int k = 0; k < constrained; ++k) {
      r.eigenvalues.push_back(canonical.values[static_cast<std::size_t>(k)]);
      r.vectors.push_back(vectorAt(canonical, static_cast<std::size_t>(k), n));
      deflation.push_back(r.vectors.back());
    }
  }
  if (constrained < 4) {
    const lapackref::Eigen rest = eigenOf(project(s, deflation, false));
    for (int k = 0; static_cast<int>(r.eigenvalues.size()) < 4; ++k) {
      r.eigenvalues.push_back(std::max(rest.values[static_cast<std::size_t>(k)], 0.0));
      r.vectors.push_back(vectorAt(rest, static_cast<std::size_t>(k), n));
    }
  }
  return r;
}

}  // namespace ordref
