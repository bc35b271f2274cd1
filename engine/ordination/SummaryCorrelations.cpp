#include "ordination/SummaryCorrelations.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "numeric/CrossProducts.h"
#include "numeric/Kernels.h"
#include "ordination/LinComb.h"
#include "numeric/PackedMatrix.h"
#include "results/RoundingZero.h"
#include "ordination/ScaleFac.h"

namespace engine {
namespace {

constexpr double kRelationTolerance = 1e-5;
constexpr std::size_t kAxisVariables = 8;

// The species totals as weights: a species not fitted (deleted, or absent) weighs nothing.
std::vector<double> countedTotals(const SummaryData& d) {
  const auto m = static_cast<std::size_t>(d.m);
  std::vector<double> totals(m);
  for (std::size_t j = 0; j < m; ++j) totals[j] = d.fittedSpecies[j] ? d.speciesTotals[j] : 0.0;
  return totals;
}

}  // namespace

std::vector<datafile::Label> correlationLabels(std::span<const datafile::Label> environmental) {
  constexpr std::string_view kAxisLabels = "SPEC AX1SPEC AX2SPEC AX3SPEC AX4ENVI AX1ENVI AX2ENVI AX3ENVI AX4";
  std::vector<datafile::Label> labels;
  for (std::size_t k = 0; k < kAxisVariables; ++k)
    labels.push_back(datafile::Label::fromText(kAxisLabels.substr(8 * k, 8)));
  labels.insert(labels.end(), environmental.begin(), environmental.end());
  return labels;
}

void correlateAxes(Engine& e, const SummaryData& d, const ScoreSets& sc, SummaryResult& r) {
  const auto nAct = static_cast<std::size_t>(d.nAct);
  const auto q = static_cast<std::size_t>(d.q);
  const std::size_t width = q + kAxisVariables;
  std::vector<double> table(nAct * width);
  for (std::size_t i = 0; i < nAct; ++i) {
    double* row = table.data() + i * width;
    for (std::size_t k = 0; k < 4; ++k) {
      row[k] = sc.x[k][i];
      row[4 + k] = sc.z[k][i];
    }
    for (std::size_t j = 0; j < q; ++j) row[kAxisVariables + j] = d.environmental[i * q + j];
  }
  CrossProducts cp = crossPr(table, d.nAct, static_cast<int>(width), d.sampleWeights.first(nAct));
  const Correlations c = ssPCor(e, cp.sscp, static_cast<int>(width), cp.weightSum);
  r.correlations = std::move(cp.sscp);
  r.means = std::move(cp.mean);
  // The axis scores are centred (but in a rescaled analysis): a mean within rounding of the
  // scores it averages is 0.
  for (std::size_t k = 0; k < kAxisVariables; ++k) {
    double largest = 0.0;
    for (std::size_t i = 0; i < nAct; ++i) largest = std::max(largest, std::fabs(table[i * width + k]));
    r.means[k] = withoutRounding(r.means[k], largest);
  }
  r.sds = c.sd;
  for (std::size_t k = 0; k < 4; ++k) r.speciesEnvironment[k] = r.correlations[packedIndex(4 + k, k)];
  // The highest axis whose scores vary, even when a lower one does not.
  r.axisCount = 0;
  for (int k = 4; k >= 1 && r.axisCount == 0; --k)
    if (r.sds[static_cast<std::size_t>(k - 1)] > kRelationTolerance) r.axisCount = k;
}

void clearUnspannedAxes(int spanned, int q, SummaryResult& r) {
  const auto variables = static_cast<std::size_t>(q), before = static_cast<std::size_t>(std::max(spanned, 0));
  for (std::size_t k = before; k < 4; ++k) {
    for (std::size_t j = 0; j < variables; ++j) r.correlations[packedIndex(kAxisVariables + j, k)] = 0.0;
    for (std::size_t l = 0; l < before; ++l) r.correlations[packedIndex(4 + l, k)] = 0.0;
    r.speciesEnvironment[k] = 0.0;
  }
}

void interSetCorrelations(const SummarySettings& s, const SummaryData& d, SummaryResult& r) {
  const auto q = static_cast<std::size_t>(d.q);
  r.interSet.assign(4 * q, 0.0);
  r.biplot.assign(4 * q, 0.0);
  r.meanSquaredCorrelation = {};
  for (std::size_t k = 0; k < 4; ++k) {
    // Hill's scaling stretched the axis by 1/sqrt(1 - lambda); the factor brings the
    // biplot scores back to the scale of the species scores.
    double factor = 1.0;
    if (static_cast<int>(k) >= r.axisCount)
      factor = 0.0;
    else if (s.ity >= 1 && hillScaling(s.ity, s.scaling) && d.eigenvalues[k] < 0.999)
      factor = 1.0 - d.eigenvalues[k];
    for (std::size_t j = 0; j < q; ++j) {
      // A correlation is at most 1 in magnitude: that is its scale.
      const double rjk = withoutRounding(r.correlations[packedIndex(kAxisVariables + j, k)], 1.0);
      r.interSet[k * q + j] = rjk;
      r.biplot[k * q + j] = rjk * r.sds[kAxisVariables + j] * r.sds[k] * factor;
      r.meanSquaredCorrelation[k] += rjk * rjk / static_cast<double>(q);
    }
  }
}

void regressionBiplot(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p) {
  const auto q = static_cast<std::size_t>(d.q);
  const auto axes = static_cast<std::size_t>(p);
  // Uncentred weighted cross-products of the species scores (the weights sum to 1).
  CrossProducts cp = crossPr(speciesTable, d.m, 4, d.speciesWeights);
  std::vector<double>& g = cp.sscp;
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = 0; b <= a; ++b) g[packedIndex(a, b)] += cp.mean[a] * cp.mean[b];
  for (std::size_t i = packedSize(axes); i < g.size(); ++i) g[i] = 0.0;
  const std::vector<double> ones(4, 1.0);
  for (int pivot = 0; pivot < p; ++pivot) sweep(ones, g, pivot, p, kRelationTolerance);
  // The sweep leaves minus the inverse. A variable that the species scores of the other axes
  // give whole (a canonical axis' species scores are the species' averages of its combination
  // of the variables) has the coefficient 0 on axis k: its terms cancel, and leave rounding.
  for (std::size_t j = 0; j < q; ++j)
    for (std::size_t k = 0; k < 4; ++k) {
      double sum = 0.0, terms = 0.0;
      for (std::size_t a = 0; a < axes; ++a) {
        const double term = g[packedIndex(k, a)] * r.sds[a] * r.interSet[a * q + j];
        sum -= term;
        terms += std::fabs(term);
      }
      r.biplot[k * q + j] = withoutRounding(sum, terms);
    }
}

