// The fit diagnostics, tolerances, N2 and the biplot origin against quantities computed
// directly: the singular value decomposition of the scaled table (LAPACK), weighted
// standard deviations, inverse Simpson indices and weighted least-squares t-values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "results/BiplotOrigin.h"
#include "results/DeletedSpecies.h"
#include "tests/ExampleTables.h"
#include "output/HillN2.h"
#include "tests/LapackReference.h"
#include "tests/OrdinationReference.h"
#include "results/ResidualLengths.h"
#include "results/SpeciesFit.h"
#include "tests/SummaryFixture.h"
#include "results/TValueBiplot.h"
#include "results/Tolerance.h"

namespace engine {
namespace {

using ordref::Model;

// An analysis as the driver leaves it for the result tables: the axes, then the summary.
struct Analysis {
  // Members are initialised in the order of their declaration, so h is complete before runSummary
  // reads it for s. The body then gathers d from both. d.model is assigned before the loop because
  // the loop writes the eigenvalues into it.
  Analysis(AnalysisData data, int ity, int scaling, const TableRows& env = {})
      : h(runOrdination(std::move(data), ity, 4, env)), s(runSummary(h, settings(ity, scaling))) {
    d.n = h.data.nall;
    d.nAct = h.data.species.nsamp;
    d.m = h.data.species.nspec;
    d.data = h.data.species.runs();
    d.sampleTotals = h.st.s;
    d.sampleWeights = h.st.p;
    d.speciesTotals = h.st.t;
    d.deletedSpecies = h.st.deleted;
    d.fittedSpecies = h.st.fitted;
    d.speciesWeights = h.st.q;
    d.speciesShares = h.st.v;
    d.grandTotal = h.st.grandTotal;
    d.totalSumOfSquares = h.st.totalSumOfSquares;
    d.model = ScalingModel{ity, h.neigz, 0, 0, scaling, 0, {}};
    for (std::size_t k = 0; k < 4; ++k) {
      d.model.eigenvalues[k] = h.axes[k].eigenvalue;
      // Ends as the number of the last axis with a positive eigenvalue: 0.5, 0.3, 0, 0 gives 2. If
      // none is positive, d.axes keeps its initial value.
      if (h.axes[k].eigenvalue > 0.0) d.axes = static_cast<int>(k) + 1;
      d.x[k] = s.x[k];
    }
    d.speciesTable = s.table;
  }
  static SummarySettings settings(int ity, int scaling) {
    SummarySettings settings;
    settings.ity = ity;
    settings.scaling = scaling;
    return settings;
  }
  // The spans point into s.u, so they must not outlive this Analysis.
  std::array<std::span<const double>, 4> speciesScores() const {
    return {s.u[0], s.u[1], s.u[2], s.u[3]};
  }

