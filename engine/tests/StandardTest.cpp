#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/DenseData.h"
#include "tests/EngineFixture.h"
#include "core/EngineStop.h"
#include "format/NumericEdit.h"
#include "prepare/Standard.h"

namespace engine {
namespace {

const std::vector<std::vector<double>> kTable{{2, 0, 1, 5}, {1, 3, 0, 2}, {0, 1, 4, 1}, {3, 2, 2, 0}};

AnalysisOptions linearOptions(int speciesAnswerLevel, int ity = -1) {
  AnalysisOptions o;
  o.ity = ity;
  o.speciesStandardisation = speciesAnswerLevel;
  return o;
}

TEST(Standard, CorrespondenceInertiaIsChiSquareOverTheGrandTotal) {
  EngineFixture f;
  AnalysisData d = denseData(kTable);
  AnalysisOptions o;
  o.ity = 1;
  const Standardised st = standard(f.engine, d, o);

  double n = 0.0;
  std::vector<double> rows(4, 0.0), cols(4, 0.0);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      n += kTable[i][j];
      rows[i] += kTable[i][j];
      cols[j] += kTable[i][j];
    }
  double chi2 = 0.0;
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) {
      const double e = rows[i] * cols[j] / n;
      chi2 += (kTable[i][j] - e) * (kTable[i][j] - e) / e;
    }
  EXPECT_NEAR(st.total, chi2 / n, 1e-12);
  EXPECT_DOUBLE_EQ(st.grandTotal, n);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(d.sampleWeights[i], rows[i]);
    EXPECT_DOUBLE_EQ(st.p[i], rows[i] / n);
    EXPECT_DOUBLE_EQ(st.t[i], cols[i]);
    EXPECT_DOUBLE_EQ(st.q[i], cols[i] / n);
  }
  double shares = 0.0;
  for (std::size_t j = 0; j < 4; ++j) shares += d.speciesWeights[j] * st.v[j];
  EXPECT_NEAR(shares, st.total, 1e-12);
  char line[64];
  std::snprintf(line, sizeof line, " Sum of all eigenvalues of CA = %10.5f\n", chi2 / n);
  EXPECT_NE(f.screen.str().find(std::string("\n Total inertia in species data=\n") + line), std::string::npos)
      << f.screen.str();
  EXPECT_NE(f.screen.str().find(" No. of active  species:      4\n No. of occurrences    :     12\n"), std::string::npos);
}

TEST(Standard, CovariancePcaPrintsTheTotalSumOfSquaresAndTau) {
  EngineFixture f;
  AnalysisData d = denseData(kTable);
  const Standardised st = standard(f.engine, d, linearOptions(0));
  double total = 0.0;
  for (std::size_t j = 0; j < 4; ++j) {
    double mean = 0.0;
    for (std::size_t i = 0; i < 4; ++i) mean += kTable[i][j] / 4.0;
    for (std::size_t i = 0; i < 4; ++i) total += (kTable[i][j] - mean) * (kTable[i][j] - mean);
  }
  const double tau = std::sqrt(total / (4.0 * 4.0));  // W = 4 species, G = 4 samples
  EXPECT_NE(f.screen.str().find("\n Total sum of squares in species data = " + fmtio::editGeneral(total, 15, 6) +
                                "\n Total standard deviation in species data TAU = " + fmtio::editGeneral(tau, 15, 6) +
                                "\n"),
            std::string::npos)
      << f.screen.str();
  EXPECT_EQ(st.total, 1.0);
  double shares = 0.0;
  for (double v : st.v) shares += v;
  EXPECT_NEAR(shares, 1.0, 1e-12);
  // The data are divided by the square root of the total sum of squares.
  EXPECT_NEAR(storedValue(d, 0, 3), 5.0 / std::sqrt(total), 1e-12);
}

TEST(Standard, CorrelationPcaScalesEverySpeciesAlike) {
  EngineFixture f;
  AnalysisData d = denseData(kTable);
  const Standardised st = standard(f.engine, d, linearOptions(1));
  EXPECT_EQ(f.screen.str().find("TAU"), std::string::npos);
  for (double v : st.v) EXPECT_DOUBLE_EQ(v, 1.0 / 4.0);
  // Each species' centred values now have the same sum of squares, 1/W.
  for (int j = 0; j < 4; ++j) {
    double mean = 0.0, ss = 0.0;
    for (int i = 0; i < 4; ++i) mean += storedValue(d, i, j) / 4.0;
    for (int i = 0; i < 4; ++i) ss += (storedValue(d, i, j) - mean) * (storedValue(d, i, j) - mean);
    EXPECT_NEAR(ss, 1.0 / 4.0, 1e-12) << j;
  }
}