void relationFractions(const SummaryData& d, std::span<const double> speciesTable, SummaryResult& r, int p) {
  if (d.sumCanonical <= 0.0) return;
  const std::vector<double> totals = countedTotals(d);
  for (int k = 1; k <= p; ++k)
    r.fractions[static_cast<std::size_t>(k - 1)] =
        linComb(speciesTable, r.biplot, d.q, d.inverse, totals, d.m, d.q, k) / d.sumCanonical;
  for (int k = p - 1; k >= 1; --k)
    r.fractions[static_cast<std::size_t>(k)] -= r.fractions[static_cast<std::size_t>(k - 1)];
  r.relationAxes = p;
}

void passiveRelationFractions(const SummarySettings& s, const SummaryData& d, std::span<const double> speciesTable,
                              SummaryResult& r, int p) {
  if (d.sumCanonical <= 0.0) return;
  const auto m = static_cast<std::size_t>(d.m), nAct = static_cast<std::size_t>(d.nAct);
  // An eigenvalue is the sum of squares of the sample scores under the sample totals when the
  // species scores have unit sum of squares under the species totals.
  const std::vector<double> speciesTotals = countedTotals(d);
  const std::span<const double> sampleTotals = d.sampleTotals.first(nAct);
  std::vector<double> directions(4 * m);  // orthonormal species vectors, column after column
  int kept = 0;
  std::vector<double> u(m), x(nAct), fitted(nAct), coefficients(static_cast<std::size_t>(d.q));
  for (std::size_t k = 0; k < static_cast<std::size_t>(p); ++k) {
    for (std::size_t j = 0; j < m; ++j) u[j] = speciesTable[j * 4 + k];
    // Unimodal species scores are positions: only their deviations from the mean count.
    if (s.ity >= 0) wcenter(u, d.speciesWeights.first(m));
    const double before = weightedSquares(u, speciesTotals);
    for (int pass = 0; pass < 2; ++pass) orthog(u, directions, d.m, kept, {}, speciesTotals);
    const double after = weightedSquares(u, speciesTotals);
    // An axis within the space of the earlier ones adds nothing.
    if (!(after > kRelationTolerance * before)) continue;
    for (double& v : u) v /= std::sqrt(after);
    putcol(u, kept++, directions, d.m);
    // The samples' weighted averages of the direction, fitted to the variables.
    wasamp(u, x, d.data);
    for (std::size_t i = 0; i < nAct; ++i) x[i] /= sampleTotals[i];
    if (s.ity < 0 && s.ity != -100) wcenter(x, d.sampleWeights.first(nAct));  // as the pass's own scores
    regEnv(x, fitted, sampleTotals, coefficients, d.q, d.environmental, d.inverse, false, true);
    r.fractions[k] = weightedSquares(fitted, sampleTotals) / d.sumCanonical;
  }
  r.relationAxes = p;
}

}  // namespace engine
