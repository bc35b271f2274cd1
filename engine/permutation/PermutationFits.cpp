/*
 * Computes how much of the scaled species data the explanatory variables and the covariables fit
 * under given permutations. The constructor scales the data and builds orthonormal columns;
 * useModel then picks the columns whose residuals are permuted and multiplies them with the data.
 * A fit reorders the projection columns instead of the data, passes over the sparse store and
 * subtracts the null model's part. Fits read the shared members and write to a Work of their own,
 * so fitAll can run them on several threads, but useModel must have finished before them.
 */
#include "permutation/PermutationFits.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "permutation/LargestEigenvalue.h"

namespace engine {
namespace {

constexpr double kCollinear = 1e-8;     // squared norm left of a unit column
constexpr double kLeverageFloor = 1e-10;  // of 1 - leverage

using Columns = std::vector<std::vector<double>>;

double dot(const std::vector<double>& a, const std::vector<double>& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

// Appends v, scaled to unit length, after two Gram-Schmidt passes against the columns; a
// column that depends on them is dropped. Returns whether it was appended.
bool appendOrthonormal(Columns& q, std::vector<double> v) {
  const double size = std::sqrt(dot(v, v));
  if (size <= 0.0) return false;
  for (double& x : v) x /= size;
  // The second pass takes out what rounding left of the columns after the first, which matters
  // when v nearly depends on them.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& b : q) {
      const double c = dot(v, b);
      for (std::size_t i = 0; i < v.size(); ++i) v[i] -= c * b[i];
    }
  // The share of v that the columns do not explain: v had unit length, so the test does not depend
  // on the variable's units.
  const double left = dot(v, v);
  if (left < kCollinear) return false;
  for (double& x : v) x /= std::sqrt(left);
  q.push_back(std::move(v));
  return true;
}

std::vector<double> rowsOf(const Columns& c, std::size_t n) {
  const std::size_t k = c.size();
  std::vector<double> rows(n * k);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t a = 0; a < k; ++a) rows[i * k + a] = c[a][i];
  return rows;
}

}  // namespace

