// Values that are zero by construction leave the engine as zero: the correlations, biplot
// scores and centroids of the environmental variables on the axes after the canonical axes
// that use up the variables' space, which are orthogonal to them; the scores and fits of a
// species without covariance with the variables, and its t-value point, which divides by them;
// the linear combinations of samples at the variables' mean. Rounding of their sums is no
// value to be written with four significant digits, nor drawn as an arrow. The same analysis in
// other units keeps every other value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/BothOutputsIni.h"
#include "tests/EngineRunFolder.h"
#include "tests/ExampleTables.h"
#include "tests/ProcessRun.h"
#include "tests/TableRun.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace {

using tablerun::Rows;

const char* const kVariableSectionTags[] = {"CorE", "BipE", "CenE"};

Rows inUnitsOf(Rows rows, double factor) {
  for (auto& row : rows)
    for (double& v : row) v *= factor;
  return rows;
}

Rows keptColumns(const Rows& rows, const std::vector<std::size_t>& kept) {
  Rows out;
  for (const auto& row : rows) {
    std::vector<double> values;
    for (std::size_t j : kept) values.push_back(row[j]);
    out.push_back(values);
  }
  return out;
}

// Every result table to both the print file and the SOL file (tabbed).
EngineRun analyseWithBothOutputs(const Rows& species, const Rows& env, const Rows& cov, const std::string& analysis) {
  const std::filesystem::path folder = testfolder::fresh();
  testfolder::write(folder / "GRADIX.INI", bothoutputs::iniFile(1));
  testfolder::write(folder / "species.dta", tablerun::freeFile(species));
  testfolder::write(folder / "env.dta", tablerun::freeFile(env));
  if (!cov.empty()) testfolder::write(folder / "cov.dta", tablerun::freeFile(cov));
  const std::string typed = std::string("0\n\n0\nspecies.dta\n") + (cov.empty() ? "\n" : "cov.dta\n") +
                            "env.dta\nrun.out\nrun.sol\n" + analysis + "\n";
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

// The summary row of a tabbed SOL section: the four values after its label.
std::vector<double> solSummaryValues(const std::string& sol, const std::string& tag) {
  std::istringstream in(sol.substr(sol.find(" " + tag + ": ")));
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = typedrun::tabFields(line);
    if (fields.size() >= 6 && fields[0].empty() && !fields[1].empty()) {
      std::vector<double> values;
      for (std::size_t k = 2; k < 6; ++k) values.push_back(fields[k].empty() ? 0.0 : std::stod(fields[k]));
      return values;
    }
  }
  return {};
}

// The four scaled integers of each row of a print-file section, as written: the last four
// fields before the ranked columns.
std::vector<std::vector<std::string>> printedScaledRows(const std::string& print, const std::string& tag) {
  const std::size_t at = print.find(" " + tag + ": ");
  if (at == std::string::npos) return {};
  const std::regex row(R"(^\s+\d+ .*\s(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*!)");
  std::istringstream in(print.substr(at));
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (int heading = 0; heading < 4 && std::getline(in, line); ++heading) {
  }
  for (std::smatch m; std::getline(in, line);) {
    const std::string scaled = line.substr(0, line.find('!') + 1);
    if (!std::regex_search(scaled, m, row)) break;
    rows.push_back({m.str(1), m.str(2), m.str(3), m.str(4)});
  }
  return rows;
}

struct OrthogonalCase {
  const char* what;
  const char* analysis;                // with the canonical axes of a hybrid analysis
  std::vector<std::size_t> variables;  // columns of the example's environmental data
  bool covariables;
  std::size_t spanned;  // the axes not orthogonal to the variables
};

