#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ordination/CovarianceScale.h"
#include "ordination/CumulativePercentages.h"
#include "tests/ExampleTables.h"
#include "tests/OrdinationReference.h"
#include "numeric/PackedMatrix.h"
#include "tests/SummaryFixture.h"

namespace engine {
namespace {

// The data as the input leaves them: every stored value carries its sample's and its
// species' weight.
AnalysisData weightedData(const TableRows& table, const ordref::Weights& w, int nAct = -1) {
  AnalysisData d = denseData(table, nAct);
  for (std::size_t i = 0; i < table.size(); ++i) {
    d.sampleWeights[i] = w.a(i);
    for (int p = d.species.ibeg[i]; p < d.species.iend[i]; ++p) {
      const auto e = static_cast<std::size_t>(p);
      d.species.yval[e] *= w.a(i) * w.w(static_cast<std::size_t>(d.species.ispec[e]));
    }
  }
  for (std::size_t j = 0; j < d.speciesWeights.size(); ++j) d.speciesWeights[j] = w.w(j);
  return d;
}

SummarySettings settingsFor(int ity, int scaling) {
  SummarySettings s;
  s.ity = ity;
  s.scaling = scaling;
  return s;
}

void expectRelative(double got, double want, double tolerance, const std::string& what) {
  EXPECT_NEAR(got, want, tolerance * std::max(std::fabs(want), 1e-12)) << what;
}

// The totals, the eigenvalues and the species-environment correlations against the direct
// decomposition; for canonical axes the relation explained is their share of the canonical total.
void expectReference(const HarnessResult& h, const SummaryRun& run, const ordref::Reference& want,
                     const std::string& what) {
  expectRelative(run.sumEigenvalues, want.total, 1e-6, what + ": sum of all eigenvalues");
  expectRelative(run.sumCanonical, want.canonicalTotal, 1e-6, what + ": sum of canonical eigenvalues");
  double canonicalSum = 0.0;
  for (std::size_t k = 0; k < 4; ++k) {
    const double lambda = h.axes[k].eigenvalue;
    EXPECT_NEAR(lambda, want.eigenvalues[k], 1e-6 * want.eigenvalues[0]) << what << " axis " << k + 1;
    if (h.nExpl == 0 || lambda < 1e-9) continue;
    // Linear-combination scores, and so correlations, exist for the canonical axes, and for
    // every axis of an unconstrained analysis.
    const bool canonical = static_cast<int>(k) < h.neigz;
    if (!canonical && h.neigz > 0) continue;
    const double rho = run.result.speciesEnvironment[k];
    EXPECT_GT(rho, 0.0) << what << " axis " << k + 1;
    EXPECT_LE(rho, 1.0 + 1e-12) << what << " axis " << k + 1;
    if (!canonical) continue;
    canonicalSum += lambda;
    EXPECT_NEAR(run.result.cumulativeRelation[k], 100.0 * canonicalSum / want.canonicalTotal, 1e-4)
        << what << " axis " << k + 1;
  }
}

struct ReferenceCase {
  const char* name;
  int ity;
  int neigz;
  bool env;
  bool cov;
  ordref::Weights weights;
};

TEST(Summary, TotalsAndCorrelationsMatchTheReference) {
  const TableRows valley = exampleRows("valley_species.dta");
  const TableRows env = exampleRows("valley_env.dta");
  const TableRows cov = exampleRows("valley_cov.dta");
  ordref::Weights weights;
  for (std::size_t i = 0; i < valley.size(); ++i) weights.samples.push_back(0.5 + 0.1 * static_cast<double>(i % 7));
  for (std::size_t j = 0; j < valley[0].size(); ++j) weights.species.push_back(1.5 - 0.1 * static_cast<double>(j % 9));
  const ReferenceCase cases[] = {
      {"PCA", -1, 0, false, false, {}},
      {"CA with variables", 1, 0, true, false, {}},
      {"PCA with variables", -1, 0, true, false, {}},
      {"RDA", -1, 4, true, false, {}},
      {"CCA", 1, 4, true, false, {}},
      {"partial PCA", -1, 0, false, true, {}},
      {"partial RDA", -1, 4, true, true, {}},
      {"partial CCA", 1, 4, true, true, {}},
      {"partial CA with variables", 1, 0, true, true, {}},
      {"hybrid RDA", -1, 1, true, false, {}},
      {"hybrid CCA", 1, 2, true, true, {}},
      {"weighted RDA", -1, 4, true, true, weights},
      {"weighted CCA", 1, 4, true, false, weights},
      {"weighted CA with variables", 1, 0, true, false, weights},
  };
  const TableRows none;
  for (const ReferenceCase& c : cases) {
    const TableRows& e = c.env ? env : none;
    const TableRows& k = c.cov ? cov : none;
    const HarnessResult h = runOrdination(weightedData(valley, c.weights), c.ity, c.neigz, e, k);
    const SummaryRun run = runSummary(h, settingsFor(c.ity, 2));
    const ordref::Model model = c.ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal;
    expectReference(h, run, ordref::reference(valley, model, e, k, c.neigz, c.weights), c.name);
  }
}

TEST(Summary, RandomTablesMatchTheReference) {
  for (std::uint64_t seed : {5u, 11u}) {
    const TableRows table = randomRows(seed, 18, 9, true);
    const TableRows env = randomRows(seed + 100, 18, 3, false);
    for (int ity : {-1, 1})
      for (int neigz : {0, 4}) {
        const HarnessResult h = runOrdination(table, ity, neigz, env);
        const SummaryRun run = runSummary(h, settingsFor(ity, 1));
        const ordref::Model model = ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal;
        expectReference(
            h, run, ordref::reference(table, model, env, {}, neigz),
            "seed " + std::to_string(seed) + " ity " + std::to_string(ity) + " neigz " + std::to_string(neigz));
      }
  }
}

// The weighted-average and linear-combination scores of a method that is not rescaled are
// centred: their means are 0, not the rounding of their sums, which the print file would show
// in exponent form beside a deviation below 0.1.
TEST(Summary, TheMeansOfCentredAxisScoresAreZero) {
  const TableRows table = randomRows(7, 18, 9, true);
  const TableRows env = randomRows(107, 18, 3, false);
  for (int ity : {-1, 1})
    for (int neigz : {0, 2, 4}) {
      const SummaryRun run = runSummary(runOrdination(table, ity, neigz, env), settingsFor(ity, 2));
      ASSERT_GE(run.result.means.size(), 8u);
      for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(run.result.means[k], 0.0) << "ity " << ity << " neigz " << neigz << " variable " << k + 1;
    }
}

TEST(Summary, FourAxesOfAFourDimensionalTableCarryTheWholeRelation) {
  // Four species in a PCA, or five in a CA, span four dimensions: the four axes of an
  // unconstrained analysis then carry all of the species-environment relation, also after a
  // covariable.
  const TableRows env = randomRows(24, 14, 2, false);
  const TableRows cov = randomRows(25, 14, 1, false);
  for (int ity : {-1, 1}) {
    const TableRows table = randomRows(23, 14, ity < 0 ? 4 : 5, false);
    const HarnessResult h = runOrdination(table, ity, 0, env, cov);
    const SummaryRun run = runSummary(h, settingsFor(ity, 2));
    EXPECT_NEAR(run.result.cumulativeRelation[3], 100.0, 1e-6) << ity;
    for (std::size_t k = 1; k < 4; ++k)
      EXPECT_GE(run.result.cumulativeRelation[k], run.result.cumulativeRelation[k - 1] - 1e-9) << ity;
    // Nor do the units of the variables matter.
    HarnessResult units = h;
    const double scale[] = {2.0, 0.25};
    for (std::size_t i = 0; i < units.z.size(); ++i) units.z[i] *= scale[i % 2];
    for (std::size_t a = 0; a < 2; ++a)
      for (std::size_t b = 0; b <= a; ++b) units.inverse[packedIndex(a, b)] /= scale[a] * scale[b];
    const SummaryRun rescaled = runSummary(units, settingsFor(ity, 2));
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(rescaled.result.cumulativeRelation[k], run.result.cumulativeRelation[k], 1e-9) << ity;
  }
}

TEST(Summary, PassiveSamplesKeepTheScoresOfTheirTwins) {
  // Two passive samples repeat active samples 3 and 10: their scores are those of the twins,
  // and the active analysis is that of the table without them.
  const TableRows valley = exampleRows("valley_species.dta");
  const TableRows env = exampleRows("valley_env.dta");
  const TableRows cov = exampleRows("valley_cov.dta");
  TableRows table = valley, covariables = cov;
  for (std::size_t twin : {2u, 9u}) {
    table.push_back(valley[twin]);
    covariables.push_back(cov[twin]);
  }
  const int nAct = static_cast<int>(valley.size());
  for (int ity : {-1, 1}) {
    const HarnessResult h = runOrdination(denseData(table, nAct), ity, 4, env, covariables);
    const SummaryRun run = runSummary(h, settingsFor(ity, -2));
    const ordref::Model model = ity < 0 ? ordref::Model::Linear : ordref::Model::Unimodal;
    expectReference(h, run, ordref::reference(valley, model, env, cov, 4), "passive");
    ASSERT_EQ(run.result.passiveScores.size(), 8u);
    const std::size_t twins[] = {2, 9};
    for (std::size_t p = 0; p < 2; ++p) {
      EXPECT_EQ(run.result.weightCopy[static_cast<std::size_t>(nAct) + p], 0.0);
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(run.result.passiveScores[4 * p + k], run.x[k][twins[p]], 1e-10) << ity;
        EXPECT_EQ(run.result.passiveScores[4 * p + k], run.x[k][static_cast<std::size_t>(nAct) + p]);
      }
    }
  }
}

// Abundance-weighted mean squared distance between the samples and their species on axis k.
double meanSquaredDistance(const HarnessResult& h, const std::vector<double>& x, const std::vector<double>& u) {
  const SpeciesStore& sp = h.data.species;
  double sum = 0.0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(sp.nsamp); ++i)
    for (int p = sp.ibeg[i]; p < sp.iend[i]; ++p) {
      const double d = x[i] - u[static_cast<std::size_t>(sp.ispec[static_cast<std::size_t>(p)])];
      sum += sp.yval[static_cast<std::size_t>(p)] * d * d;
    }
  return sum / h.st.grandTotal;
}