PermutationFits::PermutationFits(const TestData& d) : n_(d.n), m_(d.m), data_(d.data) {
  const auto n = static_cast<std::size_t>(d.n);
  std::vector<double> root(n);
  for (std::size_t i = 0; i < n; ++i) root[i] = std::sqrt(std::max(d.sampleWeights[i], 0.0));

  Columns nullModel;
  // The root weights themselves are the trivial direction; going in first, they are taken out of
  // the columns that follow.
  if (d.centred) appendOrthonormal(nullModel, root);
  for (int k = 0; k < d.covariables; ++k) {
    std::vector<double> z(n);
    const std::size_t start = static_cast<std::size_t>(k) * static_cast<std::size_t>(d.basisLd);
    for (std::size_t i = 0; i < n; ++i) z[i] = root[i] * d.basis[start + i];
    appendOrthonormal(nullModel, z);
  }
  Columns explanatory, all = nullModel;
  const auto p = static_cast<std::size_t>(d.variables);
  for (std::size_t j = 0; j < p; ++j) {
    std::vector<double> x(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = root[i] * d.explanatory[i * p + j];
    // Reduced against the null model and the variables before it, so a variable that repeats an
    // earlier one adds nothing to the rank.
    if (appendOrthonormal(all, x)) explanatory.push_back(all.back());
  }
  px_ = static_cast<int>(explanatory.size());

  // fit splits the columns at px_, so the explanatory ones must stand first here, although `all`
  // holds the null model first.
  Columns projected = explanatory;
  projected.insert(projected.end(), nullModel.begin(), nullModel.end());
  k_ = static_cast<int>(projected.size());
  a_ = rowsOf(projected, n);
  nullModel_ = std::move(nullModel);
  withExplanatory_ = std::move(all);

  // Entries of samples without weight and of species outside the fits stay 0 and add nothing to
  // the sums. With y = 6, p = 0.25, v = 4 and D = 9 an entry becomes 6 / (0.5 * (2 * 3)) = 2.
  scaled_.assign(d.data.yval.size(), 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    if (root[i] <= 0.0) continue;
    for (int e = d.data.ibeg[i]; e < d.data.iend[i]; ++e) {
      const auto j = static_cast<std::size_t>(d.data.ispec[static_cast<std::size_t>(e)]);
      const double v = d.speciesWeights[j];
      // Rooted apart: their product may overflow or vanish in the species' units.
      if (d.fittedSpecies[j])
        scaled_[static_cast<std::size_t>(e)] =
            d.data.yval[static_cast<std::size_t>(e)] / (root[i] * (std::sqrt(v) * std::sqrt(d.fitDivisor)));
    }
  }
}

void PermutationFits::useModel(bool fullModel, bool leverageCorrection) {
  const auto n = static_cast<std::size_t>(n_), m = static_cast<std::size_t>(m_);
  const Columns& permutedAgainst = fullModel ? withExplanatory_ : nullModel_;
  r0_ = static_cast<int>(permutedAgainst.size());
  b_ = rowsOf(permutedAgainst, n);

  rowScale_.assign(n, 1.0);
  floored_ = false;
  if (leverageCorrection)
    for (std::size_t i = 0; i < n; ++i) {
      double leverage = 0.0;
      // The columns are orthonormal, so a row's squares sum to the sample's leverage: 0.75 gives a
      // scale of 1 / sqrt(0.25) = 2, and a leverage of 1 is held at a scale of 1e5.
      for (const auto& c : permutedAgainst) leverage += c[i] * c[i];
      if (1.0 - leverage < kLeverageFloor) floored_ = true;
      rowScale_[i] = 1.0 / std::sqrt(std::max(1.0 - leverage, kLeverageFloor));
    }

  const auto r0 = static_cast<std::size_t>(r0_);
  // B' Y, fixed until the next useModel: B times it is the part of the data that the residuals
  // leave out.
  g_.assign(r0 * m, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (int e = data_.ibeg[i]; e < data_.iend[i]; ++e) {
      const auto j = static_cast<std::size_t>(data_.ispec[static_cast<std::size_t>(e)]);
      const double y = scaled_[static_cast<std::size_t>(e)];
      for (std::size_t r = 0; r < r0; ++r) g_[r * m + j] += b_[i * r0 + r] * y;
    }
}

PermutedFit PermutationFits::fit(std::span<const int> baseOrder, std::span<const int> pi) const {
  Work w;
  return fit(baseOrder, pi, w);
}

PermutedFit PermutationFits::fit(std::span<const int> baseOrder, std::span<const int> pi, Work& w) const {
  const auto n = static_cast<std::size_t>(n_), m = static_cast<std::size_t>(m_);
  const auto k = static_cast<std::size_t>(k_), r0 = static_cast<std::size_t>(r0_), px = static_cast<std::size_t>(px_);
  // The columns follow the residuals: sample pi[p] lends its residuals to baseOrder[p], so
  // its row of the projection carries the columns' values at baseOrder[p].
  w.moved.assign(n * k, 0.0);
  // With baseOrder[0] = 2 and pi[0] = 5, row 5 takes row 2 of a_ times the scale of sample 5, the
  // one that lends. pi must name each sample once, or a row would stay 0.
  for (std::size_t p = 0; p < n; ++p) {
    const auto to = static_cast<std::size_t>(pi[p]);
    const double* from = &a_[static_cast<std::size_t>(baseOrder[p]) * k];
    const double scale = rowScale_[to];
    for (std::size_t c = 0; c < k; ++c) w.moved[to * k + c] = from[c] * scale;
  }
  w.products.assign(m * k, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double* row = &w.moved[i * k];
    for (int e = data_.ibeg[i]; e < data_.iend[i]; ++e) {
      const double y = scaled_[static_cast<std::size_t>(e)];
      double* product = &w.products[static_cast<std::size_t>(data_.ispec[static_cast<std::size_t>(e)]) * k];
      for (std::size_t c = 0; c < k; ++c) product[c] += y * row[c];
    }
  }
  // Less what the null model accounts for: moved' B (B' Y).
  w.nullPart.assign(k * r0, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < k; ++c) {
      const double x = w.moved[i * k + c];
      for (std::size_t r = 0; r < r0; ++r) w.nullPart[c * r0 + r] += x * b_[i * r0 + r];
    }
  PermutedFit f;
  // Explanatory columns by explanatory columns, not species by species: both products have the
  // same nonzero eigenvalues.
  w.cross.assign(px * px, 0.0);
  for (std::size_t j = 0; j < m; ++j) {
    double* product = &w.products[j * k];
    for (std::size_t c = 0; c < k; ++c) {
      double s = 0.0;
      for (std::size_t r = 0; r < r0; ++r) s += w.nullPart[c * r0 + r] * g_[r * m + j];
      product[c] -= s;
    }
    for (std::size_t c = 0; c < px; ++c) {
      f.trace += product[c] * product[c];
      for (std::size_t c2 = 0; c2 <= c; ++c2) w.cross[c * px + c2] += product[c] * product[c2];
    }
    // About 0 in the samples' own order without leverage correction, where the residuals are
    // orthogonal to these columns.
    for (std::size_t c = px; c < k; ++c) f.covariables += product[c] * product[c];
  }
  for (std::size_t c = 0; c < px; ++c)
    for (std::size_t c2 = 0; c2 < c; ++c2) w.cross[c2 * px + c] = w.cross[c * px + c2];
  f.first = largestEigenvalue(w.cross, px_);
  return f;
}

void PermutationFits::fitAll(std::span<const int> baseOrder, std::span<const int> pis, std::span<PermutedFit> out,
                             int threads) const {
  const std::size_t n = static_cast<std::size_t>(n_), count = out.size();
  const std::size_t workers = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), 1, std::max<std::size_t>(count, 1));
  auto run = [&](std::size_t from, std::size_t to) {
    Work w;
    for (std::size_t r = from; r < to; ++r) out[r] = fit(baseOrder, pis.subspan(r * n, n), w);
  };
  if (workers == 1) {
    run(0, count);
    return;
  }
  std::vector<std::thread> pool;
  // Rounded up, so the last ranges may be short or empty: 9 permutations on 6 workers give chunks
  // of 2, the fifth worker gets one and the sixth none.
  const std::size_t chunk = (count + workers - 1) / workers;
  for (std::size_t t = 0; t < workers; ++t) {
    const std::size_t from = t * chunk, to = std::min(count, from + chunk);
    if (from < to) pool.emplace_back(run, from, to);
  }
  for (std::thread& t : pool) t.join();
}

}  // namespace engine
