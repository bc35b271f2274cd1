#include "results/ResidualLengths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "data/AnalysisData.h"
#include "results/RoundingZero.h"

namespace engine {
namespace {

// The centred profiles e_ij of the samples and the metric of their squared length. Unimodal:
// e_ij = y_ij G / (s_i t_j) - 1 with the species weights t_j / G. Linear: the values per
// unit of weight, y_ij / (a_i w_j), centred by species over the active samples and, when
// the analysis asks, by samples, with the species weights w_j.
class Profiles {
 public:
  explicit Profiles(const DiagnosticData& d) : d_(d), m_(static_cast<std::size_t>(d.m)), speciesMeans_(m_, 0.0) {
    if (!d.linear()) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.nAct); ++i) {
      const std::vector<double> row = values(i);
      for (std::size_t j = 0; j < m_; ++j) speciesMeans_[j] += d.sampleWeights[i] * row[j];
    }
    if (d.model.ity == -100) std::fill(speciesMeans_.begin(), speciesMeans_.end(), 0.0);
  }

  // Linear methods: the species weights, where 1e-10 marks a supplementary species (weights
  // have no units); unimodal ones: the species fitted.
  bool counted(std::size_t j) const {
    return d_.linear() ? d_.speciesTotals[j] > kSupplementaryWeight : d_.fittedSpecies[j] != 0;
  }
  double metric(std::size_t j) const { return d_.linear() ? d_.speciesTotals[j] : d_.speciesWeights[j]; }

  // The inner product of two profiles (or directions) in the metric of the species counted.
  double inner(const std::vector<double>& a, const std::vector<double>& b) const {
    double sum = 0.0;
    for (std::size_t j = 0; j < m_; ++j)
      if (counted(j)) sum += metric(j) * a[j] * b[j];
    return sum;
  }

  std::vector<double> of(std::size_t i) const {
    std::vector<double> e = values(i);
    if (!d_.linear()) {
      for (double& v : e) v -= 1.0;
      return e;
    }
    for (std::size_t j = 0; j < m_; ++j) e[j] -= speciesMeans_[j];
    if (d_.samplesCentred) {
      double mean = 0.0, weights = 0.0;
      for (std::size_t j = 0; j < m_; ++j)
        if (counted(j)) {
          mean += metric(j) * e[j];
          weights += metric(j);
        }
      if (weights > 0.0)
        for (double& v : e) v -= mean / weights;
    }
    return e;
  }

 private:
  std::vector<double> values(std::size_t i) const {
    std::vector<double> row(m_, 0.0);
    // A passive sample's values were not weighted (its weight is a marker).
    const double a = d_.linear() ? (d_.sampleTotals[i] > kSupplementaryWeight ? d_.sampleTotals[i] : 1.0)
                                 : d_.sampleTotals[i] / d_.grandTotal;
    if (a <= 0.0) return row;
    for (int p = d_.data.ibeg[i]; p < d_.data.iend[i]; ++p) {
      const auto j = static_cast<std::size_t>(d_.data.ispec[static_cast<std::size_t>(p)]);
      if (counted(j)) row[j] = d_.data.yval[static_cast<std::size_t>(p)] / (a * d_.speciesTotals[j]);
    }
    return row;
  }

  const DiagnosticData& d_;
  std::size_t m_;
  std::vector<double> speciesMeans_;
};

// The directions of the species scores of the four axes, made orthonormal in the metric of
// the profiles one after the other: the first s of them span what axes 1..s reconstruct.
// The loadings of unconstrained axes are not orthogonal to those of canonical ones, so taking
// each axis off in turn would not leave the residual of a projection.
std::array<std::vector<double>, 4> axisDirections(const DiagnosticData& d, const Profiles& profiles) {
  const auto m = static_cast<std::size_t>(d.m);
  std::array<std::vector<double>, 4> q;
  for (std::size_t k = 0; k < 4; ++k) {
    q[k].assign(m, 0.0);
    for (std::size_t j = 0; j < m; ++j) q[k][j] = d.speciesTable[j * 4 + k];
    const double own = profiles.inner(q[k], q[k]);
    for (std::size_t l = 0; l < k; ++l) {
      const double along = profiles.inner(q[k], q[l]);
      for (std::size_t j = 0; j < m; ++j) q[k][j] -= along * q[l][j];
    }
    // What is left of a direction within the span of the ones before is rounding, judged
    // against the direction's own length: such an axis fits nothing more.
    const double left = profiles.inner(q[k], q[k]);
    const double norm = left > 1e-20 * own ? std::sqrt(left) : 0.0;
    for (double& v : q[k]) v = norm > 0.0 ? v / norm : 0.0;
  }
  return q;
}

}  // namespace

SpeciesColumns fitRes(const DiagnosticData& d) {
  const auto n = static_cast<std::size_t>(d.n), m = static_cast<std::size_t>(d.m);
  const double scale = d.linear() ? d.totalSumOfSquares : 1.0;
  const Profiles profiles(d);
  const std::array<std::vector<double>, 4> directions = axisDirections(d, profiles);
  SpeciesColumns c;
  for (auto& v : c.axes) v.assign(n, 0.0);
  for (auto& v : c.extras) v.assign(n, 0.0);
  double longest = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::vector<double> e = profiles.of(i);
    longest = std::max(longest, profiles.inner(e, e));
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<double> e = profiles.of(i);
    // A sample at the centroid has a length of rounding, which no fraction of fit divides:
    // it has neither length nor fit.
    if (withoutRounding(std::sqrt(profiles.inner(e, e)), std::sqrt(longest)) == 0.0) continue;
    const double whole = profiles.inner(e, e) * scale;
    for (std::size_t k = 0; k < 4; ++k) {
      const double along = profiles.inner(e, directions[k]);
      for (std::size_t j = 0; j < m; ++j) e[j] -= along * directions[k][j];
      const double residual = profiles.inner(e, e) * scale;
      c.axes[k][i] = residual;
      if (static_cast<int>(k) + 1 == d.axes) c.extras[1][i] = whole > 0.0 ? 100.0 * (whole - residual) / whole : 0.0;
    }
    c.extras[0][i] = whole * d.valueScale;
  }
  return c;
}

}  // namespace engine