TEST(Summary, RankedCorrespondenceAnalysisIsScaledAndRegressedOnItsSpeciesScores) {
  const TableRows valley = exampleRows("valley_species.dta");
  const TableRows env = exampleRows("valley_env.dta");
  HarnessOptions ranks;
  ranks.jord = 1;
  ranks.reportMode = 0;
  const HarnessResult h = runOrdination(valley, 1, 0, env, {}, ranks);
  // Rank steps go on until the effective switch exceeds 1: at least to iteration 2.
  EXPECT_NE(h.screen.find("       at iteration  2\n"), std::string::npos);

  SummarySettings s = settingsFor(1, 2);
  s.jord = 1;
  s.biplotAxes = 2;
  const SummaryRun run = runSummary(h, s);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(meanSquaredDistance(h, run.x[k], run.u[k]), 1.0, 1e-8) << k;

  // Biplot scores: per variable the coefficients of its covariances with the two biplot
  // axes regressed on the species scores, with the species weights, without intercept.
  const std::size_t q = static_cast<std::size_t>(h.nExpl), m = run.table.size() / 4;
  for (std::size_t j = 0; j < q; ++j) {
    for (std::size_t a = 0; a < 2; ++a) {
      double fitted = 0.0;
      for (std::size_t b = 0; b < 2; ++b) {
        double g = 0.0;
        for (std::size_t sp = 0; sp < m; ++sp) g += h.st.q[sp] * run.table[sp * 4 + a] * run.table[sp * 4 + b];
        fitted += g * run.result.biplot[b * q + j];
      }
      const double covariance = run.result.sds[a] * run.result.interSet[a * q + j];
      EXPECT_NEAR(fitted, covariance, 1e-9) << j << ' ' << a;
    }
    EXPECT_EQ(run.result.biplot[2 * q + j], 0.0);
    EXPECT_EQ(run.result.biplot[3 * q + j], 0.0);
  }
  // The shares of the relation are those of the two biplot axes only.
  EXPECT_EQ(run.result.fractions[2], 0.0);
  EXPECT_EQ(run.result.relationAxes, 2);
}