// Sums of squares that a double cannot hold stop a linear analysis before its total is
// printed, with the species named, in the console build and (with a status) the library.
TEST(Standard, ValuesADoubleCannotSquareStopTheLinearMethodsWithTheSpecies) {
  for (const EngineBuild build : {EngineBuild::Console, EngineBuild::Library}) {
    for (const double factor : {1e300, 1e-300}) {
      SCOPED_TRACE(factor);
      std::vector<std::vector<double>> table = kTable;
      for (auto& row : table) row[1] *= factor;
      EngineFixture f(build);
      AnalysisData d = denseData(table);
      try {
        standard(f.engine, d, linearOptions(0));
        ADD_FAILURE() << "no stop";
      } catch (const EngineStop& stop) {
        const std::string reason = factor > 1.0 ? "large" : "small";
        EXPECT_EQ(stop.status(), 136);
        // The console's stop keeps the screen line's leading blank.
        const std::string blank = build == EngineBuild::Console ? " " : "";
        EXPECT_EQ(stop.what(), blank + "***ABORT*** Values of species    2 () are too " + reason + " to compute with");
        EXPECT_EQ(f.screen.str().find("Total sum of squares"), std::string::npos);
      }
    }
  }
}

TEST(Standard, UncentredPcaUsesRawSumsOfSquares) {
  EngineFixture f;
  AnalysisData d = denseData(kTable);
  standard(f.engine, d, linearOptions(0, -100));
  double total = 0.0;
  for (const auto& row : kTable)
    for (double y : row) total += y * y;
  EXPECT_NEAR(storedValue(d, 0, 3), 5.0 / std::sqrt(total), 1e-12);
}

TEST(Standard, MarkedSpeciesAndPassiveSamples) {
  EngineFixture f;
  AnalysisData d = denseData(kTable, 3);  // sample 4 is passive
  d.speciesWeights[1] = kSupplementaryWeight;
  d.speciesWeights[2] = 0.0;
  // The weights were applied to the stored values when the data were read.
  for (std::size_t p = 0; p < d.species.yval.size(); ++p)
    d.species.yval[p] *= d.speciesWeights[static_cast<std::size_t>(d.species.ispec[p])];
  AnalysisOptions o;
  o.ity = 1;
  const Standardised st = standard(f.engine, d, o);
  EXPECT_EQ(st.activeSpecies, 2);
  EXPECT_EQ(st.p[3], 0.0);
  double sum = 0.0;
  for (int i = 0; i < 3; ++i) sum += st.p[static_cast<std::size_t>(i)];
  EXPECT_NEAR(sum, 1.0, 1e-10);
  EXPECT_DOUBLE_EQ(st.t[2], kDeletedWeight);
  // The passive sample adds nothing to the species totals.
  EXPECT_DOUBLE_EQ(st.t[0], 3.0);
}

