// The t-value biplot, the t-values and the squared residual lengths of whole analyses run by
// the console program, against lm and vegan in R (reference/result_tables_reference.R, numbers
// kept in reference/result_tables_reference.txt, tables built there): a species of a tiny
// share of the variance, unconstrained axes after canonical ones, and factors entered with
// every level, so that some of their columns are collinear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "testing/ReferenceLines.h"
#include "tests/TableRun.h"

namespace {

using models::testing::Line;
using models::testing::Numbers;
using tablerun::Rows;

// The kept numbers by tag, each line's numbers in the file's order.
std::map<std::string, Rows> reference() {
  std::ifstream file(MODELS_REFERENCE_DIR "/result_tables_reference.txt");
  std::map<std::string, Rows> lines;
  for (const Line& line : models::testing::ReadLines(file)) lines[line[0]].push_back(Numbers(line, 1));
  return lines;
}

// Columns [from, to) of the rows.
Rows columns(const Rows& rows, std::size_t from, std::size_t to) {
  Rows out;
  for (const auto& row : rows) out.emplace_back(row.begin() + static_cast<std::ptrdiff_t>(from), row.begin() + static_cast<std::ptrdiff_t>(to));
  return out;
}

// The t-values the biplot shows: 2 (e . p) / |p|^2 for the species point p and the point e of
// the variable, over the axes drawn.
double biplotT(const std::vector<double>& species, const std::vector<double>& variable, std::size_t axes) {
  double product = 0.0, size = 0.0;
  for (std::size_t k = 0; k < axes; ++k) {
    product += species[k] * variable[k];
    size += species[k] * species[k];
  }
  return 2.0 * product / size;
}

// How far rounding the coordinates to the four decimals they are written with (each by half a
// unit, 5e-5) can move the t-value 2 (e . p) / |p|^2: to first order 2 d(e . p) / |p|^2 plus
// t d|p|^2 / |p|^2. A t-value near 0 comes from near-perpendicular points and keeps only this
// much of its digits.
double roundingReach(const std::vector<double>& species, const std::vector<double>& variable, std::size_t axes) {
  constexpr double kHalfUnit = 5e-5;
  double size = 0.0, speciesSum = 0.0, variableSum = 0.0;
  for (std::size_t k = 0; k < axes; ++k) {
    size += species[k] * species[k];
    speciesSum += std::fabs(species[k]);
    variableSum += std::fabs(variable[k]);
  }
  const double t = std::fabs(biplotT(species, variable, axes));
  return 2.0 * kHalfUnit * (speciesSum + variableSum + t * speciesSum) / size;
}

void expectBiplotTValues(const EngineRun& r, const Rows& want, const std::vector<std::size_t>& variables,
                         const std::string& what, std::size_t axes = 4) {
  ASSERT_EQ(r.outcome.exitStatus, 0) << what << "\n" << r.outcome.output;
  const std::string sol = r.file("run.sol");
  const Rows species = tablerun::solSection(sol, "StBi"), env = tablerun::solSection(sol, "EtBi");
  ASSERT_EQ(species.size(), want.size()) << what;
  for (std::size_t j = 0; j < want.size(); ++j)
    for (std::size_t l = 0; l < variables.size(); ++l) {
      const std::vector<double>& variable = env[variables[l]];
      EXPECT_NEAR(biplotT(species[j], variable, axes), want[j][l + 1], roundingReach(species[j], variable, axes))
          << what << ", species " << j + 1 << ", variable " << variables[l] + 1;
    }
}

// Read off the diagram of axes 1 and 2, as it is drawn: with no more variables than axes
// drawn, the canonical axes hold every t-value, and the unconstrained axes after them add none.
TEST(ResultTablesReference, TheTValueBiplotShowsEverySpeciesRegressionTValues) {
  auto ref = reference();
  const Rows& a = ref["a_row"];
  ASSERT_EQ(a.size(), 14u);
  const Rows species = columns(a, 0, 8), env = columns(a, 8, 10), n = columns(a, 8, 9), al = columns(a, 10, 11);
  expectBiplotTValues(tablerun::analyseTables(species, env, "2"), ref["t_rda"], {0, 1}, "RDA", 2);
  expectBiplotTValues(tablerun::analyseTables(species, env, "2", al), ref["t_partial"], {0, 1}, "partial RDA", 2);
  // One variable, one canonical axis and three unconstrained ones.
  expectBiplotTValues(tablerun::analyseTables(species, n, "3", {}, "1\n"), ref["t_hybrid"], {0}, "hybrid RDA", 2);
}

TEST(ResultTablesReference, ResidualLengthsAreWhatTheFirstAxesTogetherLeave) {
  auto ref = reference();
  const Rows& a = ref["a_row"];
  const Rows species = columns(a, 0, 8), env = columns(a, 8, 10);
  // Two canonical axes, then two unconstrained ones.
  for (const auto& [analysis, tag] : {std::pair{"2", "sqrl_rda"}, std::pair{"5", "sqrl_cca"}}) {
    SCOPED_TRACE(tag);
    const EngineRun r = tablerun::analyseTables(species, env, analysis);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const Rows got = tablerun::solSection(r.file("run.sol"), "SqRL");
    const Rows& want = ref[tag];
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("sample " + std::to_string(i + 1));
      ASSERT_EQ(got[i].size(), 6u);
      const double whole = want[i][1];
      // The squared length has two decimals, the residuals four; the axes converge to a few 1e-4.
      EXPECT_NEAR(got[i][4], whole, std::max(0.005, 1e-3 * whole));
      for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_NEAR(got[i][s], want[i][s + 2], 2e-3 * whole) << "axes 1.." << s + 1;
        // Never above what fewer axes leave, up to the half unit of the last printed decimal.
        EXPECT_LE(got[i][s], s == 0 ? got[i][4] + 0.005 : got[i][s - 1] + 5e-5) << "axes 1.." << s + 1;
      }
      EXPECT_GE(got[i][5], 0.0);
      EXPECT_LE(got[i][5], 100.0);
      EXPECT_NEAR(got[i][5], 100.0 * (whole - want[i][5]) / whole, 0.2);
    }
  }
}