  HarnessResult h;
  SummaryRun s;
  DiagnosticData d;
};

// Per axis, species j's part of the scaled table's squared singular value: (S' xi_k)_j^2.
std::vector<std::vector<double>> speciesParts(const ordref::WeightedTable& t, const ordref::Reference& r) {
  const std::size_t n = t.s.size(), m = t.s[0].size();
  std::vector<std::vector<double>> parts(4, std::vector<double>(m, 0.0));
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t j = 0; j < m; ++j) {
      double c = 0.0;
      for (std::size_t i = 0; i < n; ++i) c += t.s[i][j] * r.vectors[k][i];
      parts[k][j] = c;
    }
  return parts;
}

// The iteration converges to a residual of 1e-6; the later axes of the example data, whose
// eigenvalues lie close together, keep their fractions to a few 1e-4.
constexpr double kAxisAccuracy = 5e-4;

// One pairing of model and scaling code. The tests pass Linear on as ity -1 and Unimodal as ity 1.
struct FitCase {
  const char* name;
  Model model;
  int scaling;
};

// The reference values depend on the model but not on the scaling, so cases of the same model must
// give the same fits and residual lengths whichever scaling the scores were written in.
const FitCase kFitCases[] = {
    {"CA, sample scaling", Model::Unimodal, 1},   {"CA, species scaling", Model::Unimodal, 2},
    {"CA, symmetric", Model::Unimodal, 3},        {"CA, Hill's scaling", Model::Unimodal, -1},
    {"PCA, sample scaling", Model::Linear, 1},    {"PCA, species scaling", Model::Linear, 2},
    {"PCA, covariance based", Model::Linear, -3},
};

// The third table has a species in units a million times smaller than the others': its share
// of the variance is about 1e-12, and its fit is a fraction of that share all the same.
std::vector<TableRows> fitTables() {
  TableRows tiny = randomRows(78, 12, 7, true);
  for (auto& row : tiny) row[2] *= 1e-6;
  return {exampleRows("valley_species.dta"), randomRows(77, 14, 9, true), tiny};
}

// The fit on axis k is cumulative: the squared projections on axes 1 to k over the species' whole
// sum of squares. With a sum of squares of 0.10 and projections 0.2 and 0.1, the first two axes
// give 0.04 / 0.10 = 0.4 and 0.05 / 0.10 = 0.5.
TEST(SpeciesFit, IsTheShareOfEachSpeciesVarianceThatTheAxesExplain) {
  for (const TableRows& table : fitTables())
    for (const FitCase& c : kFitCases) {
      const Analysis a(denseData(table), c.model == Model::Linear ? -1 : 1, c.scaling);
      const ordref::WeightedTable scaled = ordref::weightedTable(table, c.model);
      const auto parts = speciesParts(scaled, ordref::reference(table, c.model, {}, {}, 0));
      const SpeciesColumns fit = specFit(a.d, {});
      for (std::size_t j = 0; j < parts[0].size(); ++j) {
        // Both start afresh for each species; explained then grows over the axis loop and is not
        // reset there.
        double variance = 0.0, explained = 0.0;
        for (const auto& row : scaled.s) variance += row[j] * row[j];
        for (std::size_t k = 0; k < 4; ++k) {
          explained += parts[k][j] * parts[k][j];
          EXPECT_NEAR(fit.axes[k][j], explained / variance, kAxisAccuracy) << c.name << ", species " << j + 1 << ", axis " << k + 1;
        }
        EXPECT_EQ(fit.extras[1][j], 0.0);  // nothing fitted was passed
      }
    }
}

// The fitted values are made up, so this tests the arithmetic of the two extra columns and not a
// regression: the first is the species' share times valueScale, the second is fitted over that
// share as a percentage, which is 0 where nothing is fitted.
TEST(SpeciesFit, CarriesTheVarianceAndTheShareFitted) {
  const TableRows table = randomRows(5, 10, 6, true);
  Analysis a(denseData(table), 1, 2);
  a.d.valueScale = 100.0;
  const std::vector<double> fitted{0.5, 0.0, 0.25, 0.0, 0.0, 0.0};
  const SpeciesColumns fit = specFit(a.d, fitted);
  for (std::size_t j = 0; j < fitted.size(); ++j) {
    EXPECT_DOUBLE_EQ(fit.extras[0][j], 100.0 * a.h.st.v[j]);
    EXPECT_NEAR(fit.extras[1][j], 100.0 * fitted[j] / a.h.st.v[j], 1e-9);
  }
}

// Takes the axes away from each sample's row one at a time and compares the squared length still
// left with the column of that axis. Lengths therefore fall from axis to axis, starting from the
// whole length in extras[0].
TEST(ResidualLengths, AreWhatTheAxesLeaveOfEachSamplesSquaredLength) {
  for (const TableRows& table : fitTables())
    for (const FitCase& c : kFitCases) {
      const Analysis a(denseData(table), c.model == Model::Linear ? -1 : 1, c.scaling);
      const ordref::WeightedTable scaled = ordref::weightedTable(table, c.model);
      const ordref::Reference r = ordref::reference(table, c.model, {}, {}, 0);
      const auto parts = speciesParts(scaled, r);
      const SpeciesColumns lengths = fitRes(a.d);
      for (std::size_t i = 0; i < table.size(); ++i) {
        // Unimodal: chi-square distances, S_ij^2 / r_i; linear: the data's units, S_ij^2 tss.
        const double unit = c.model == Model::Unimodal ? 1.0 / scaled.weights[i] : scaled.tss;
        // A working copy of the row that carries over from axis to axis. After axis k it holds the
        // row less its approximation by the first k axes, so the axes have to be taken in order.
        std::vector<double> residual = scaled.s[i];
        double whole = 0.0;
        for (double v : residual) whole += v * v * unit;
        EXPECT_NEAR(lengths.extras[0][i], whole, 1e-9 * whole) << c.name << ", sample " << i + 1;
        for (std::size_t k = 0; k < 4; ++k) {
          double left = 0.0;
          for (std::size_t j = 0; j < residual.size(); ++j) {
            residual[j] -= r.vectors[k][i] * parts[k][j];
            left += residual[j] * residual[j] * unit;
          }
          // The tolerance is a fraction of the whole length and not of what is left, which can be
          // close to zero when the axes describe a sample almost completely.
          EXPECT_NEAR(lengths.axes[k][i], left, kAxisAccuracy * whole) << c.name << ", sample " << i + 1 << ", axes " << k + 1;
          // Only after the fourth axis is left comparable with extras[1], the percentage explained
          // by all four: a whole length of 8 with 2 left gives 75.
          if (k == 3) {
            EXPECT_NEAR(lengths.extras[1][i], 100.0 * (whole - left) / whole, 100.0 * kAxisAccuracy) << c.name;
          }
        }
      }
    }
}

// Runs the same table in its own units and in smaller ones, then divides the lengths by the
// expected change of units before comparing them. For a linear case with factor 1e-6 the squared
// lengths shrink by 1e-12; for a unimodal case they stay as they are.
TEST(ResidualLengths, AreTheSameInAnyUnitsOfTheData) {
  const TableRows table = randomRows(79, 12, 7, true);
  for (const FitCase& c : kFitCases) {
    const int ity = c.model == Model::Linear ? -1 : 1;
    // The temporary Analysis lives until the end of this full expression, so whatever its d refers
    // to still exists while fitRes runs. Keeping only d for later use would not guarantee that.
    const SpeciesColumns want = fitRes(Analysis(denseData(table), ity, c.scaling).d);
    // Small units: large ones make squared lengths pass the largest value the table writes.
    for (double factor : {1e-12, 1e-6}) {
      // Each factor starts from the original table, so the factors do not multiply up.
      TableRows scaled = table;
      for (auto& row : scaled)
        for (double& v : row) v *= factor;
      // Chi-square lengths have no units; squared lengths in the data's units scale with them.
      const double unit = c.model == Model::Linear ? factor * factor : 1.0;
      const SpeciesColumns got = fitRes(Analysis(denseData(scaled), ity, c.scaling).d);
      for (std::size_t i = 0; i < table.size(); ++i) {
        const double whole = want.extras[0][i];
        EXPECT_NEAR(got.extras[0][i] / unit, whole, 1e-9 * whole) << c.name << " x" << factor << ", sample " << i + 1;
        for (std::size_t k = 0; k < 4; ++k)
          EXPECT_NEAR(got.axes[k][i] / unit, want.axes[k][i], kAxisAccuracy * whole)
              << c.name << " x" << factor << ", sample " << i + 1 << ", axes " << k + 1;
      }
    }
  }
}

// Samples 1-3 active, 4 passive; species 4 occurs in the passive sample only; sample 3 is empty.
const TableRows kHandTable = {{4, 4, 0, 0}, {2, 0, 6, 0}, {0, 0, 0, 0}, {1, 1, 1, 5}};

// N2 is one over the sum of squared shares. The totals are worked out by hand from kHandTable:
// sample totals run over all species, species totals over the three active samples only.
TEST(HillN2, IsTheInverseSimpsonIndexOfSamplesAndSpecies) {
  const AnalysisData d = denseData(kHandTable, 3);
  // Species 1 has 4 + 2 = 6, without the 1 in passive sample 4. Species 4 has 0 although sample 4
  // holds 5 of it, and those 5 do count in that sample's own total of 8.
  const std::vector<double> sampleTotals{8, 8, 0, 8}, speciesTotals{6, 4, 6, 0};
  const std::vector<char> fitted{1, 1, 1, 0};
  const HillN2 n2 = hillN2(d.species.runs(), 4, 3, sampleTotals, speciesTotals, fitted, false);
  EXPECT_DOUBLE_EQ(n2.samples[0], 2.0);                      // two equal shares
  EXPECT_DOUBLE_EQ(n2.samples[1], 1.0 / (0.0625 + 0.5625));  // shares 1/4 and 3/4
  EXPECT_DOUBLE_EQ(n2.samples[2], 0.0);                      // no total
  // Three shares of 1/8 and one of 5/8: 1 / 0.4375, about 2.29. Species 4 counts here although it
  // is flagged as not fitted.
  EXPECT_DOUBLE_EQ(n2.samples[3], 1.0 / (3 * 0.015625 + 0.390625));
  EXPECT_DOUBLE_EQ(n2.species[0], 1.0 / (4.0 / 9.0 + 1.0 / 9.0));  // the passive sample does not count
  EXPECT_DOUBLE_EQ(n2.species[1], 1.0);                            // one sample
  EXPECT_DOUBLE_EQ(n2.species[3], 0.0);                            // no total in the active samples
  // With the last argument true every value is 1, even for the empty sample and for the species
  // without a total, which gave 0 above.
  const HillN2 linear = hillN2(d.species.runs(), 4, 3, sampleTotals, speciesTotals, fitted, true);
  for (double v : linear.samples) EXPECT_EQ(v, 1.0);
  for (double v : linear.species) EXPECT_EQ(v, 1.0);
  // A species spread thinly over very many samples is capped at 10,000.
  const AnalysisData wide = denseData(TableRows(20000, {1.0}));
  const std::vector<double> wideTotal{20000.0};
  const std::vector<char> wideFitted{1};
  // Each of the 20,000 samples holds a share of 1/20000, so the squared shares add up to 1/20000
  // and the uncapped index would be 20,000.
  const HillN2 spread =
      hillN2(wide.species.runs(), 20000, 20000, std::vector<double>(20000, 1.0), wideTotal, wideFitted, false);
  EXPECT_DOUBLE_EQ(spread.species[0], 10000.0);
}

// The squared distance between a sample score and a species score, weighted by the abundance, is
// averaged over samples for a species' tolerance and over species for a sample's. All samples are
// active here, so the species sums can run over the whole table.
TEST(Tolerance, IsTheAbundanceWeightedDeviationOfTheScores) {
  const TableRows table = exampleRows("valley_species.dta");
  const Analysis a(denseData(table), 1, 2);
  const HillN2 n2 = hillN2(a.d.data, a.d.n, a.d.nAct, a.h.st.s, a.h.st.t, a.h.st.fitted, false);
  const ToleranceTables t = tolerance(a.d, a.speciesScores(), n2);
  const std::size_t n = table.size(), m = table[0].size();
  auto deviation = [&](std::size_t i, std::size_t j, std::size_t k) { return a.s.x[k][i] - a.s.u[k][j]; };
  for (std::size_t j = 0; j < m; ++j) {
    double total = 0.0, all = 0.0;
    std::array<double, 4> squares{};
    for (std::size_t i = 0; i < n; ++i) {
      total += table[i][j];
      for (std::size_t k = 0; k < 4; ++k) squares[k] += table[i][j] * std::pow(deviation(i, j, k), 2);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(t.species.axes[k][j], std::sqrt(squares[k] / total), 1e-9) << "species " << j + 1;
      all += squares[k];
    }
    // The mean is taken over the four axes before the root, so this is the root mean square of the
    // axis tolerances: 1, 1, 1 and 3 give sqrt(12 / 4), about 1.73.
    EXPECT_NEAR(t.species.extras[0][j], std::sqrt(all / (4 * total)), 1e-9);
    // The N2 that was passed in comes back unchanged.
    EXPECT_EQ(t.species.extras[1][j], n2.species[j]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    double total = 0.0;
    std::array<double, 4> squares{};
    for (std::size_t j = 0; j < m; ++j) {
      total += table[i][j];
      for (std::size_t k = 0; k < 4; ++k) squares[k] += table[i][j] * std::pow(deviation(i, j, k), 2);
    }
    for (std::size_t k = 0; k < 4; ++k)
      EXPECT_NEAR(t.samples.axes[k][i], std::sqrt(squares[k] / total), 1e-9) << "sample " << i + 1;
  }
}

// Fills DiagnosticData by hand from kHandTable, with one axis and chosen scores, so that each
// tolerance can be worked out on paper. It covers an empty sample, a species absent from the
// active samples, and a passive sample.
TEST(Tolerance, ZeroTotalsGiveZeros) {
  DiagnosticData d;
  const AnalysisData data = denseData(kHandTable, 3);
  const std::vector<double> x{0.5, -1.0, 2.0, 0.25}, u{1.0, -1.0, 0.5, 3.0};
  const std::vector<double> speciesTotals{6, 4, 6, 0}, none(4, 0.0);
  const std::vector<char> deleted(4, 0);
  d.n = 4;
  d.nAct = 3;
  d.m = 4;
  d.data = data.species.runs();
  d.speciesTotals = speciesTotals;
  d.deletedSpecies = deleted;
  d.axes = 1;
  d.x = {x, none, none, none};
  const HillN2 n2{std::vector<double>(4, 1.0), std::vector<double>(4, 1.0)};
  const ToleranceTables t = tolerance(d, {u, none, none, none}, n2);
  EXPECT_EQ(t.samples.axes[0][2], 0.0);  // the empty sample
  EXPECT_EQ(t.samples.extras[0][2], 0.0);
  EXPECT_EQ(t.species.axes[0][3], 0.0);  // only in the passive sample
  EXPECT_DOUBLE_EQ(t.species.axes[0][1], 1.5);  // species 2 only in sample 1: |0.5 - (-1)|
  // Passive sample 4 scores 0.25, so its distances to the species scores are 0.75, 1.25, 0.25 and
  // 2.75, with abundances 1, 1, 1 and 5. The weighted squares add up to 40, and 40 / 8 gives
  // sqrt(5). Species 4 takes part although its active total is zero.
  EXPECT_DOUBLE_EQ(t.samples.axes[0][3], std::sqrt((0.5625 + 1.5625 + 0.0625 + 5 * 7.5625) / 8.0));
}

// The t-value of each species' coefficient of each variable in the weighted least-squares
// fit on the constant and the variables: species values (linear) or profiles (unimodal).
std::vector<std::vector<double>> directTValues(const TableRows& y, const TableRows& env, Model model) {
  const std::size_t n = y.size(), m = y[0].size(), q = env[0].size(), p = q + 1;
  std::vector<double> a(n, 1.0), colTotals(m, 0.0);
  double total = 0.0;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < m; ++j) colTotals[j] += y[i][j], total += y[i][j];
  if (model == Model::Unimodal)
    for (std::size_t i = 0; i < n; ++i) {
      // The linear weight of 1 has to be cleared before the row total is summed into it.
      a[i] = 0.0;
      for (double v : y[i]) a[i] += v;
    }
  // Column 0 is the constant, which is why coefficient l + 1 belongs to variable l further down.
  auto regressor = [&](std::size_t i, std::size_t c) { return c == 0 ? 1.0 : env[i][c - 1]; };
  std::vector<double> cross(p * p, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t r = 0; r < p; ++r)
      for (std::size_t c = 0; c < p; ++c) cross[c * p + r] += a[i] * regressor(i, r) * regressor(i, c);
  const std::vector<double> inverse = lapackref::inverse(cross, static_cast<int>(p));
  const double df = static_cast<double>(n - p);
  std::vector<std::vector<double>> t(m, std::vector<double>(q));
  for (std::size_t j = 0; j < m; ++j) {
    std::vector<double> response(n);
    // A unimodal response is observed over expected, less 1: a value of 4 in a sample totalling
    // 10, for a species totalling 20 in a table totalling 100, is 4 * 100 / (10 * 20) - 1 = 1.
    for (std::size_t i = 0; i < n; ++i)
      response[i] = model == Model::Linear ? y[i][j] : y[i][j] * total / (a[i] * colTotals[j]) - 1.0;
    std::vector<double> xy(p, 0.0), beta(p, 0.0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t r = 0; r < p; ++r) xy[r] += a[i] * regressor(i, r) * response[i];
    for (std::size_t r = 0; r < p; ++r)
      for (std::size_t c = 0; c < p; ++c) beta[r] += inverse[c * p + r] * xy[c];
    double rss = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
      double fitted = 0.0;
      for (std::size_t r = 0; r < p; ++r) fitted += beta[r] * regressor(i, r);
      rss += a[i] * (response[i] - fitted) * (response[i] - fitted);
    }
    // Coefficient over its standard error, the root of the residual variance times the matching
    // diagonal element of the inverse. The index (l + 1) * p + l + 1 is that diagonal element,
    // with the constant's skipped.
    for (std::size_t l = 0; l < q; ++l) t[j][l] = beta[l + 1] / std::sqrt(rss / df * inverse[(l + 1) * p + l + 1]);
  }
  return t;
}

