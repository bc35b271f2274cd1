#include "Standard.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Engine.h"
#include "FormatWriter.h"
#include "Kernels.h"
#include "ValueRange.h"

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

// Standardisation by samples: each sample scaled to unit norm about its mean, the absent
// species counted as zeros.
void standardiseSamples(Engine& e, AnalysisData& data, SampleMeans& means, double speciesWeightSum) {
  SpeciesStore& sp = data.species;
  const auto& w = data.speciesWeights;
  for (int i = 0; i < data.nall; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double a = data.sampleWeights[ii];
    double ss = 0.0, sw = 0.0;
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) {
      const double wj = w[static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)])];
      const double d = sp.yval[static_cast<std::size_t>(p)] / (a * wj) - means.m[ii];
      ss += wj * d * d;
      sw += wj;
    }
    if (ss < 1e-8) {
      e.showAndPrint(fmtio::write("(/' ** Sample ',I5,' is empty: it cannot be standardized! **')",
                                  {static_cast<long long>(std::abs(sp.isampno[ii]))}));
    }
    const double r = std::max(std::sqrt((speciesWeightSum - sw) * means.m[ii] * means.m[ii] + ss), 0.0001);
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) sp.yval[static_cast<std::size_t>(p)] /= r;
    means.m[ii] /= r;
  }
}

// Per-species sums of squares about the species means c_j and sample means m_i, over the
// active samples, absent species counted as zeros: the absent terms are summed in closed
// form and the stored entries corrected, so the cost follows the stored values.
std::vector<double> sumsOfSquares(const AnalysisData& data, const std::vector<double>& c, const SampleMeans& means,
                                  int nAct) {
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
  for (std::size_t j = 0; j < c.size(); ++j) v[j] = sumAD2 + 2.0 * c[j] * sumAD + c[j] * c[j] * sumA;
  for (int i = 0; i < nAct; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    const double dm = means.m[ii] - means.overall;
    for (int p = sp.ibeg[ii]; p < sp.iend[ii]; ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)]);
      const double absent = dm + c[j];
      const double present = sp.yval[static_cast<std::size_t>(p)] / (a[ii] * w[j]) - c[j] - dm;
      v[j] += a[ii] * (present * present - absent * absent);
    }
  }
  return v;
}

// A species standardised by its norm is scaled by at least this: below it, it has no variance.
constexpr double kLeastSpeciesScale = 0.0001;

void reportConstantSpecies(Engine& e, const AnalysisData& data, std::size_t j) {
  e.showAndPrint(fmtio::write("(' ** Species ',I5,' (',A,') has no variance: it cannot be standardized **')",
                              {static_cast<long long>(j + 1), speciesLabel(data, j).trimmed()}));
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
  std::vector<char> deleted(m, 0);
  for (std::size_t j = 0; j < m; ++j) {
    if (w[j] < kSupplementaryWeight) {
      deleted[j] = 1;
      w[j] = kDeletedWeight;
      r.t[j] = kDeletedWeight;
    } else if (w[j] > kSupplementaryWeight) {
      ++r.activeSpecies;
    }
  }
  double g = 0.0;
  for (double tj : r.t) g += tj;
  e.showAndPrint(fmtio::write("(' No. of active  species: ',I6)", {static_cast<long long>(r.activeSpecies)}));
  e.console.text(fmtio::write("(' No. of occurrences    : ',I6)", {static_cast<long long>(sp.nocc())}));

  // 2. Sample totals and the sum of the species weights.
  r.s.assign(static_cast<std::size_t>(n), 0.0);
  wasamp(std::vector<double>(m, 1.0), r.s, runsOf(sp, n));
  double bigW = 0.0;
  for (double wj : w) bigW += wj;

  SampleMeans means{std::vector<double>(static_cast<std::size_t>(n), 0.0), 0.0};
  std::vector<double> c(m, 0.0);
  if (options.linear()) {
    g = 0.0;
    for (int i = 0; i < nAct; ++i) g += a[static_cast<std::size_t>(i)];
    if (options.sampleCentring) {
      for (int i = 0; i < n; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        means.m[ii] = r.s[ii] / (a[ii] * bigW);
      }
      means.overall = overallMean(means.m, a, nAct, g);
    }
    if (options.sampleStandardisation) {
      standardiseSamples(e, data, means, bigW);
      means.overall = overallMean(means.m, a, nAct, g);
    }
    if (options.ity != -100) {
      waspec(std::span<const double>(ones).first(static_cast<std::size_t>(nAct)), r.t, runsOf(sp, nAct));
      for (std::size_t j = 0; j < m; ++j) c[j] = w[j] >= kSupplementaryWeight ? r.t[j] / (w[j] * g) : 0.0;
    }
  } else {
    for (int i = 0; i < nAct; ++i) a[static_cast<std::size_t>(i)] = r.s[static_cast<std::size_t>(i)];
    for (std::size_t j = 0; j < m; ++j) {
      w[j] = r.t[j] / g;
      c[j] = 1.0;
    }
  }

  r.v = sumsOfSquares(data, c, means, nAct);
  r.total = 0.0;
  for (std::size_t j = 0; j < m; ++j) r.total += w[j] * r.v[j];
  requireComputableSpecies(e, data, {r.t, r.v, deleted, r.total, g, options.linear()});

  if (options.linear()) {
    if (options.speciesStandardisation != 1) {
      e.showAndPrint(fmtio::write("(/' Total sum of squares in species data = ',G15.6)", {r.total}));
      e.showAndPrint(fmtio::write("(' Total standard deviation in species data TAU = ',G15.6)",
                                  {std::sqrt(r.total / (bigW * g))}));
      if (options.sampleCentring || options.sampleStandardisation)
        e.showAndPrint(" (after site centering/standardization, if in force)\n\n");
    }
    std::vector<double> scale(m);
    // Standardised by species, each species that varies contributes w_j / W to the total; one
    // without variance contributes (almost) nothing, and the total is what the species give.
    double standardisedTotal = 1.0;
    for (std::size_t j = 0; j < m; ++j) {
      if (options.speciesStandardisation == 0) {
        scale[j] = std::sqrt(r.total);
        r.v[j] /= r.total;
      } else {
        scale[j] = std::max(std::sqrt(r.v[j]) * std::sqrt(bigW), kLeastSpeciesScale);
        if (scale[j] > kLeastSpeciesScale) {
          r.v[j] = 1.0 / bigW;
        } else if (!deleted[j]) {
          standardisedTotal -= w[j] * (1.0 / bigW - r.v[j] / (scale[j] * scale[j]));
          if (w[j] > kSupplementaryWeight) reportConstantSpecies(e, data, j);
        }
      }
    }
    for (std::size_t p = 0; p < sp.yval.size(); ++p) {
      const auto j = static_cast<std::size_t>(sp.ispec[p]);
      if (w[j] >= kSupplementaryWeight) sp.yval[p] /= scale[j];
    }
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
  for (std::size_t j = 0; j < m; ++j) r.q[j] = r.t[j] / bigW;
  r.grandTotal = g;
  r.speciesWeightSum = bigW;
  return r;
}

}  // namespace engine
