#include "prepare/Standard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

#include "Engine.h"
#include "format/FormatWriter.h"
#include "numeric/Kernels.h"
#include "prepare/SpeciesCentring.h"
#include "prepare/UnitScale.h"
#include "prepare/ValueRange.h"

namespace engine {
namespace {

SparseRuns runsOf(const SpeciesStore& sp, int samples) {
  const auto n = static_cast<std::size_t>(samples);
  return SparseRuns{std::span<const int>(sp.ibeg).first(n), std::span<const int>(sp.iend).first(n), sp.ispec, sp.yval};
}

// Centring by samples: sample means m_i and their weighted mean M over the active samples.
struct SampleMeans {
  std::vector<double> m;
  double overall = 0.0;
};

double overallMean(const std::vector<double>& m, const std::vector<double>& a, int nAct, double g) {
  double sum = 0.0;
  for (int i = 0; i < nAct; ++i) sum += m[static_cast<std::size_t>(i)] * a[static_cast<std::size_t>(i)];
  return sum / g;
}

// The sample means m_i = s_i / (a_i W) of the stored values, s_i each sample's total over the
// species counted, and their overall mean; g: the weight of the active samples.
SampleMeans sampleMeans(const AnalysisData& data, std::span<const double> counted, double bigW, double g) {
  SampleMeans means{std::vector<double>(static_cast<std::size_t>(data.nall), 0.0), 0.0};
  wasamp(counted, means.m, runsOf(data.species, data.nall));
  for (std::size_t i = 0; i < means.m.size(); ++i) means.m[i] /= data.sampleWeights[i] * bigW;
  means.overall = overallMean(means.m, data.sampleWeights, data.species.nsamp, g);
  return means;
}

// Whether values (with their weights) are constant, or with `aboutZero` all zero, judged
// against their own size as the explanatory variables are (UnitScale.h).
bool withoutVariance(std::vector<double>& values, std::vector<double>& weights, bool aboutZero) {
  if (aboutZero) {
    values.push_back(0.0);
    weights.push_back(1.0);
  }
  const double scale = unitScale(largestMagnitude(values));
  for (double& v : values) v *= scale;
  return constantOver(values, weights);
}

// The divisor of values without variance, of largest magnitude `largest`: it keeps their
// rounding at the rounding of the others' unit norm, in any units.
double divisorWithoutVariance(double largest, double norm) { return largest > 0.0 ? largest * norm : 1.0; }

// Standardisation by samples: each sample scaled to unit norm about its mean (or about 0),
// the absent species counted as zeros; deleted species take no part. The norm is computed on
// scaled values, so that it holds in any units.
void standardiseSamples(Engine& e, AnalysisData& data, SampleMeans& means, double speciesWeightSum, bool centred,
                        std::span<const char> deleted) {
  SpeciesStore& sp = data.species;
  const auto& w = data.speciesWeights;
  const auto counted = static_cast<std::size_t>(std::count(deleted.begin(), deleted.end(), 0));
  std::vector<double> row, weights;
  for (int i = 0; i < data.nall; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double a = data.sampleWeights[ii];
    double sw = 0.0;
    row.clear();
    weights.clear();
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      if (deleted[j]) continue;
      sw += w[j];
      row.push_back(sp.yval[static_cast<std::size_t>(p)] / (a * w[j]));
      weights.push_back(w[j]);
    }
    if (row.size() < counted) {  // the absent species
      row.push_back(0.0);
      weights.push_back(std::max(speciesWeightSum - sw, 0.0));
    }
    const double largest = largestMagnitude(row);
    double r = scaledNorm(row, weights, means.m[ii]);
    if (withoutVariance(row, weights, !centred) || !(r > 0.0)) {
      e.showAndPrint(fmtio::write("(/' ** Sample ',I5,' is empty: it cannot be standardized! **')",
                                  {static_cast<long long>(std::abs(sp.isampno[ii]))}));
      r = divisorWithoutVariance(largest, std::sqrt(speciesWeightSum));
    }
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) sp.yval[static_cast<std::size_t>(p)] /= r;
    means.m[ii] /= r;
  }
}