// Reads t-values back from the biplot coordinates and compares them with directTValues. The
// regression fit, the inflation factors and the canonical coefficients are gathered first, as
// tValueBiplot takes all three.
TEST(TValueBiplot, ApproximatesTheTValuesOfTheSpeciesRegressions) {
  // Three variables and four canonical axes: the biplot holds the regressions whole.
  const TableRows species = exampleRows("valley_species.dta");
  TableRows env = exampleRows("valley_env.dta");
  for (auto& row : env) row.resize(3);
  const std::size_t q = 3;
  struct Case {
    const char* name;
    Model model;
    int scaling;
  };
  for (const Case& c : {Case{"RDA", Model::Linear, 2}, Case{"RDA, sample scaling", Model::Linear, 1},
                        Case{"CCA", Model::Unimodal, 2}, Case{"CCA, Hill's scaling", Model::Unimodal, -1}}) {
    const int ity = c.model == Model::Linear ? -1 : 1;
    const Analysis a(denseData(species), ity, c.scaling, env);
    // The loops below step through a.h.z in rows of q = 3, so any other number of variables would
    // make them read the wrong elements.
    ASSERT_EQ(a.h.nExpl, 3);
    EngineFixture f;
    const SpeciesFit fit =
        regSpec(f.engine, regressionData(a.h, ity), a.h.z, static_cast<int>(q), crossProductInverse(a.h), false);
    // The inflation factors: the diagonal of the inverse of the variables' correlations.
    std::vector<double> correlations(q * q), coefficients(4 * q), inflation(q);
    // Weighted cross products of the variables in h.z, using the sample weights of the analysis.
    // The matrix is symmetric, so row or column order makes no difference to the inverse.
    for (std::size_t r = 0; r < q; ++r)
      for (std::size_t s = 0; s < q; ++s)
        for (std::size_t i = 0; i < species.size(); ++i)
          correlations[s * q + r] += a.h.st.p[i] * a.h.z[i * q + r] * a.h.z[i * q + s];
    const std::vector<double> inverse = lapackref::inverse(correlations, static_cast<int>(q));
    for (std::size_t l = 0; l < q; ++l) inflation[l] = inverse[l * q + l];
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t l = 0; l < q; ++l) coefficients[k * q + l] = a.s.b[k][l];
    // The constant takes one degree of freedom besides the q variables, the same n - p as in
    // directTValues.
    const int df = static_cast<int>(species.size() - q - 1);
    const TValueBiplot biplot = tValueBiplot(a.d, {coefficients, static_cast<int>(q), inflation, fit.species, {}, df});

    const auto want = directTValues(species, env, c.model);
    for (std::size_t j = 0; j < want.size(); ++j) {
      double size = 0.0;
      for (std::size_t k = 0; k < 4; ++k) size += std::pow(biplot.species.axes[k][j], 2);
      for (std::size_t l = 0; l < q; ++l) {
        double product = 0.0;
        for (std::size_t k = 0; k < 4; ++k) product += biplot.environmental[k * q + l] * biplot.species.axes[k][j];
        // The t-value is twice the inner product over the species point's squared length. A
        // species at (3, 4) and a variable at (6, 8) give 2 * 50 / 25 = 4, and t is 2 where the
        // inner product equals the squared length. The error allowed is relative once |t| exceeds
        // 1.
        EXPECT_NEAR(2.0 * product / size, want[j][l], 1e-4 * std::max(1.0, std::fabs(want[j][l])))
            << c.name << ", species " << j + 1 << ", variable " << l + 1;
      }
      EXPECT_NEAR(biplot.species.extras[1][j], 100.0 * fit.species[j] / a.h.st.v[j], 1e-9);
    }
    // No residual degrees of freedom: no coordinates at all, and nothing that is not finite.
    const TValueBiplot none = tValueBiplot(a.d, {coefficients, static_cast<int>(q), inflation, fit.species, {}, 0});
    for (const auto& axis : none.species.axes)
      for (double v : axis) EXPECT_EQ(v, 0.0);
    for (double v : none.environmental) EXPECT_EQ(v, 0.0);
  }
}