TEST(ResultTablesReference, CollinearColumnsTakeNoDegreeOfFreedom) {
  auto ref = reference();
  const Rows& b = ref["b_row"];
  ASSERT_EQ(b.size(), 18u);
  // x1, A1, A2, A3, B1, B2: A3 and B2 are collinear with the constant and the levels before them.
  const EngineRun r = tablerun::analyseTables(columns(b, 0, 6), columns(b, 6, 12), "2");
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  for (const char* line : {" ****** Collinearity detected when fitting variable     4 ******",
                           " ****** Collinearity detected when fitting variable     6 ******"})
    EXPECT_NE(r.outcome.output.find(line), std::string::npos) << line;
  const std::vector<std::size_t> kept{0, 1, 2, 4};
  expectBiplotTValues(r, ref["t_dummies"], kept, "species");

  // The t-values of the canonical coefficients: those of each axis's sample scores regressed
  // on the variables kept; an axis's sign is free. The collinear columns have none.
  const Rows t = tablerun::solSection(r.file("run.sol"), "tVal");
  ASSERT_EQ(t.size(), 6u);
  const Rows& want = ref["tval_dummies"];
  for (std::size_t k = 0; k < 4; ++k) {
    const double sign = t[0][k] * want[k][1] < 0.0 ? -1.0 : 1.0;
    for (std::size_t l = 0; l < kept.size(); ++l)
      models::testing::ExpectClose(sign * t[kept[l]][k], want[k][l + 1], 1e-3,
                                   "axis " + std::to_string(k + 1) + ", variable " + std::to_string(kept[l] + 1));
    EXPECT_EQ(t[3][k], 0.0);
    EXPECT_EQ(t[5][k], 0.0);
  }
}

TEST(ResultTablesReference, TheScriptGivesTheKeptNumbers) {
  if (std::system("command -v Rscript > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed";
  models::testing::ExpectRerunMatches("result_tables_reference");
}

}  // namespace