TEST(RoundingZeroRun, VariablesOnAxesOrthogonalToThemAreZeroInEveryOutputAndUnits) {
  const engine::TableRows species = engine::exampleRows("valley_species.dta");
  const engine::TableRows env = engine::exampleRows("valley_env.dta");
  const engine::TableRows cov = engine::exampleRows("valley_cov.dta");
  // Moisture, and Moisture with pH: one and two canonical axes, the other axes residual. A
  // hybrid analysis with fewer canonical axes than variables leaves its later axes related.
  const OrthogonalCase cases[] = {
      {"CCA, one variable", "5", {0}, false, 1},
      {"CCA, two variables", "5", {0, 2}, false, 2},
      {"RDA, one variable", "2", {0}, false, 1},
      {"RDA, two variables", "2", {0, 2}, false, 2},
      {"partial CCA, two variables", "5", {0, 2}, true, 2},
      {"hybrid CCA, one canonical axis of three variables", "6\n1", {0, 1, 2}, false, 4},
      // The square of the first axis, put in the space of the two variables, uses it up.
      {"DCCA by polynomials, two variables", "8\n2", {0, 2}, false, 1},
  };
  for (const OrthogonalCase& c : cases) {
    const std::size_t q = c.variables.size();
    std::vector<Rows> unitRows;  // per section, the rows of the run in units 1
    for (double units : {1.0, 1e-9, 1e9}) {
      SCOPED_TRACE(std::string(c.what) + " in units " + std::to_string(units));
      const EngineRun r = analyseWithBothOutputs(inUnitsOf(species, units), inUnitsOf(keptColumns(env, c.variables), units),
                                  c.covariables ? cov : Rows{}, c.analysis);
      ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
      const std::string sol = r.file("run.sol"), print = r.file("run.out");
      for (std::size_t s = 0; s < std::size(kVariableSectionTags); ++s) {
        const std::string tag = kVariableSectionTags[s];
        const Rows rows = tablerun::solSection(sol, tag);
        const std::vector<std::vector<std::string>> printed = printedScaledRows(print, tag);
        ASSERT_EQ(rows.size(), q) << tag;
        ASSERT_EQ(printed.size(), q) << tag << "\n" << print;
        for (std::size_t j = 0; j < q; ++j)
          for (std::size_t k = 0; k < 4; ++k) {
            if (k < c.spanned) {
              EXPECT_NE(rows[j][k], 0.0) << tag << " variable " << j + 1 << " axis " << k + 1;
            } else {
              EXPECT_EQ(rows[j][k], 0.0) << tag << " variable " << j + 1 << " axis " << k + 1;
              EXPECT_EQ(printed[j][k], "0") << tag << " variable " << j + 1 << " axis " << k + 1;
            }
          }
        if (units == 1.0) {
          unitRows.push_back(rows);
          continue;
        }
        // Each axis in the units of its own column: four significant digits of its largest value.
        for (std::size_t k = 0; k < c.spanned; ++k) {
          double here = 0.0, there = 0.0;
          for (std::size_t j = 0; j < q; ++j) {
            here = std::max(here, std::fabs(rows[j][k]));
            there = std::max(there, std::fabs(unitRows[s][j][k]));
          }
          for (std::size_t j = 0; j < q; ++j)
            EXPECT_NEAR(rows[j][k] / here, unitRows[s][j][k] / there, 1e-3)
                << tag << " variable " << j + 1 << " axis " << k + 1;
        }
      }
      // Nothing of the variables is extracted by, or related to, an axis orthogonal to them.
      const std::vector<double> extracted = solSummaryValues(sol, "CorE"), relation = solSummaryValues(sol, "BipE");
      ASSERT_EQ(extracted.size(), 4u);
      ASSERT_EQ(relation.size(), 4u);
      for (std::size_t k = c.spanned; k < 4; ++k) {
        EXPECT_EQ(extracted[k], 0.0) << "axis " << k + 1;
        EXPECT_EQ(relation[k], 0.0) << "axis " << k + 1;
      }
    }
  }
}

// The variables' weighted mean, the samples weighed equally (linear methods) or by their
// totals over the species (unimodal ones).
std::vector<double> weightedMeans(const Rows& species, const Rows& env, bool byTotals) {
  std::vector<double> mean(env[0].size(), 0.0);
  double weights = 0.0;
  for (std::size_t i = 0; i < env.size(); ++i) {
    double w = 1.0;
    if (byTotals) w = std::accumulate(species[i].begin(), species[i].end(), 0.0);
    weights += w;
    for (std::size_t l = 0; l < mean.size(); ++l) mean[l] += w * env[i][l];
  }
  for (double& v : mean) v /= weights;
  return mean;
}