// compDel moves the kept species to the front of each vector and table row and returns their
// numbers, counted from 1. expDel uses those numbers to put the values back and writes
// kDeletedWeight in the gaps.
TEST(DeletedSpecies, CloseUpAndExpandAgain) {
  const double x = kDeletedWeight;
  const std::vector<char> deleted{0, 1, 0, 1, 0, 1};
  std::vector<double> first{10, 11, 12, 13, 14, 15}, table(4 * 6);
  for (std::size_t k = 0; k < 4; ++k)
    for (std::size_t j = 0; j < 6; ++j) table[k * 6 + j] = 100.0 * static_cast<double>(k) + static_cast<double>(j);
  // The span refers to first itself, so compDel changes it in place. Its size stays 6, and only
  // the leading three values are compared after closing up.
  std::vector<std::span<double>> vectors{first};
  const std::vector<int> numbers = compDel(deleted, vectors, table, 6);
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(std::vector<double>(first.begin(), first.begin() + 3), (std::vector<double>{10, 12, 14}));
  // Rows keep their stride of 6 when closed up: the third kept species is number 5, whose value in
  // the fourth row was 304.
  EXPECT_EQ(table[3 * 6 + 2], 304.0);
  expDel(first, numbers);
  EXPECT_EQ(first, (std::vector<double>{10, x, 12, x, 14, x}));
}