TEST(Summary, RescaledAxesStartAtZero) {
  // A rescaled DCCA keeps the units of the rescaling; every axis is shifted to start at 0, the
  // species and the linear combinations by the same amount.
  HarnessOptions options;
  options.rescalings = 4;
  const HarnessResult h =
      runOrdination(exampleRows("valley_species.dta"), 0, 4, exampleRows("valley_env.dta"), {}, options);
  SummarySettings s = settingsFor(0, -2);
  s.rescalings = 4;
  const SummaryRun run = runSummary(h, s);
  const std::size_t q = static_cast<std::size_t>(h.nExpl);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(*std::min_element(run.x[k].begin(), run.x[k].end()), 0.0, 1e-12) << k;
    const double shift = run.u[k][0] - h.axes[k].u[0];
    for (std::size_t j = 0; j < run.u[k].size(); ++j) EXPECT_NEAR(run.u[k][j] - h.axes[k].u[j], shift, 1e-12);
    for (std::size_t i = 0; i < run.z[k].size(); ++i) {
      double combination = 0.0;
      for (std::size_t j = 0; j < q; ++j) combination += h.z[i * q + j] * run.b[k][j];
      EXPECT_NEAR(run.z[k][i] - combination, shift, 1e-12) << k << ' ' << i;
    }
  }
}