// Per-species sums of squares about the species means c_j and sample means m_i, over the
// active samples, absent species counted as zeros: the absent terms are summed in closed
// form and the stored entries corrected, so the cost follows the stored values.
std::vector<double> sumsOfSquares(const AnalysisData& data, const std::vector<double>& c, const SampleMeans& means,
                                  int nAct, std::span<const char> deleted) {
  const SpeciesStore& sp = data.species;
  const auto& a = data.sampleWeights;
  const auto& w = data.speciesWeights;
  double sumA = 0.0, sumAD = 0.0, sumAD2 = 0.0;  // over samples of a, a(m - M), a(m - M)^2
  for (int i = 0; i < nAct; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double dm = means.m[ii] - means.overall;
    sumA += a[ii];
    sumAD += a[ii] * dm;
    sumAD2 += a[ii] * dm * dm;
  }
  std::vector<double> v(c.size());
  for (std::size_t j = 0; j < c.size(); ++j) v[j] = deleted[j] ? 0.0 : sumAD2 + 2.0 * c[j] * sumAD + c[j] * c[j] * sumA;
  for (int i = 0; i < nAct; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double dm = means.m[ii] - means.overall;
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      if (deleted[j]) continue;
      const double absent = dm + c[j];
      const double present = sp.yval[static_cast<std::size_t>(p)] / (a[ii] * w[j]) - c[j] - dm;
      v[j] += a[ii] * (present * present - absent * absent);
    }
  }
  return v;
}

// The values of each species in the active samples as its standardisation sees them,
// y_ij / (a_i w_j) - m_i (absent: -m_i), one species at a time.
class StandardisedColumns {
 public:
  StandardisedColumns(const AnalysisData& data, const SampleMeans& means, int nAct)
      : data_(data), means_(means), nAct_(static_cast<std::size_t>(nAct)), entries_(static_cast<std::size_t>(data.species.nspec)) {
    const SpeciesStore& sp = data.species;
    for (std::size_t i = 0; i < nAct_; ++i)
      for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p)
        entries_[static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)])].push_back({i, static_cast<std::size_t>(p)});
  }
  std::vector<double> column(std::size_t j) const {
    std::vector<double> x(nAct_);
    for (std::size_t i = 0; i < nAct_; ++i) x[i] = -means_.m[i];
    for (const auto& [i, p] : entries_[j])
      x[i] += data_.species.yval[p] / (data_.sampleWeights[i] * data_.speciesWeights[j]);
    return x;
  }

 private:
  const AnalysisData& data_;
  const SampleMeans& means_;
  std::size_t nAct_;
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> entries_;  // per species: (sample, entry)
};

void reportConstantSpecies(Engine& e, const AnalysisData& data, std::size_t j) {
  e.showAndPrint(fmtio::write("(' ** Species ',I5,' (',A,') has no variance: it cannot be standardized **')",
                              {static_cast<long long>(j + 1), speciesLabel(data, j).trimmed()}));
}

struct SpeciesScaling {
  const SampleMeans& means;
  std::span<const double> speciesMeans;  // c_j
  int nAct;
  double g, bigW;
  bool aboutZero;  // species are not centred
  std::span<const char> deleted;
};