TEST(BiplotOrigin, IsWhereASampleWithoutSpeciesLies) {
  // A passive sample with no species projects on the true origin of the data.
  TableRows table = randomRows(21, 12, 6, false);
  // Row 13 is empty, and the 12 passed to denseData leaves it passive, so it gets scores without
  // influencing the axes.
  table.push_back(std::vector<double>(6, 0.0));
  for (int scaling : {1, 2, 3, -2}) {
    const Analysis a(denseData(table, 12), -1, scaling);
    std::array<std::span<const double>, 4> u;
    // These are the species scores of the ordination itself, not the summary's, since biplotOrigin
    // is given the scaling through the model.
    for (std::size_t k = 0; k < 4; ++k) u[k] = a.h.axes[k].u;
    const std::array<double, 4> origin =
        biplotOrigin(a.d.model, uncentredAxisMeans(a.d.data, 12, a.h.st.s, a.h.st.p, a.h.st.offsets, u));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(origin[k], a.s.x[k][12], 1e-9) << "scaling " << scaling;
  }
  // Of these combinations only ity -1 with the flag false has an origin; setting the flag, or ity
  // -100 or 1, rules it out.
  EXPECT_TRUE(hasBiplotOrigin(-1, false));
  EXPECT_FALSE(hasBiplotOrigin(-1, true));
  EXPECT_FALSE(hasBiplotOrigin(-100, false));
  EXPECT_FALSE(hasBiplotOrigin(1, false));
}