TEST(Summary, CorrelationBasedSpeciesScoresAreCorrelationsWithTheAxes) {
  // Four species span four axes: scaled by the species' deviation, the species scores of
  // scaling 2 are their correlations with the axes, whose squares sum to 1.
  const TableRows table = randomRows(31, 12, 4, false);
  const SummaryRun run = runSummary(runOrdination(table, -1, 0), settingsFor(-1, 2));
  for (std::size_t j = 0; j < 4; ++j) {
    double sum = 0.0;
    for (std::size_t k = 0; k < 4; ++k) sum += run.u[k][j] * run.u[k][j];
    EXPECT_NEAR(sum, 1.0, 1e-6) << j;
  }
}

TEST(Summary, CovarianceBasedSpeciesScoresAreInTheUnitsOfTheData) {
  // Four species: the four axes reproduce the data.
  const TableRows table = randomRows(37, 12, 4, false);
  ordref::Weights weights{{1, 2, 0.5, 1, 1, 3, 1, 0.7, 1, 1, 2, 1}, {1, 0.5, 2, 1}};
  double sampleWeights = 0.0;
  for (double a : weights.samples) sampleWeights += a;
  // Species means and deviations with the sample weights.
  std::vector<double> mean(4, 0.0), sd(4, 0.0);
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t i = 0; i < 12; ++i) mean[j] += weights.a(i) * table[i][j] / sampleWeights;
    for (std::size_t i = 0; i < 12; ++i) sd[j] += weights.a(i) * std::pow(table[i][j] - mean[j], 2) / sampleWeights;
    sd[j] = std::sqrt(sd[j]);
  }
  struct Case {
    int scaling;
    int standardisation;  // by species norm: the units are the species' deviations
  };
  for (const Case c : {Case{-2, 0}, Case{-1, 0}, Case{-2, 1}}) {
    HarnessOptions options;
    options.speciesStandardisation = c.standardisation;
    const HarnessResult h = runOrdination(weightedData(table, weights), -1, 0, {}, {}, options);
    const SummaryRun run = runSummary(h, settingsFor(-1, c.scaling));
    const double factor = covarianceScale(h.st.totalSumOfSquares, h.st.grandTotal);
    for (std::size_t i = 0; i < 12; ++i)
      for (std::size_t j = 0; j < 4; ++j) {
        double product = 0.0;
        for (std::size_t k = 0; k < 4; ++k) product += run.x[k][i] * run.u[k][j] * factor;
        const double unit = c.standardisation == 1 ? sd[j] : 1.0;
        EXPECT_NEAR(product, (table[i][j] - mean[j]) / unit, 1e-6) << c.scaling << ' ' << i << ' ' << j;
      }
    if (c.scaling != -2) continue;
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t j = 0; j < 4; ++j) {
        double covariance = 0.0;
        for (std::size_t i = 0; i < 12; ++i) covariance += h.st.p[i] * (table[i][j] - mean[j]) * run.x[k][i];
        const double unit = c.standardisation == 1 ? sd[j] : 1.0;
        EXPECT_NEAR(run.u[k][j] * factor, covariance / unit, 1e-6) << k << ' ' << j;
      }
  }
}

TEST(CumulativePercentages, TheRelationNeverFallsWhenAnAxisAddsNothing) {
  struct Case {
    std::array<double, 4> fractions;
    int axisCount;
    std::array<double, 4> relation;
  };
  const std::array<double, 4> eigenvalues{0.4, 0.2, 0.1, 0.05};
  const Case cases[] = {
      {{0.5, 0.3, 0.1, 0.05}, 4, {50, 80, 90, 95}},
      {{0.5, 0.0, 0.2, 0.1}, 4, {50, 50, 70, 80}},     // axis 2 adds nothing: 50 stays
      {{0.6, 5e-7, -4e-7, 0.1}, 4, {60, 60, 60, 70}},  // below 1e-6 either way
      {{0.6, 0.3, 0.1, 0.0}, 2, {60, 90, 0, 0}},       // axes above the count show 0
  };
  for (const Case& c : cases) {
    const CumulativePercentages p = cumulativePercentages(eigenvalues, 0.8, c.fractions, c.axisCount);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(p.relation[k], c.relation[k], 1e-9) << k;
    EXPECT_NEAR(p.species[0], 50.0, 1e-12);
    EXPECT_NEAR(p.species[1], c.axisCount > 1 ? 75.0 : 0.0, 1e-12);
  }
}

}  // namespace
}  // namespace engine