// Standardisation by species: each species that varies is scaled to contribute w_j / W to
// the total; one without variance (judged in its own units) contributes nothing but its
// rounding. The norms are computed on scaled values, in each species' own units. Turns the
// sums of squares v into shares and fills the divisors; returns the total that the species give.
double standardiseSpecies(Engine& e, const AnalysisData& data, const SpeciesScaling& s, std::vector<double>& v,
                          std::vector<double>& scale) {
  const StandardisedColumns columns(data, s.means, s.nAct);
  const auto& w = data.speciesWeights;
  const std::vector<double> weights(data.sampleWeights.begin(), data.sampleWeights.begin() + s.nAct);
  std::vector<double> columnWeights;
  double total = 1.0;
  for (std::size_t j = 0; j < v.size(); ++j) {
    if (s.deleted[j]) continue;
    std::vector<double> x = columns.column(j);
    columnWeights = weights;
    const double largest = largestMagnitude(x);
    // The sum of squares about c_j - M, as the shares have it.
    const double norm = scaledNorm(x, weights, s.speciesMeans[j] - s.means.overall);
    if (!withoutVariance(x, columnWeights, s.aboutZero) && norm > 0.0) {
      scale[j] = norm * std::sqrt(s.bigW);
      v[j] = 1.0 / s.bigW;
      continue;
    }
    scale[j] = divisorWithoutVariance(largest, std::sqrt(s.g * s.bigW));
    v[j] = (norm / scale[j]) * (norm / scale[j]);
    total -= w[j] * (1.0 / s.bigW - v[j]);
    if (w[j] > kSupplementaryWeight) reportConstantSpecies(e, data, j);
  }
  return total;
}

}  // namespace