std::vector<std::vector<double>> scaledTable(std::vector<std::vector<double>> table, double factor) {
  for (auto& row : table)
    for (double& y : row) y *= factor;
  return table;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Whether a species or a sample varies is judged in its own units: in any units the constant
// species 5 alone has no variance and adds nothing to the total, and the constant sample 5
// alone is empty; the others are standardised.
TEST(Standard, SpeciesAndSamplesWithoutVarianceAreJudgedInTheirOwnUnits) {
  std::vector<std::vector<double>> table = kTable;
  for (auto& row : table) row.push_back(2.0);
  table.push_back({2, 2, 2, 2, 2});
  for (double factor : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    SCOPED_TRACE(factor);
    EngineFixture bySpecies;
    AnalysisData d = denseData(scaledTable(table, factor));
    const Standardised st = standard(bySpecies.engine, d, linearOptions(1));
    EXPECT_EQ(occurrences(bySpecies.screen.str(), "has no variance"), 1u);
    EXPECT_EQ(occurrences(bySpecies.screen.str(), "Species     5 () has no variance"), 1u);
    EXPECT_NEAR(st.total, 4.0 / 5.0, 1e-12);
    EXPECT_LT(st.v[4], 1e-12);  // rounding of its own size
    for (std::size_t j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(st.v[j], 1.0 / 5.0);

    EngineFixture bySamples;
    AnalysisData e = denseData(scaledTable(table, factor));
    AnalysisOptions o = linearOptions(0);
    o.sampleCentring = o.sampleStandardisation = true;
    standard(bySamples.engine, e, o);
    EXPECT_EQ(occurrences(bySamples.screen.str(), "is empty"), 1u) << bySamples.screen.str();
    EXPECT_EQ(occurrences(bySamples.screen.str(), "Sample     5 is empty"), 1u);
  }
}

// A deleted species takes no part in the totals of a CA, whatever the units of the others:
// the inertia is that of the table without it.
TEST(Standard, ADeletedSpeciesIsInNoTotal) {
  const std::vector<std::vector<double>> without = kTable;
  std::vector<std::vector<double>> with = kTable;
  for (auto& row : with) row.push_back(1.0);
  AnalysisOptions o;
  o.ity = 1;
  EngineFixture reference;
  AnalysisData r = denseData(without);
  const Standardised want = standard(reference.engine, r, o);
  for (double factor : {1e-20, 1.0, 1e20}) {
    SCOPED_TRACE(factor);
    EngineFixture f;
    AnalysisData d = denseData(scaledTable(with, factor));
    d.speciesWeights[4] = 0.0;
    for (std::size_t p = 0; p < d.species.yval.size(); ++p)
      d.species.yval[p] *= d.speciesWeights[static_cast<std::size_t>(d.species.ispec[p])];
    const Standardised st = standard(f.engine, d, o);
    EXPECT_NEAR(st.total, want.total, 1e-12 * want.total);
    EXPECT_NEAR(st.grandTotal, want.grandTotal * factor, 1e-12 * want.grandTotal * factor);
    EXPECT_EQ(st.t[4], kDeletedWeight);
    EXPECT_EQ(st.deleted, (std::vector<char>{0, 0, 0, 0, 1}));
    EXPECT_EQ(st.fitted, (std::vector<char>{1, 1, 1, 1, 0}));
    EXPECT_EQ(st.q[4], 0.0);
    EXPECT_EQ(st.v[4], 0.0);
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(st.q[j], want.q[j], 1e-12);
  }
}

// A species absent from the active samples is recorded as such: a unimodal method has nothing
// of it to fit, while a linear one fits its zeros (centring by samples moves them); it is not
// deleted in either.
TEST(Standard, AnAbsentSpeciesIsFittedOnlyByLinearMethods) {
  std::vector<std::vector<double>> table = kTable;
  for (auto& row : table) row.push_back(0.0);
  for (bool linear : {false, true}) {
    SCOPED_TRACE(linear);
    EngineFixture f;
    AnalysisData d = denseData(table);
    AnalysisOptions o = linear ? linearOptions(0) : AnalysisOptions{};
    if (!linear) o.ity = 1;
    const Standardised st = standard(f.engine, d, o);
    EXPECT_EQ(st.deleted, (std::vector<char>{0, 0, 0, 0, 0}));
    EXPECT_EQ(st.fitted, (std::vector<char>{1, 1, 1, 1, linear ? char{1} : char{0}}));
  }
}

// A species that every active sample holds is centred before anything sums it: moved a
// billion times its spread, it leaves the shares and the stored values as they were, and the
// passive sample, which lacks it, holds its value 0 less the mean.
TEST(Standard, AnOffsetOfAHeldSpeciesChangesNoShareNorStoredValue) {
  std::vector<std::vector<double>> table = kTable;
  const std::vector<double> held{1, 3, 2, 6, 0};
  table.push_back({1, 1, 1, 1});  // the passive sample
  for (std::size_t i = 0; i < table.size(); ++i) table[i].push_back(held[i]);
  std::vector<std::vector<double>> moved = table;
  for (auto& row : moved) row[4] += 1e9;
  struct Case {
    const char* what;
    int speciesStandardisation;
    bool samplesCentred;
  };
  for (const Case& c : {Case{"covariances", 0, false}, Case{"correlations", 1, false}, Case{"centred by samples", 0, true}}) {
    SCOPED_TRACE(c.what);
    AnalysisOptions o = linearOptions(c.speciesStandardisation);
    o.sampleCentring = c.samplesCentred;
    EngineFixture plainRun, movedRun;
    AnalysisData plain = denseData(table, 4), shifted = denseData(moved, 4);
    const Standardised want = standard(plainRun.engine, plain, o), got = standard(movedRun.engine, shifted, o);
    for (std::size_t j = 0; j < 5; ++j) EXPECT_NEAR(got.v[j], want.v[j], 1e-7) << "species " << j + 1;
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(storedValue(shifted, i, j), storedValue(plain, i, j), 1e-7) << "sample " << i + 1 << ", species " << j + 1;
    // Sample 1's value 1 and the passive sample's 0, each less the mean 3.
    EXPECT_NEAR(storedValue(plain, 0, 4) / storedValue(plain, 4, 4), (1.0 - 3.0) / (0.0 - 3.0), 1e-12);
  }
}

}  // namespace
}  // namespace engine