// A species held by q + 1 samples (q = 1 or 2 variables) around the variables' mean, in the
// amounts that make it the species' own average of every variable: it has no covariance with
// any of them, and under weights by totals its weight leaves the mean where it was.
std::vector<double> speciesWithoutCovariance(const Rows& species, const Rows& env, bool byTotals) {
  const std::vector<double> m = weightedMeans(species, env, byTotals);
  const std::size_t n = env.size();
  std::vector<double> y(n, 0.0);
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = a + 1; b < n; ++b) {
      if (m.size() == 1) {
        const double la = (env[b][0] - m[0]) / (env[b][0] - env[a][0]);
        if (!(la > 0.1 && la < 0.9)) continue;
        y[a] = 10.0 * la;
        y[b] = 10.0 * (1.0 - la);
        return y;
      }
      for (std::size_t c = b + 1; c < n; ++c) {
        const double d1x = env[b][0] - env[a][0], d1y = env[b][1] - env[a][1];
        const double d2x = env[c][0] - env[a][0], d2y = env[c][1] - env[a][1];
        const double rx = m[0] - env[a][0], ry = m[1] - env[a][1], det = d1x * d2y - d1y * d2x;
        const double lb = (rx * d2y - ry * d2x) / det, lc = (d1x * ry - d1y * rx) / det, la = 1.0 - lb - lc;
        if (!(la > 0.1 && lb > 0.1 && lc > 0.1)) continue;
        y[a] = 10.0 * la;
        y[b] = 10.0 * lb;
        y[c] = 10.0 * lc;
        return y;
      }
    }
  return y;
}

// The t-value of the regression of y on z, as the ordinary least squares give it.
double tValueOf(const std::vector<double>& y, const std::vector<double>& z) {
  const double n = static_cast<double>(y.size());
  const double my = std::accumulate(y.begin(), y.end(), 0.0) / n, mz = std::accumulate(z.begin(), z.end(), 0.0) / n;
  double yz = 0.0, yy = 0.0, zz = 0.0;
  for (std::size_t i = 0; i < y.size(); ++i) {
    yz += (y[i] - my) * (z[i] - mz);
    yy += (y[i] - my) * (y[i] - my);
    zz += (z[i] - mz) * (z[i] - mz);
  }
  const double r = yz / std::sqrt(yy * zz);
  return r * std::sqrt((n - 2.0) / (1.0 - r * r));
}

struct FitlessCase {
  const char* what;
  const char* analysis;
  std::vector<std::size_t> variables;  // columns of the example's environmental data
  bool byTotals;                       // unimodal: samples weighed by their totals
  std::size_t fitless;                 // the leading axes that fit the species by nothing
};

