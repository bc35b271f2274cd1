/*
 * Compares the first four axes of the ordination engine with a separate reference calculation, for
 * unconstrained, partial, constrained and hybrid analyses under the unimodal and the linear model.
 * Tables come from the example files or a seeded generator; runOrdination and ordref::reference
 * get the same data, and expectMatches compares eigenvalues and sample scores. Further tests cover
 * an axis that does not exist, the total when one species is constant, the report text and the
 * sign given to the scores.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DataFileReading.h"
#include "tests/OrdinationHarness.h"
#include "tests/OrdinationReference.h"
#include "tests/RandomTable.h"

namespace engine {
namespace {

// A failed read is recorded as a test failure but does not end the function, so the caller still
// gets rows of whatever size the table holds.
Rows readRows(const char* name) {
  const datafile::DataTable t = datafile::readDataTable(std::string(GRADIX_EXAMPLES_DIR) + "/" + name);
  EXPECT_TRUE(t.info.ok) << t.info.message;
  Rows rows(t.sampleNumbers.size(), std::vector<double>(static_cast<std::size_t>(t.info.nVariables)));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) rows[i][j] = t.value(i, j);
  return rows;
}

Rows randomTable(std::uint64_t seed, std::size_t n, std::size_t m, bool counts) {
  TestRandom random(seed);
  Rows rows(n, std::vector<double>(m));
  for (auto& row : rows)
    for (double& v : row) {
      const double u = random.next();
      // As counts, a draw of 0.5 becomes floor(7.5) = 7 and a draw of 0.2 or less becomes an
      // absence; otherwise 0.5 simply becomes 1.5.
      v = counts ? (u > 0.2 ? std::floor(5.0 * (u + 1.0)) : 0.0) : 3.0 * u;
    }
  return rows;
}

// Eigenvalues agree to 1e-6 relative (to the first), sample scores up to sign.
void expectMatches(const HarnessResult& got, const ordref::Reference& want, const char* what) {
  // The lower bound keeps the tolerance above zero when the first eigenvalue itself is zero.
  const double scale = std::max(want.eigenvalues[0], 1e-12);
  for (std::size_t k = 0; k < 4; ++k) {
    const double lambda = got.axes[k].eigenvalue;
    EXPECT_NEAR(lambda, want.eigenvalues[k], 1e-6 * scale) << what << " axis " << k + 1;
    // An axis with a negligible eigenvalue has no well-determined direction, so its scores are not
    // compared, only its eigenvalue.
    if (want.eigenvalues[k] < 1e-6 * scale) continue;
    // A unit vector of the weighted space is sqrt(w) x for the engine's scores x.
    double product = 0.0;
    for (std::size_t i = 0; i < want.weights.size(); ++i)
      product += std::sqrt(want.weights[i]) * got.axes[k].x[i] * want.vectors[k][i];
    // Two unit vectors have an inner product of 1 or -1 only when they lie on the same line, so
    // this one number compares all the scores while leaving the sign free.
    EXPECT_NEAR(std::fabs(product), 1.0, 1e-5) << what << " axis " << k + 1;
  }
}

TEST(EigAxis, UnconstrainedAnalysesMatchTheReference) {
  const Rows valley = readRows("valley_species.dta");
  const Rows cov = readRows("valley_cov.dta");
  const Rows random = randomTable(17, 25, 12, true);
  struct Case {
    const char* name;
    const Rows* table;
    int ity;
    ordref::Model model;
    const Rows* cov;
  };
  // An empty table stands for having no covariables, which lets partial and ordinary analyses
  // share one loop.
  const Rows none;
  const Case cases[] = {
      {"CA valley", &valley, 1, ordref::Model::Unimodal, &none},
      {"PCA valley", &valley, -1, ordref::Model::Linear, &none},
      {"partial CA valley", &valley, 1, ordref::Model::Unimodal, &cov},
      {"partial PCA valley", &valley, -1, ordref::Model::Linear, &cov},
      {"CA random", &random, 1, ordref::Model::Unimodal, &none},
      {"PCA random", &random, -1, ordref::Model::Linear, &none},
  };
  for (const Case& c : cases) {
    const HarnessResult got = runOrdination(*c.table, c.ity, 0, {}, *c.cov);
    const ordref::Reference want = ordref::reference(*c.table, c.model, {}, *c.cov, 0);
    expectMatches(got, want, c.name);
  }
}

TEST(EigAxis, ConstrainedAndHybridAnalysesMatchTheReference) {
  const Rows valley = readRows("valley_species.dta");
  const Rows env = readRows("valley_env.dta");
  const Rows cov = readRows("valley_cov.dta");
  // The four management dummies sum to one: with the constant, the last one is collinear.
  struct Case {
    const char* name;
    int ity;
    ordref::Model model;
    int neigz;
    const Rows* cov;
  };
  const Rows none;
  // neigz tells how many axes are constrained by the environmental variables: 4 constrains all
  // that are compared, while the hybrid cases constrain the first two or the first one and leave
  // the rest free.
  const Case cases[] = {
      {"CCA", 1, ordref::Model::Unimodal, 4, &none},      {"RDA", -1, ordref::Model::Linear, 4, &none},
      {"partial CCA", 1, ordref::Model::Unimodal, 4, &cov}, {"partial RDA", -1, ordref::Model::Linear, 4, &cov},
      {"hybrid CCA", 1, ordref::Model::Unimodal, 2, &none}, {"hybrid RDA", -1, ordref::Model::Linear, 1, &none},
  };
  for (const Case& c : cases) {
    const HarnessResult got = runOrdination(valley, c.ity, c.neigz, env, *c.cov);
    const ordref::Reference want = ordref::reference(valley, c.model, env, *c.cov, c.neigz);
    expectMatches(got, want, c.name);
  }
}

TEST(EigAxis, LinearEigenvaluesAreFractionsOfTheTotalVariance) {
  const Rows table = randomTable(3, 8, 3, false);
  const HarnessResult got = runOrdination(table, -1, 0);
  double sum = 0.0;
  for (const AxisResult& a : got.axes) sum += a.eigenvalue;
  // Three centred species span a space of dimension 3: the fourth axis does not exist.
  EXPECT_NEAR(sum, 1.0, 1e-9);
  // Exact zeros are required here, not small numbers: rounding residue must not pass for a fourth
  // axis.
  EXPECT_EQ(got.axes[3].eigenvalue, 0.0);
  for (double x : got.axes[3].x) EXPECT_EQ(x, 0.0);
}

// A species without variance adds nothing to a PCA of correlations: the total is that of the
// species that vary, and the eigenvalues are their correlation eigenvalues in its units.
TEST(EigAxis, CorrelationPcaWithAConstantSpeciesTotalsWhatTheSpeciesGive) {
  Rows table = randomTable(5, 14, 6, false);
  for (auto& row : table) row[2] = 4.0;
  HarnessOptions correlations;
  correlations.speciesStandardisation = 1;
  const HarnessResult got = runOrdination(table, -1, 0, {}, {}, correlations);
  // Six species share a total of 1, so each that varies brings 1/6; with one constant, 5/6 is
  // left.
  EXPECT_NEAR(got.st.total, 5.0 / 6.0, 1e-12);
  EXPECT_NE(got.screen.find(" ** Species     3 () has no variance: it cannot be standardized **\n"), std::string::npos)
      << got.screen;

  Rows varying(table.size());
  // Index 2 is left out because it is the constant species, whose sum of squares would be a zero
  // divisor below.
  for (std::size_t j : {0, 1, 3, 4, 5}) {
    double mean = 0.0, squares = 0.0;
    for (const auto& row : table) mean += row[j] / static_cast<double>(table.size());
    for (const auto& row : table) squares += (row[j] - mean) * (row[j] - mean);
    // Dividing by the root of the centred sum of squares gives every column the same spread; the
    // mean is not subtracted from the values themselves.
    for (std::size_t i = 0; i < table.size(); ++i) varying[i].push_back(table[i][j] / std::sqrt(squares));
  }
  // The reference sees only the five varying species, so its eigenvalues are fractions of their
  // own total. The engine's are in units where that total is 5/6, hence the division by
  // got.st.total below.
  const ordref::Reference want = ordref::reference(varying, ordref::Model::Linear, {}, {}, 0);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_NEAR(got.axes[k].eigenvalue / got.st.total, want.eigenvalues[k], 1e-6) << "axis " << k + 1;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Three report settings are compared on one table: mode 0 prints the iterations and the
// eigenvalue, 10001 the eigenvalue alone, and the harness default neither.
TEST(EigAxis, ReportLinesAndTheSignRule) {
  const Rows table = randomTable(9, 12, 6, true);
  HarnessOptions full;
  full.reportMode = 0;
  const HarnessResult reported = runOrdination(table, 1, 0, {}, {}, full);
  EXPECT_NE(reported.screen.find("\n Iteration report axis  1\n Residual"), std::string::npos) << reported.screen;
  EXPECT_NE(reported.screen.find("       at iteration  0\n"), std::string::npos);
  EXPECT_NE(reported.screen.find(" Eigenvalue"), std::string::npos);
  HarnessOptions eigenvalueOnly;
  eigenvalueOnly.reportMode = 10001;
  const HarnessResult brief = runOrdination(table, 1, 0, {}, {}, eigenvalueOnly);
  EXPECT_EQ(brief.screen.find("Residual"), std::string::npos);
  EXPECT_NE(brief.screen.find(" Eigenvalue"), std::string::npos);
  EXPECT_EQ(runOrdination(table, 1, 0).screen.find(" Eigenvalue"), std::string::npos);  // silent
  // The sample score of largest magnitude is positive on every axis.
  for (const AxisResult& a : reported.axes) {
    const auto [low, high] = std::minmax_element(a.x.begin(), a.x.end());
    // If the lowest score is -1.2, the highest must be at least 1.2.
    EXPECT_GE(*high, -*low);
  }
}

}  // namespace
}  // namespace engine