// Two existing rows make the limits visible: a maximum of 2 rows refuses the origin and 3 accepts
// it.
TEST(BiplotOrigin, IsTheLastSampleRowOrLinesOfThePrintFile) {
  const std::array<double, 4> origin{-0.25, 1.5, 0.0, -12.3456};
  ScoreTable samples;
  samples.rows = {TableRow{7, datafile::Label::fromText("A"), {}, {1.0, 2.0}},
                  TableRow{3, datafile::Label::fromText("B"), {}, {1.0, 2.0}}};
  EXPECT_FALSE(appendOrigin(samples, origin, 9, 0, 100));  // compact layout
  EXPECT_FALSE(appendOrigin(samples, origin, 9, 1, 2));    // no room
  // Has to be fatal on failure, because rows.back() would otherwise be row B and the checks below
  // would examine the wrong row.
  ASSERT_TRUE(appendOrigin(samples, origin, 5, 1, 3));
  const TableRow& row = samples.rows.back();
  EXPECT_EQ(row.number, 6);  // above the last row's number 3 and the highest number 5
  EXPECT_EQ(row.label.text(), "ORIGIN  ");
  EXPECT_EQ(row.scores, origin);
  // The other rows carry 1 and 2 here, so zeros show that the extras were not taken over from a
  // neighbour.
  EXPECT_EQ(row.extras, (std::array<double, 2>{0.0, 0.0}));
  const std::string report = originReport(origin);
  // Searching backwards from position 0 can match only at the start, so this tests that the report
  // begins with the heading.
  EXPECT_EQ(report.rfind("\n Projection of true origin (0,0,...,0) on the biplot has scores\n (", 0), 0u);
  EXPECT_NE(report.find("\n      AX1     AX2     AX3     AX4\n"
                        "   -0.250   1.500   0.000 -12.346               (Multiplier=1)\n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace engine