// A species without covariance with the variables has the score 0 on the axes that they make,
// and so no fit on them, and no point in the t-value biplot, whose coordinates divide by its
// scores: not the inverse of their rounding, which made every other species' t-value read 0.
// The others keep theirs.
TEST(RoundingZeroRun, ASpeciesWithoutCovarianceWithTheVariablesHasNoFitAndNoTValuePointInAnyUnits) {
  const Rows valley = engine::exampleRows("valley_species.dta");
  const Rows env = engine::exampleRows("valley_env.dta");
  const FitlessCase cases[] = {
      {"RDA, one variable", "2", {0}, false, 1},
      {"hybrid RDA, one canonical axis of two variables", "3\n1", {0, 2}, false, 1},
      {"CCA, two variables", "5", {0, 2}, true, 2},
      {"DCCA by polynomials, one variable", "8\n2", {0}, true, 1},
  };
  for (const FitlessCase& c : cases) {
    const Rows variables = keptColumns(env, c.variables);
    const std::vector<double> fitless = speciesWithoutCovariance(valley, variables, c.byTotals);
    Rows species = valley;
    for (std::size_t i = 0; i < species.size(); ++i) species[i].push_back(fitless[i]);
    const std::size_t m = species[0].size(), j0 = m - 1;
    Rows unitRows;  // the StBi rows of the run in units 1
    for (double units : {1.0, 1e-9, 1e9}) {
      SCOPED_TRACE(std::string(c.what) + " in units " + std::to_string(units));
      const EngineRun r = analyseWithBothOutputs(inUnitsOf(species, units), inUnitsOf(variables, units), {}, c.analysis);
      ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
      const std::string sol = r.file("run.sol"), print = r.file("run.out");
      const Rows spec = tablerun::solSection(sol, "Spec"), fit = tablerun::solSection(sol, "CFit");
      const Rows points = tablerun::solSection(sol, "StBi"), variablePoints = tablerun::solSection(sol, "EtBi");
      ASSERT_EQ(spec.size(), m);
      ASSERT_EQ(fit.size(), m);
      ASSERT_EQ(points.size(), m);
      ASSERT_EQ(fit[j0].size(), 6u);
      ASSERT_EQ(points[j0].size(), 6u);
      for (std::size_t k = 0; k < c.fitless; ++k) {
        EXPECT_EQ(spec[j0][k], 0.0) << "Spec axis " << k + 1;
        EXPECT_EQ(fit[j0][k], 0.0) << "CFit axis " << k + 1;
      }
      // The axes after them fit it as they fit any other species.
      for (std::size_t k = c.fitless; k < 4; ++k) EXPECT_NE(spec[j0][k], 0.0) << "Spec axis " << k + 1;
      EXPECT_EQ(fit[j0][5], 0.0) << "CFit % EXPL";
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(points[j0][k], 0.0) << "StBi column " << k + 1;
      const std::vector<std::vector<std::string>> printed = printedScaledRows(print, "StBi");
      ASSERT_EQ(printed.size(), m);
      EXPECT_EQ(printed[j0], (std::vector<std::string>{"0", "0", "0", "0"}));
      // Every other species has its point, and the print file scales them by their own size.
      double largest = 0.0;
      for (std::size_t j = 0; j < j0; ++j) largest = std::max(largest, std::fabs(points[j][0]));
      for (std::size_t j = 0; j < j0; ++j) {
        EXPECT_NE(points[j][0], 0.0) << "species " << j + 1;
        if (std::fabs(points[j][0]) >= 0.01 * largest) {
          EXPECT_NE(printed[j][0], "0") << "species " << j + 1;
        }
      }
      // One canonical axis of one variable: the point gives the species' t-value as 2 e / p.
      if (c.variables.size() == 1 && c.fitless == 1 && !c.byTotals) {
        std::vector<double> z;
        for (const auto& row : variables) z.push_back(row[0]);
        for (std::size_t j = 0; j < j0; ++j) {
          std::vector<double> y;
          for (const auto& row : species) y.push_back(row[j]);
          EXPECT_NEAR(2.0 * variablePoints[0][0] / points[j][0], tValueOf(y, z), 1e-3 * std::max(1.0, std::fabs(tValueOf(y, z))))
              << "species " << j + 1;
        }
      }
      if (units == 1.0) {
        unitRows = points;
        continue;
      }
      for (std::size_t j = 0; j < j0; ++j)
        EXPECT_NEAR(points[j][0], unitRows[j][0], 1e-3 * std::fabs(unitRows[j][0])) << "species " << j + 1;
    }
  }
}

// A sample at the mean of the one variable of an RDA has the linear combination 0, which the
// centring of the scores left as rounding; the others keep theirs, in proportion to their
// distance from the mean.
TEST(RoundingZeroRun, SamplesAtTheVariablesMeanHaveTheLinearCombinationZeroInAnyUnits) {
  const Rows species = engine::exampleRows("valley_species.dta");
  // Five samples at 5.43, the others in pairs about it, as written with two decimals.
  std::vector<double> z;
  for (int pair = 1; pair <= 12; ++pair) {
    if (pair % 2 == 1) z.push_back(5.43);
    for (int side : {1, -1}) z.push_back(std::round((5.43 + side * 0.37 * pair) * 100.0) / 100.0);
  }
  z.resize(species.size(), 5.43);
  ASSERT_EQ(std::count(z.begin(), z.end(), 5.43), 6);
  Rows env;
  for (double v : z) env.push_back({v});
  for (double units : {1.0, 1e-9, 1e9}) {
    SCOPED_TRACE(units);
    const EngineRun r = analyseWithBothOutputs(species, inUnitsOf(env, units), {}, "2");
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const Rows scores = tablerun::solSection(r.file("run.sol"), "SamE");
    const std::vector<std::vector<std::string>> printed = printedScaledRows(r.file("run.out"), "SamE");
    ASSERT_EQ(scores.size(), z.size());
    ASSERT_EQ(printed.size(), z.size());
    double ratio = 0.0;  // score per unit of distance, from the first sample off the mean
    for (std::size_t i = 0; i < z.size(); ++i) {
      if (z[i] == 5.43) {
        EXPECT_EQ(scores[i][0], 0.0) << "sample " << i + 1;
        EXPECT_EQ(printed[i][0], "0") << "sample " << i + 1;
        continue;
      }
      if (ratio == 0.0) ratio = scores[i][0] / (z[i] - 5.43);
      EXPECT_NEAR(scores[i][0], ratio * (z[i] - 5.43), 1e-3 * std::fabs(ratio * (z[i] - 5.43))) << "sample " << i + 1;
    }
  }
}