Standardised standard(Engine& e, AnalysisData& data, const AnalysisOptions& options) {
  SpeciesStore& sp = data.species;
  const int nAct = sp.nsamp;
  const int n = data.nall;
  const auto m = static_cast<std::size_t>(sp.nspec);
  auto& a = data.sampleWeights;
  auto& w = data.speciesWeights;
  Standardised r;

  // 1. Species totals over the active samples; the weight markers; the active species.
  std::vector<double> ones(static_cast<std::size_t>(n), 1.0);
  r.t.assign(m, 0.0);
  waspec(std::span<const double>(ones).first(static_cast<std::size_t>(nAct)), r.t, runsOf(sp, nAct));
  // A deleted species is flagged; it keeps the marker as its weight (the species table shows
  // it) and as its total (the divisor of its values, which become 0), but nothing tells it by
  // that value, and it takes no part in any total or share, whatever the units of the others.
  r.deleted.assign(m, 0);
  r.fitted.assign(m, 1);
  r.offsets.assign(m, 0.0);
  std::vector<char>& deleted = r.deleted;
  std::vector<double> counted(m, 1.0);
  for (std::size_t j = 0; j < m; ++j) {
    if (w[j] < kSupplementaryWeight) {
      deleted[j] = 1;
      r.fitted[j] = 0;
      counted[j] = 0.0;
      w[j] = kDeletedWeight;
      r.t[j] = kDeletedWeight;
    } else if (w[j] > kSupplementaryWeight) {
      ++r.activeSpecies;
    }
    // Absent from the active samples: the exact zero of a total of non-negative values.
    if (!options.linear() && !(r.t[j] > 0.0)) r.fitted[j] = 0;
  }
  for (std::size_t p = 0; p < sp.yval.size(); ++p)
    if (deleted[static_cast<std::size_t>(sp.ispec[p])]) sp.yval[p] = 0.0;
  double g = 0.0;
  for (std::size_t j = 0; j < m; ++j) g += counted[j] * r.t[j];
  e.showAndPrint(fmtio::write("(' No. of active  species: ',I6)", {static_cast<long long>(r.activeSpecies)}));
  e.console.text(fmtio::write("(' No. of occurrences    : ',I6)", {static_cast<long long>(sp.nocc())}));

  // 2. Sample totals and the sum of the species weights.
  r.s.assign(static_cast<std::size_t>(n), 0.0);
  wasamp(counted, r.s, runsOf(sp, n));
  double bigW = 0.0;
  for (std::size_t j = 0; j < m; ++j) bigW += counted[j] * w[j];

  SampleMeans means{std::vector<double>(static_cast<std::size_t>(n), 0.0), 0.0};
  std::vector<double> c(m, 0.0);
  if (options.linear()) {
    g = 0.0;
    for (int i = 0; i < nAct; ++i) g += a[static_cast<std::size_t>(i)];
    if (options.sampleCentring) means = sampleMeans(data, counted, bigW, g);
    if (options.sampleStandardisation) {
      standardiseSamples(e, data, means, bigW, options.sampleCentring, deleted);
      means.overall = overallMean(means.m, a, nAct, g);
    }
    if (options.ity != -100) {
      r.offsets = centreHeldSpecies(data, deleted);
      if (options.sampleCentring) means = sampleMeans(data, counted, bigW, g);
      waspec(std::span<const double>(ones).first(static_cast<std::size_t>(nAct)), r.t, runsOf(sp, nAct));
      for (std::size_t j = 0; j < m; ++j) c[j] = w[j] >= kSupplementaryWeight ? r.t[j] / (w[j] * g) : 0.0;
    }
  } else {
    for (int i = 0; i < nAct; ++i) a[static_cast<std::size_t>(i)] = r.s[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < m; ++j) {
      if (!deleted[j]) w[j] = r.t[j] / g;
      c[j] = 1.0;
    }
  }

  r.v = sumsOfSquares(data, c, means, nAct, deleted);
  r.total = 0.0;
  for (std::size_t j = 0; j < m; ++j) r.total += counted[j] * w[j] * r.v[j];
  requireComputableSpecies(e, data,
                           {r.t, r.v, deleted, r.total, g, options.linear(), options.speciesStandardisation == 1});

  if (options.linear()) {
    if (options.speciesStandardisation != 1) {
      e.showAndPrint(fmtio::write("(/' Total sum of squares in species data = ',G15.6)", {r.total}));
      e.showAndPrint(fmtio::write("(' Total standard deviation in species data TAU = ',G15.6)",
                                  {std::sqrt(r.total / (bigW * g))}));
      if (options.sampleCentring || options.sampleStandardisation)
        e.showAndPrint(" (after site centering/standardization, if in force)\n\n");
    }
    std::vector<double> scale(m, 1.0);
    double standardisedTotal = 1.0;
    if (options.speciesStandardisation == 0) {
      for (std::size_t j = 0; j < m; ++j) {
        if (deleted[j]) continue;
        scale[j] = std::sqrt(r.total);
        r.v[j] /= r.total;
      }
    } else {
      standardisedTotal =
          standardiseSpecies(e, data, {means, c, nAct, g, bigW, options.ity == -100, deleted}, r.v, scale);
    }
    for (std::size_t p = 0; p < sp.yval.size(); ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[p]);
      if (w[j] >= kSupplementaryWeight) sp.yval[p] /= scale[j];
    }
    for (std::size_t j = 0; j < m; ++j)
      if (w[j] >= kSupplementaryWeight) r.offsets[j] /= scale[j];
    r.totalSumOfSquares = options.speciesStandardisation == 0 ? r.total : bigW * g;
    r.total = options.speciesStandardisation == 0 ? 1.0 : standardisedTotal;
    for (int i = 0; i < n; ++i) r.s[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i)];
    r.t = w;
  } else {
    for (double& vj : r.v) vj /= g;
    r.total /= g;
    e.showAndPrint(fmtio::write("(/' Total inertia in species data=',/' Sum of all eigenvalues of CA = ',F10.5/)", {r.total}));
    bigW = g;
  }

  r.p.assign(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < nAct; ++i) r.p[static_cast<std::size_t>(i)] = r.s[static_cast<std::size_t>(i)] / g;
  r.q.resize(m);
  for (std::size_t j = 0; j < m; ++j) r.q[j] = counted[j] * r.t[j] / bigW;
  r.grandTotal = g;
  r.speciesWeightSum = bigW;
  return r;
}

}  // namespace engine