// In a DCCA by segments the one variable's biplot score on the second axis is the regression
// on the species scores of the first, which give the variable whole: 0, where the terms that
// cancel left rounding. With nonlinear rescaling the axes no longer give it whole, and the
// score is real. Its correlation with the second axis is real either way.
TEST(RoundingZeroRun, AVariableGivenWholeByTheFirstAxisHasNoSecondBiplotScoreByRegressionInAnyUnits) {
  const Rows species = engine::exampleRows("valley_species.dta");
  const Rows moisture = keptColumns(engine::exampleRows("valley_env.dta"), {0});
  for (const bool rescaled : {false, true}) {
    for (double units : {1.0, 1e-9, 1e9}) {
      SCOPED_TRACE(std::string(rescaled ? "rescaled" : "not rescaled") + " in units " + std::to_string(units));
      const EngineRun r =
          analyseWithBothOutputs(inUnitsOf(species, units), inUnitsOf(moisture, units), {}, rescaled ? "8\n1\n26\n4" : "8\n1\n26\n0");
      ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
      const std::string sol = r.file("run.sol");
      const Rows biplot = tablerun::solSection(sol, "BipE"), correlations = tablerun::solSection(sol, "CorE");
      const std::vector<std::vector<std::string>> printed = printedScaledRows(r.file("run.out"), "BipE");
      ASSERT_EQ(biplot.size(), 1u);
      ASSERT_EQ(correlations.size(), 1u);
      ASSERT_EQ(printed.size(), 1u);
      EXPECT_NE(biplot[0][0], 0.0);
      EXPECT_NE(correlations[0][1], 0.0);
      if (rescaled) {
        EXPECT_NE(biplot[0][1], 0.0);
      } else {
        EXPECT_EQ(biplot[0][1], 0.0);
        EXPECT_EQ(printed[0][1], "0");
      }
    }
  }
}

// A sample at the centroid of the others (their means of the species, or in proportion to the
// species' totals) has no length to fit: its squared residual lengths and its fit are 0, not
// a ratio of roundings. The other samples keep theirs.
TEST(RoundingZeroRun, ASampleAtTheCentroidHasNoLengthAndNoFitInAnyUnits) {
  const Rows valley = engine::exampleRows("valley_species.dta");
  const Rows moisture = keptColumns(engine::exampleRows("valley_env.dta"), {0});
  for (const char* analysis : {"2", "5"}) {
    Rows species = valley, env = moisture;
    std::vector<double> centroid(valley[0].size(), 0.0);
    for (const auto& row : valley)
      for (std::size_t j = 0; j < row.size(); ++j) centroid[j] += row[j] / static_cast<double>(valley.size());
    species.push_back(centroid);
    env.push_back(weightedMeans(valley, moisture, false));
    const std::size_t last = valley.size();
    for (double units : {1.0, 1e-9, 1e9}) {
      SCOPED_TRACE(std::string("analysis ") + analysis + " in units " + std::to_string(units));
      const EngineRun r = analyseWithBothOutputs(inUnitsOf(species, units), inUnitsOf(env, units), {}, analysis);
      ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
      const Rows lengths = tablerun::solSection(r.file("run.sol"), "SqRL");
      ASSERT_EQ(lengths.size(), species.size());
      ASSERT_EQ(lengths[last].size(), 6u);
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(lengths[last][k], 0.0) << "column " << k + 1;
      for (std::size_t i = 0; i < last; ++i) {
        EXPECT_GT(lengths[i][4], 0.0) << "sample " << i + 1;
        EXPECT_GT(lengths[i][5], 0.0) << "sample " << i + 1;
      }
    }
  }
}

}  // namespace
