// Whole analyses run by the console program, as a user runs them: answers typed (the rest
// of the dialogue taking its defaults at the end of the input), then the CON file they
// wrote replayed. The eigenvalues in the SOL file are checked against direct computations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "DataFileReading.h"
#include "tests/EngineRunFolder.h"
#include "tests/OrdinationReference.h"
#include "tests/ProcessRun.h"
#include "tests/TableRun.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace {

namespace fs = std::filesystem;
using tablerun::analyseTables;
using tablerun::Rows;

Rows readRows(const std::string& name) {
  const datafile::DataTable t = datafile::readDataTable(std::string(GRADIX_EXAMPLES_DIR) + "/" + name);
  Rows rows(t.sampleNumbers.size(), std::vector<double>(static_cast<std::size_t>(t.info.nVariables)));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) rows[i][j] = t.value(i, j);
  return rows;
}

// The opening answers, then the analysis number and (hybrid) the canonical axes.
EngineRun analyse(const std::string& analysis, bool covariables, bool environment, const std::string& extra = "") {
  const fs::path folder = testfolder::fresh();
  for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
    fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
  const std::string typed = std::string("0\n\n0\nvalley_species.dta\n") + (covariables ? "valley_cov.dta\n" : "\n") +
                            (environment ? "valley_env.dta\n" : "\n") + "run.out\nrun.sol\n" + analysis + "\n" + extra;
  return EngineRun{testprocess::run(GRADIX_PROGRAM, {}, typed, folder.string(), {"GRADIXINI="}), folder};
}

using typedrun::tabFields;

// The four values of the summary row of the section whose title starts at `at` in a tabbed
// SOL file.
std::vector<double> solSummaryRow(const std::string& sol, std::size_t at) {
  if (at == std::string::npos) return {};
  std::istringstream in(sol.substr(at));
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = tabFields(line);
    if (fields.size() >= 6 && fields[0].empty() && !fields[1].empty()) {
      std::vector<double> values;
      for (std::size_t k = 2; k < 6; ++k) values.push_back(std::stod(fields[k]));
      return values;
    }
  }
  return {};
}

// The eigenvalues of the summary row of the first species-score section of a tabbed SOL file.
std::vector<double> solEigenvalues(const std::string& sol) { return solSummaryRow(sol, sol.find(" Spec: ")); }

// The last tab-separated value of the first print-file line that begins with `text`.
double printedValue(const std::string& print, const std::string& text) {
  const std::size_t at = print.find("\n" + text);
  if (at == std::string::npos) return -1.0;
  const std::string line = print.substr(at + 1, print.find('\n', at + 1) - at - 1);
  return std::stod(tabFields(line).back());
}

TEST(AnalysisRun, EigenvaluesOfEveryMethodMatchTheReference) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta"), cov = readRows("valley_cov.dta");
  struct Case {
    const char* analysis;
    const char* extra;  // further typed answers
    ordref::Model model;
    int neigz;
    bool covariables;
  };
  const Case cases[] = {
      {"1", "", ordref::Model::Linear, 0, false},      // PCA
      {"4", "", ordref::Model::Unimodal, 0, false},    // CA
      {"2", "", ordref::Model::Linear, 4, false},      // RDA
      {"5", "", ordref::Model::Unimodal, 4, false},    // CCA
      {"4", "", ordref::Model::Unimodal, 0, true},     // partial CA
      {"5", "", ordref::Model::Unimodal, 4, true},     // partial CCA
      {"2", "", ordref::Model::Linear, 4, true},       // partial RDA
      {"6", "2\n", ordref::Model::Unimodal, 2, false}, // hybrid CCA, two canonical axes
      {"3", "1\n", ordref::Model::Linear, 1, false},   // hybrid RDA, one canonical axis
  };
  for (const Case& c : cases) {
    const bool constrained = c.neigz > 0;
    const EngineRun r = analyse(c.analysis, c.covariables, constrained, c.extra);
    ASSERT_EQ(r.outcome.exitStatus, 0) << c.analysis << "\n" << r.outcome.output;
    const std::vector<double> got = solEigenvalues(r.file("run.sol"));
    const ordref::Reference want =
        ordref::reference(species, c.model, constrained ? env : Rows{}, c.covariables ? cov : Rows{}, c.neigz);
    ASSERT_EQ(got.size(), 4u) << c.analysis;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want.eigenvalues[k], 6e-5) << c.analysis << " axis " << k + 1;
    // The summary's totals and the first cumulative percentage in the print file.
    const std::string print = r.file("run.out");
    // The banner sends the reader to the manual a user of the suite has.
    EXPECT_NE(print.find("\n For explanation of the input/output see the engine's manual,\n docs/engine.md in the program "
                         "suite.\n"),
              std::string::npos);
    EXPECT_NEAR(printedValue(print, " Sum of all               eigenvalues"), want.total, 6e-4) << c.analysis;
    if (constrained) {
      EXPECT_NEAR(printedValue(print, " Sum of all canonical     eigenvalues"), want.canonicalTotal, 6e-4) << c.analysis;
    }
    const std::size_t cumulative = print.find("    of species data                :");
    ASSERT_NE(cumulative, std::string::npos) << c.analysis;
    const std::vector<std::string> percents = tabFields(print.substr(cumulative, print.find('\n', cumulative) - cumulative));
    EXPECT_NEAR(std::stod(percents[1]), 100.0 * want.eigenvalues[0] / want.total, 0.06) << c.analysis;
  }
}

Rows scaled(Rows rows, double factor) {
  for (auto& row : rows)
    for (double& v : row) v *= factor;
  return rows;
}

void expectEigenvalues(const EngineRun& r, const std::vector<double>& want, const std::string& what) {
  ASSERT_EQ(r.outcome.exitStatus, 0) << what << "\n" << r.outcome.output;
  const std::vector<double> got = solEigenvalues(r.file("run.sol"));
  ASSERT_EQ(got.size(), 4u) << what;
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], want[k], 6e-5) << what << " axis " << k + 1;
}

// One cell far above the rest leaves every other sample and species a tiny weight; the
// analysis is still that of the whole table.
TEST(AnalysisRun, ADominantValueKeepsTheEigenvaluesOfTheTable) {
  const Rows env = readRows("valley_env.dta"), cov = readRows("valley_cov.dta");
  for (double big : {1e12, 1e30, 1e100}) {
    Rows species = readRows("valley_species.dta");
    species[2][3] = big;
    const std::string what = "dominant value " + std::to_string(big);
    const ordref::Reference ca = ordref::reference(species, ordref::Model::Unimodal, {}, {}, 0);
    expectEigenvalues(analyseTables(species, {}, "4"), ca.eigenvalues, "CA, " + what);
    const EngineRun dca = analyseTables(species, {}, "7");
    ASSERT_EQ(dca.outcome.exitStatus, 0) << dca.outcome.output;
    const std::vector<double> detrended = solEigenvalues(dca.file("run.sol"));
    EXPECT_NEAR(detrended[0], ca.eigenvalues[0], 1e-4) << "DCA, " << what;
    for (std::size_t k = 1; k < 4; ++k) EXPECT_GT(detrended[k], 0.01) << "DCA, " << what << " axis " << k + 1;
    // The variables' weighted variance all but vanishes beside their values: it is judged
    // against the variables' own values, and the covariables' dependence against their spread.
    const ordref::Reference cca = ordref::reference(species, ordref::Model::Unimodal, env, {}, 4);
    expectEigenvalues(analyseTables(species, env, "5"), cca.eigenvalues, "CCA, " + what);
    const ordref::Reference partial = ordref::reference(species, ordref::Model::Unimodal, env, cov, 4);
    const EngineRun r = analyseTables(species, env, "5", cov);
    expectEigenvalues(r, partial.eigenvalues, "partial CCA, " + what);
    EXPECT_EQ(r.outcome.output.find("linearly dependent"), std::string::npos) << what;
  }
}

// Values whose squares a double cannot hold stop the run with the species named, and no
// total that is not a number is printed; a unimodal analysis, which works in shares of the
// grand total, takes any scale.
TEST(AnalysisRun, SpeciesValuesADoubleCannotSquareStopTheRunWithTheirName) {
  const Rows species = readRows("valley_species.dta");
  struct Case {
    const char* what;
    double factor;
    const char* analysis;
    const char* message;
  };
  const Case cases[] = {
      {"PCA, large", 1e300, "1", " ***ABORT*** Values of species    1 (SPEC   1) are too large to compute with\n"},
      {"PCA, small", 1e-300, "1", " ***ABORT*** Values of species    1 (SPEC   1) are too small to compute with\n"},
  };
  for (const Case& c : cases) {
    const EngineRun r = analyseTables(scaled(species, c.factor), {}, c.analysis);
    EXPECT_EQ(r.outcome.exitStatus, 1) << c.what;
    EXPECT_NE(r.outcome.output.find(c.message), std::string::npos) << c.what << "\n" << r.outcome.output;
    // A run without results writes no print file: the reason is on its screen.
    EXPECT_FALSE(std::filesystem::exists(r.folder / "run.out")) << c.what;
    for (const char* absent : {"Total sum of squares", "NaN", "Inf"})
      EXPECT_EQ(r.outcome.output.find(absent), std::string::npos) << c.what << ": " << absent;
  }
  const ordref::Reference ca = ordref::reference(species, ordref::Model::Unimodal, {}, {}, 0);
  for (double factor : {1e300, 1e-300})
    expectEigenvalues(analyseTables(scaled(species, factor), {}, "4"), ca.eigenvalues, "CA of scaled values");

  Rows dominant = species;
  dominant[2][3] = 1e200;
  const EngineRun r = analyseTables(dominant, {}, "4");
  EXPECT_EQ(r.outcome.exitStatus, 1);
  EXPECT_NE(r.outcome.output.find(" ***ABORT*** Total inertia is not a finite number: the total of species"),
            std::string::npos)
      << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" is too small beside the grand total to compute with\n"), std::string::npos);
  EXPECT_EQ(r.outcome.output.find("Inf"), std::string::npos);
}

// The explanatory variables are analysed alike in any units: one variable at 1e300 is what a
// double makes of it, an indicator of its sample.
TEST(AnalysisRun, ExplanatoryVariablesInAnyUnitsGiveTheSameAnalysis) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta");
  const ordref::Reference want = ordref::reference(species, ordref::Model::Unimodal, env, {}, 4);
  for (double factor : {1e200, 1e-6, 1e-300}) {
    const EngineRun r = analyseTables(species, scaled(env, factor), "5");
    expectEigenvalues(r, want.eigenvalues, "variables times " + std::to_string(factor));
    EXPECT_EQ(r.outcome.output.find("negligible"), std::string::npos);
    EXPECT_EQ(r.outcome.output.find("Collinearity detected when fitting variable     1"), std::string::npos);
  }
  Rows outlier = env, indicator = env;
  for (std::size_t i = 0; i < env.size(); ++i) indicator[i][1] = i == 4 ? 1.0 : 0.0;
  outlier[4][1] = 1e300;
  const ordref::Reference single = ordref::reference(species, ordref::Model::Unimodal, indicator, {}, 4);
  const EngineRun r = analyseTables(species, outlier, "5");
  expectEigenvalues(r, single.eigenvalues, "one value 1e300");
  EXPECT_EQ(r.outcome.output.find("negligible"), std::string::npos);
}

// The tables of the explanatory variables show their weighted means and standard deviations
// (R's, weighted by the sample totals) in the variables' own units: in small units they read
// as what they are, not as 0, and in large ones they fit their fields.
TEST(AnalysisRun, TheVariableTablesShowMeansAndDeviationsInAnyUnits) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta");
  const std::vector<double> means{5.00982, 31.0572, 5.00074, 0.410853, 0.25969, 0.135659, 0.193798},
      deviations{2.72896, 23.9491, 0.769228, 0.491989, 0.438464, 0.342426, 0.395273};
  for (double factor : {1.0, 1e-12, 1e-6, 1e6, 1e12}) {
    const EngineRun r = analyseTables(species, scaled(env, factor), "5");
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string print = r.file("run.out"), screen = r.outcome.output;
    const std::size_t head = print.find("    N\tname\t   (weighted) mean\t   stand. dev.\tinflation factor\n");
    const std::size_t shown = screen.find("    N name    (weighted) mean    stand. dev. inflation factor\n");
    ASSERT_NE(head, std::string::npos) << print;
    ASSERT_NE(shown, std::string::npos) << screen;
    std::istringstream printed(print.substr(head)), onScreen(screen.substr(shown));
    std::string line;
    for (int skip = 0; skip < 2 + 8; ++skip) std::getline(printed, line);  // the head and the axes
    for (int skip = 0; skip < 2; ++skip) std::getline(onScreen, line);
    for (std::size_t j = 0; j < means.size(); ++j) {
      const std::string what = "variable " + std::to_string(j + 1) + " in units " + std::to_string(factor);
      std::getline(printed, line);
      const std::vector<std::string> fields = tabFields(line);
      ASSERT_EQ(fields.size(), 5u) << what << ": " << line;
      std::getline(onScreen, line);
      ASSERT_EQ(line.size(), 5u + 1 + 8 + 3 * 15) << what << ": " << line;
      const double values[][2] = {{std::stod(fields[2]), std::stod(fields[3])},
                                  {std::stod(line.substr(14, 15)), std::stod(line.substr(29, 15))}};
      for (const auto& v : values) {
        EXPECT_NEAR(v[0], means[j] * factor, 6e-4 * means[j] * factor) << what;
        EXPECT_NEAR(v[1], deviations[j] * factor, 6e-4 * deviations[j] * factor) << what;
      }
    }
  }
}

// The print-file values (after the label) of the line that begins with `text` in `block`.
std::vector<double> printedValues(const std::string& block, const std::string& text) {
  const std::size_t at = block.find("\n" + text);
  if (at == std::string::npos) return {};
  const std::vector<std::string> fields = tabFields(block.substr(at + 1, block.find('\n', at + 1) - at - 1));
  std::vector<double> values;
  for (std::size_t k = 1; k < fields.size(); ++k)
    if (!fields[k].empty()) values.push_back(std::stod(fields[k]));
  return values;
}

// A CON file of an analysis with forward selection that accepts the best variable `steps`
// times, then analyses the file `passive` as supplementary variables with regressions.
std::string passiveRunCon(const std::string& analysis, bool linear, const std::string& covariables, int steps,
                          const std::string& passive) {
  auto file = [](const std::string& name, const std::string& comment) {
    std::string field = name;
    field.resize(255, ' ');
    return " " + field + " = " + comment + "\n";
  };
  std::string con = "    2 = generated CON file\n    1 = long dialogue?\n 0 = changing maximum sizes?\n" +
                    file("valley_species.dta", "PRIMARY DATA FILE") +
                    file(covariables.empty() ? "S" : covariables, "COVARIABLES FILE") +
                    file("valley_env.dta", "ENV.VARIABLES FILE") + file("run.out", "OUTPUT FILE") +
                    file("run.sol", "SOL.FILE") + " " + analysis +
                    " = analysis number\n 1 = forward selection?\n 2 = scaling\n 3 = diagnostics\n"
                    " 0 = no samples to delete\n";
  if (!covariables.empty()) con += " 0 = no covariables to delete\n 0 0 = no covariable products\n";
  con += " 0 = no env.vars to delete\n 0 0 = no products\n 0 = transformation\n 1.00000 = weight for species\n"
         " 1.00000 = weight for sample\n";
  con += linear ? " 1 = centering by species\n 0 = centering by samples\n" : " 0 = downweighting\n";
  con += " 1 = correlations?\n 0 = no permutation test\n";
  for (int step = 0; step < steps; ++step) con += " ,,,,,,, = accept the best\n";
  return con + " 0 = end of forward selection\n 1 = correlations?\n 2 2 2 2 2 2 2 2 = output\n"
               " 3 = analysis of supplementary variables\n" +
         file(passive, "SUPPLEMENTARY VARIABLES FILE") +
         " 0 = no suppl. variables deleted\n 0 0 = no products\n 1 = correlation matrix\n 2 2 2 2 2 2 = output\n"
         " 0 = no more analyses\n\n";
}

// The sum of squares of the rows of `table` along each of `directions` (species vectors)
// made orthonormal in turn: nothing for a direction within the span of the earlier ones.
std::vector<double> squaresAlong(const ordref::detail::Matrix& table, const ordref::detail::Matrix& directions) {
  ordref::detail::Matrix basis;
  std::vector<double> squares;
  for (const auto& d : directions) {
    const std::size_t before = basis.size();
    ordref::detail::appendOrthonormal(basis, d);
    double sum = 0.0;
    if (basis.size() > before)
      for (const auto& row : table) sum += std::pow(ordref::detail::dot(row, basis.back()), 2);
    squares.push_back(sum);
  }
  return squares;
}

// Analyses after forward selection, then a file analysed as passive variables: the passive
// summary relates the axes of the analysis to them. Its species-environment correlations are
// those of each canonical axis's sample scores with their regression on the passive
// variables, its canonical sum the fit of the species on them (after the covariables). The
// axes were not fitted to them, and their species scores need not be orthogonal (an axis
// after the canonical ones is not): the SOL file's FR EXPLAINED gives each axis the share of
// the fitted species data along its species scores made orthogonal to the earlier axes', so
// that the first k axes hold the part of the fit in the space of their species scores. The
// summary prints no cumulative percentage of that relation.
TEST(AnalysisRun, APassivePassAfterForwardSelectionPrintsWhatItsVariablesDefine) {
  struct Case {
    const char* name;
    const char* analysis;
    ordref::Model model;
    const char* covariables;
    std::vector<std::size_t> chosen;  // the columns of valley_env.dta that the selection takes
    const char* passive;
  };
  const Case cases[] = {
      {"RDA", "2", ordref::Model::Linear, "", {0, 1, 2}, "valley_cov.dta"},
      {"partial CCA", "5", ordref::Model::Unimodal, "valley_cov.dta", {0, 2}, "valley_env.dta"},
  };
  using ordref::detail::Matrix;
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta");
  for (const Case& c : cases) {
    const fs::path folder = testfolder::fresh();
    for (const char* name : {"valley_species.dta", "valley_env.dta", "valley_cov.dta"})
      fs::copy_file(fs::path(GRADIX_EXAMPLES_DIR) / name, folder / name);
    const bool linear = c.model == ordref::Model::Linear;
    testfolder::write(folder / "run.con",
                      passiveRunCon(c.analysis, linear, c.covariables, static_cast<int>(c.chosen.size()), c.passive));
    const testprocess::Outcome outcome =
        testprocess::run(GRADIX_PROGRAM, {"run.con"}, "", folder.string(), {"GRADIXINI="});
    ASSERT_EQ(outcome.exitStatus, 0) << c.name << "\n" << outcome.output;
    const std::string print = testfolder::read(folder / "run.out");
    const std::string passive = print.substr(print.rfind("**** Summary ****"));

    // The reference: the analysis on the chosen variables, its axes' species vectors
    // d_a = S'v_a in the weighted space, and the projection on the passive variables.
    const Rows cov = std::string(c.covariables).empty() ? Rows{} : readRows(c.covariables);
    Rows chosen;
    for (const auto& row : env) {
      chosen.emplace_back();
      for (std::size_t column : c.chosen) chosen.back().push_back(row[column]);
    }
    const ordref::WeightedTable table = ordref::weightedTable(species, c.model);
    const ordref::WeightedBases model = ordref::weightedBases(table.weights, chosen, cov);
    const ordref::WeightedBases others = ordref::weightedBases(table.weights, readRows(c.passive), cov);
    const Matrix residual = ordref::detail::project(table.s, model.q, false);
    const Matrix passiveFitted = ordref::detail::project(table.s, others.qx, true);
    const ordref::Reference analysis = ordref::reference(species, c.model, chosen, cov, 4);
    Matrix directions;
    for (const auto& v : analysis.vectors) {
      directions.emplace_back(species[0].size(), 0.0);
      for (std::size_t j = 0; j < species[0].size(); ++j)
        for (std::size_t i = 0; i < species.size(); ++i) directions.back()[j] += table.s[i][j] * v[i];
    }
    double passiveFit = 0.0;
    for (const auto& row : passiveFitted) passiveFit += ordref::detail::dot(row, row);

    const std::vector<double> correlations = printedValues(passive, " Species-environment correlations");
    ASSERT_EQ(correlations.size(), 4u) << c.name << "\n" << passive;
    for (std::size_t a = 0; a < c.chosen.size(); ++a) {
      std::vector<double> x(species.size());
      for (std::size_t i = 0; i < x.size(); ++i) x[i] = ordref::detail::dot(residual[i], directions[a]);
      double explained = 0.0;
      for (const auto& q : others.qx) explained += std::pow(ordref::detail::dot(q, x), 2);
      EXPECT_NEAR(correlations[a], std::sqrt(explained / ordref::detail::dot(x, x)), 1e-3)
          << c.name << " axis " << a + 1;
    }
    EXPECT_NEAR(printedValue(passive, " Sum of all canonical     eigenvalues"), passiveFit, 1e-3) << c.name;

    const std::string sol = testfolder::read(folder / "run.sol");
    const std::vector<double> shares = solSummaryRow(sol, sol.rfind(" tVal: "));
    ASSERT_EQ(shares.size(), 4u) << c.name;
    const std::vector<double> want = squaresAlong(passiveFitted, directions);
    double cumulative = 0.0;
    for (std::size_t a = 0; a < 4; ++a) {
      EXPECT_NEAR(shares[a], want[a] / passiveFit, 2e-4) << c.name << " axis " << a + 1;
      EXPECT_GE(shares[a], 0.0) << c.name << " axis " << a + 1;
      cumulative += shares[a];
    }
    EXPECT_LE(cumulative, 1.0 + 2e-4) << c.name;
    EXPECT_EQ(passive.find("species-environment relation"), std::string::npos) << c.name << "\n" << passive;
    for (const char* line : {"    of species data", "    of species-environment relation"})
      for (double percentage : printedValues(print, line)) EXPECT_LE(percentage, 100.0) << c.name << line;
  }
}

// A partial analysis stays partial in any units of its covariables: one at 1e300 in one
// sample is an indicator of that sample, and a latitude-like covariable (a large constant
// plus small differences) is its differences. Covariables that all depend on the constant
// stop the run rather than leave a plain analysis.
TEST(AnalysisRun, CovariablesInAnyUnitsKeepThePartialAnalysis) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta"), cov = readRows("valley_cov.dta");
  Rows outlier = cov, indicator = cov, latitude = cov, constant = cov;
  for (std::size_t i = 0; i < cov.size(); ++i) {
    indicator[i][1] = i == 4 ? 1.0 : 0.0;
    latitude[i][1] = 52.0 + 1e-5 * cov[i][1];
    constant[i] = {3.0, 7.0};
  }
  outlier[4][1] = 1e300;
  struct Case {
    const char* what;
    Rows given, meant;
  };
  const Case cases[] = {{"units of 1e-300", scaled(cov, 1e-300), cov},
                        {"units of 1e200", scaled(cov, 1e200), cov},
                        {"one value 1e300", outlier, indicator},
                        {"latitude-like", latitude, cov}};
  for (const Case& c : cases) {
    for (const char* analysis : {"5", "2"}) {
      const ordref::Model model = analysis[0] == '5' ? ordref::Model::Unimodal : ordref::Model::Linear;
      const EngineRun r = analyseTables(species, env, analysis, c.given);
      expectEigenvalues(r, ordref::reference(species, model, env, c.meant, 4).eigenvalues,
                        std::string(c.what) + ", analysis " + analysis);
      EXPECT_EQ(r.outcome.output.find("linearly dependent"), std::string::npos) << c.what;
    }
  }
  const EngineRun r = analyseTables(species, env, "5", constant);
  EXPECT_EQ(r.outcome.exitStatus, 1);
  const std::string stop = " ***ABORT*** Every covariable is linearly dependent: no partial analysis is left\n";
  EXPECT_NE(r.outcome.output.find(" Covariable V 2      is linearly dependent, hence ignored\n" + stop), std::string::npos)
      << r.outcome.output;
  EXPECT_FALSE(std::filesystem::exists(r.folder / "run.out"));
  EXPECT_EQ(r.outcome.output.find("**** Summary ****"), std::string::npos);
}

TEST(AnalysisRun, DetrendedAnalysesKeepTheFirstAxis) {
  const EngineRun ca = analyse("4", false, false);
  for (const char* analysis : {"7", "8"}) {
    const EngineRun r = analyse(analysis, false, std::string(analysis) == "8");
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string sol = r.file("run.sol");
    EXPECT_NE(sol.find(std::string(analysis) == "7" ? "  DCA\t" : " DCCA\t"), std::string::npos);
    if (std::string(analysis) == "7") {
      EXPECT_NE(r.outcome.output.find(" Length of gradient"), std::string::npos);
      EXPECT_NEAR(solEigenvalues(sol)[0], solEigenvalues(ca.file("run.sol"))[0], 1e-4);
    }
  }
}

// The shares of the species-environment relation are worked out for the biplot's axes only
// (two by default in an analysis detrended by segments): the summary's cumulative line, on the
// screen and in the print file, and the SOL file's FR EXPLAINED row give no value for the
// other axes.
TEST(AnalysisRun, OnlyAxesWhoseShareOfTheRelationWasComputedShowOne) {
  const struct {
    const char* analysis;
    const char* extra;  // the way of detrending
    std::size_t shares;
  } cases[] = {{"7", "", 2}, {"8", "1\n", 2}, {"8", "2\n", 4}, {"5", "", 4}};
  const std::string line = "    of species-environment relation:";
  for (const auto& c : cases) {
    const EngineRun r = analyse(c.analysis, false, true, c.extra);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string& screen = r.outcome.output;
    const std::size_t at = screen.find(line);
    ASSERT_NE(at, std::string::npos) << c.analysis << "\n" << screen;
    std::istringstream shown(screen.substr(at + line.size(), screen.find('\n', at) - at - line.size()));
    std::vector<double> onScreen;
    for (double v; shown >> v;) onScreen.push_back(v);
    EXPECT_EQ(onScreen.size(), c.shares) << c.analysis << "\n" << screen.substr(at, 80);
    const std::vector<double> printed = printedValues(r.file("run.out"), line);
    EXPECT_EQ(printed, onScreen) << c.analysis;

    const std::string sol = r.file("run.sol");
    const std::size_t row = sol.find("FR EXPLAINED", sol.find(" tVal: "));
    ASSERT_NE(row, std::string::npos) << c.analysis;
    const std::vector<std::string> fields = tabFields(sol.substr(row, sol.find('\n', row) - row));
    ASSERT_EQ(fields.size(), 5u) << c.analysis;
    double cumulative = 0.0;
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(fields[k + 1].empty(), k >= c.shares) << c.analysis << " axis " << k + 1;
      if (k >= c.shares || k >= printed.size()) continue;
      cumulative += std::stod(fields[k + 1]);
      EXPECT_NEAR(100.0 * cumulative, printed[k], 0.06) << c.analysis << " axis " << k + 1;
    }
  }
}

TEST(AnalysisRun, SectionsOfTheSolFile) {
  struct Case {
    const char* analysis;
    bool environment;
    std::vector<const char*> sections;
  };
  const Case cases[] = {
      {"4", false, {" Spec: Species scores", " Samp: Sample scores"}},
      {"1", false, {" Spec: Species scores (adjusted for species variance)", " Samp: Sample scores"}},
      {"5",
       true,
       {" Spec: Species scores", " Samp: Sample scores", " Regr: ", " tVal: ", " CorE: ", " BipE: ", " CenE: ", " SamE: "}},
  };
  for (const Case& c : cases) {
    const EngineRun r = analyse(c.analysis, false, c.environment);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    const std::string sol = r.file("run.sol");
    std::size_t at = 0;
    for (const char* section : c.sections) {
      at = sol.find(section, at);
      EXPECT_NE(at, std::string::npos) << c.analysis << ": " << section;
    }
    if (!c.environment) {
      EXPECT_EQ(sol.find(" Regr: "), std::string::npos) << c.analysis;
    }
  }
}

TEST(AnalysisRun, AConFileReplaysToTheSamePrintFile) {
  const EngineRun typed = analyse("5", true, true);
  ASSERT_EQ(typed.outcome.exitStatus, 0) << typed.outcome.output;
  fs::copy_file(typed.folder / "GRADIX.CON", typed.folder / "replay.con");
  const std::string first = typed.file("run.out"), firstSol = typed.file("run.sol");
  const testprocess::Outcome replay = testprocess::run(GRADIX_PROGRAM, {"replay.con"}, "", typed.folder.string(), {"GRADIXINI="});
  EXPECT_EQ(replay.exitStatus, 0) << typed.file("output.log");
  EXPECT_EQ(typed.file("run.out"), first);
  EXPECT_EQ(typed.file("run.sol"), firstSol);
}

// What an analysis reports that the units of its tables must leave alone: the eigenvalues (as
// the SOL file and, to five decimals, the iteration report give them), the cumulative
// percentages, the total inertia of a unimodal analysis, the sums of all and of the canonical
// eigenvalues and the F-ratio of the test of all canonical axes (-1 where the analysis has
// none); and the total sum of squares of a linear one, in the square of the species' units.
struct Reported {
  std::vector<double> eigenvalues, iterated, percentages;
  double inertia = -1.0, total = -1.0, canonical = -1.0, traceF = -1.0, squares = -1.0;
};

// The number after `text` on the first screen line that holds it (-1 where none does).
double screenValue(const std::string& screen, const std::string& text) {
  const std::size_t at = screen.find(text);
  return at == std::string::npos ? -1.0 : std::stod(screen.substr(at + text.size(), 20));
}

Reported reported(const EngineRun& r) {
  Reported got;
  got.eigenvalues = solEigenvalues(r.file("run.sol"));
  const std::string& screen = r.outcome.output;
  for (std::size_t at = screen.find("\n Eigenvalue "); at != std::string::npos && got.iterated.size() < 4;
       at = screen.find("\n Eigenvalue ", at + 1))
    got.iterated.push_back(std::stod(screen.substr(at + 13, 20)));
  got.inertia = screenValue(screen, " Sum of all eigenvalues of CA =");
  got.squares = screenValue(screen, " Total sum of squares in species data =");
  const std::string print = r.file("run.out");
  const std::string summary = print.substr(std::min(print.find(" **** Summary ****"), print.size()));
  for (const char* line : {"    of species data", "    of species-environment relation"})
    for (double v : printedValues(summary, line)) got.percentages.push_back(v);
  got.total = printedValue(summary, " Sum of all               eigenvalues");
  got.canonical = printedValue(summary, " Sum of all canonical     eigenvalues");
  const std::size_t test = print.find(" Test of significance of all canonical axes");
  const std::size_t f = print.find("F-ratio    =", test == std::string::npos ? print.size() : test);
  if (f != std::string::npos) got.traceF = std::stod(print.substr(f + 12, 12));
  return got;
}

// The answers after the analysis number that take every default and then ask, as the next
// analysis of the same data, for a test of all canonical axes with 9 permutations; `probe`,
// a run of the same dialogue without them, tells from its CON file how many answers the
// defaults take.
std::string withTraceTest(const EngineRun& probe, const std::string& extra) {
  std::istringstream con(probe.file("GRADIX.CON"));
  long lines = 0;
  for (std::string line; std::getline(con, line);) ++lines;
  const long defaults = lines - 10 - std::count(extra.begin(), extra.end(), '\n');
  return extra + std::string(static_cast<std::size_t>(std::max(defaults, 0L)), '\n') + "1\n2\n1\n\n9\n0\n";
}

// `factor`: the units of the total sum of squares in the run against those of `want` (the
// species' units, or 1 where samples are standardised).
void expectSameReport(const EngineRun& r, const Reported& want, const std::string& what, double factor = 1.0) {
  ASSERT_EQ(r.outcome.exitStatus, 0) << what << "\n" << r.outcome.output;
  const Reported got = reported(r);
  ASSERT_EQ(got.eigenvalues.size(), 4u) << what;
  for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got.eigenvalues[k], want.eigenvalues[k], 2e-5) << what << " axis " << k + 1;
  ASSERT_EQ(got.iterated.size(), want.iterated.size()) << what;
  for (std::size_t k = 0; k < got.iterated.size(); ++k)
    EXPECT_NEAR(got.iterated[k], want.iterated[k], 1.5e-5) << what << " iterated axis " << k + 1;
  EXPECT_NEAR(got.inertia, want.inertia, 1.5e-5) << what;
  if (want.squares < 0.0) EXPECT_LT(got.squares, 0.0) << what;
  else EXPECT_NEAR(got.squares, want.squares * factor * factor, want.squares * factor * factor * 2e-6) << what;
  ASSERT_EQ(got.percentages.size(), want.percentages.size()) << what;
  for (std::size_t k = 0; k < got.percentages.size(); ++k)
    EXPECT_NEAR(got.percentages[k], want.percentages[k], 0.11) << what << " percentage " << k + 1;
  EXPECT_NEAR(got.total, want.total, 0.0011) << what;
  EXPECT_NEAR(got.canonical, want.canonical, 0.0011) << what;
  EXPECT_NEAR(got.traceF, want.traceF, 0.0011) << what;
}

// A table for the options: species 8 left empty, or species 10 found only in the first two
// samples (which the options then omit).
Rows emptied(Rows rows) {
  for (auto& row : rows) row[7] = 0.0;
  return rows;
}
Rows confined(Rows rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i][9] = i < 2 ? 3.0 - static_cast<double>(i) : 0.0;
  return rows;
}
// Species 8 in units a million times smaller than the others.
Rows mixedUnits(Rows rows) {
  for (auto& row : rows) row[7] *= 1e-6;
  return rows;
}

// The answers from the analysis number's next question to the centring (linear) or the
// downweighting (unimodal): the questions before the samples to omit, the samples omitted,
// the transformation, the species and the sample weights, the centring by species and by samples.
struct Options {
  std::string omitted = "0\n", transformation = "0\n", speciesWeights = "1\n", sampleWeights = "1\n";
  std::string speciesCentring = "1\n", sampleCentring = "0\n";
};
std::string answers(const std::string& analysis, const Options& o) {
  const bool linear = analysis == "1" || analysis == "2";
  const bool constrained = analysis == "2" || analysis == "5";
  const std::string before = analysis == "7" ? "1\n26\n4\n0\n3\n" : constrained ? "0\n2\n3\n" : "2\n3\n";
  return before + o.omitted + (constrained ? "0\n0 0\n" : "") + o.transformation + o.speciesWeights + o.sampleWeights +
         (linear ? o.speciesCentring + o.sampleCentring : "0\n");
}

// Every analysis of one table gives what it gives in units 1 whatever the units of its
// species, its explanatory variables or its covariables, and whatever its options: no bound of
// the engine may be one of the data's units. The options' cases hold the eigenvalues that R
// gives for units 1 (from vegan's prcomp and cca on the table as the options leave it:
// standardised, centred or standardised by samples, transformed, without the deleted, empty,
// omitted or supplementary species and samples).
// Cases that cannot hold: ln(Ay+B) and the piecewise transformation are not homogeneous, and
// their constants are typed in the data's units within bounds of the dialogue (|A| and the
// couplets below 1000), so no answer undoes units of 1e-12 or 1e12.
TEST(AnalysisRun, EveryAnalysisReportsTheSameInAnyUnitsOfItsTables) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta"), cov = readRows("valley_cov.dta");
  struct Case {
    const char* name;
    const char* analysis;
    std::string extra;  // answers typed after the analysis number
    bool environment, covariables;
    Rows table;
    std::vector<double> r;  // R's eigenvalues in units 1, where the case has them
    int squaresPower = 2;  // the total sum of squares is in this power of the species' units
  };
  Options standardised, bySamples, normBySamples, bothCentred, uncentredStandardised, squareRoot, deleted, omitted,
      supplementary;
  standardised.speciesCentring = "3\n";
  bySamples.sampleCentring = "1\n";
  normBySamples.sampleCentring = "2\n";
  bothCentred.speciesCentring = bothCentred.sampleCentring = "3\n";
  uncentredStandardised.speciesCentring = "2\n";
  squareRoot.transformation = "2\n";
  deleted.speciesWeights = "0\n8\n0\n1\n";
  omitted.omitted = "1\n2\n0\n";
  supplementary.sampleWeights = "0.01\n5\n0\n1\n";
  const std::vector<double> standardisedPca{0.20053, 0.17858, 0.10118, 0.07031};
  const Case cases[] = {
      {"PCA", "1", "", false, false, species, {}},
      {"RDA", "2", "", true, false, species, {}},
      {"partial RDA", "2", "", true, true, species, {}},
      {"hybrid RDA", "3", "1\n", true, false, species, {}},
      {"CA", "4", "", false, false, species, {}},
      {"partial CA", "4", "", false, true, species, {}},
      {"CCA", "5", "", true, false, species, {}},
      {"partial CCA", "5", "", true, true, species, {}},
      {"hybrid CCA", "6", "2\n", true, false, species, {}},
      {"DCA", "7", "", false, false, species, {}},
      {"DCCA", "8", "", true, false, species, {}},
      {"PCA standardised by species", "1", answers("1", standardised), false, false, species, standardisedPca},
      {"PCA of one species in other units", "1", answers("1", standardised), false, false, mixedUnits(species),
       standardisedPca},
      {"PCA centred by samples", "1", answers("1", bySamples), false, false, species, {0.30629, 0.19368, 0.08602, 0.07077}},
      {"PCA standardised by samples", "1", answers("1", normBySamples), false, false, species,
       {0.27916, 0.19405, 0.08475, 0.07646}, 0},
      {"PCA centred and standardised by species and samples", "1", answers("1", bothCentred), false, false, species, {},
       0},
      {"non-centred PCA standardised by species", "1", answers("1", uncentredStandardised), false, false, species, {}},
      {"RDA standardised by species and samples", "2", answers("2", bothCentred), true, false, species, {}, 0},
      {"PCA of square roots", "1", answers("1", squareRoot), false, false, species, {0.24764, 0.23098, 0.09775, 0.06576},
       1},
      {"CA of square roots", "4", answers("4", squareRoot), false, false, species, {0.45990, 0.38848, 0.18747, 0.14455}},
      {"CCA of square roots", "5", answers("5", squareRoot), true, false, species, {}},
      {"DCA of square roots", "7", answers("7", squareRoot), false, false, species, {}},
      {"PCA with a deleted species", "1", answers("1", deleted), false, false, species, {0.31265, 0.17744, 0.09131, 0.07239}},
      {"CA with a deleted species", "4", answers("4", deleted), false, false, species, {0.48545, 0.46080, 0.24713, 0.16079}},
      {"CCA with a deleted species", "5", answers("5", deleted), true, false, species, {}},
      {"PCA with an empty species", "1", answers("1", {}), false, false, emptied(species), {0.31265, 0.17744, 0.09131, 0.07239}},
      {"CA with an empty species", "4", answers("4", {}), false, false, emptied(species), {0.48545, 0.46080, 0.24713, 0.16079}},
      {"DCA with an empty species", "7", answers("7", {}), false, false, emptied(species), {}},
      {"CA with samples omitted", "4", answers("4", omitted), false, false, confined(species), {0.49138, 0.45312, 0.23841, 0.15662}},
      {"RDA with samples omitted", "2", answers("2", omitted), true, false, confined(species), {}},
      {"DCA with samples omitted", "7", answers("7", omitted), false, false, confined(species), {}},
      {"PCA with a supplementary sample", "1", answers("1", supplementary), false, false, species,
       {0.30115, 0.18933, 0.07989, 0.07664}},
      {"CA with a supplementary sample", "4", answers("4", supplementary), false, false, species,
       {0.46677, 0.44987, 0.22821, 0.16423}},
      {"CCA with a supplementary sample", "5", answers("5", supplementary), true, false, species, {}},
  };
  for (const Case& c : cases) {
    const Rows& e = c.environment ? env : Rows{};
    const Rows& z = c.covariables ? cov : Rows{};
    std::string extra = c.extra;
    if (c.environment) extra = withTraceTest(analyseTables(c.table, e, c.analysis, z, c.extra), c.extra);
    const EngineRun units = analyseTables(c.table, e, c.analysis, z, extra);
    ASSERT_EQ(units.outcome.exitStatus, 0) << c.name << "\n" << units.outcome.output;
    const Reported want = reported(units);
    if (c.environment) {
      ASSERT_GT(want.traceF, 0.0) << c.name << "\n" << units.file("run.out");
    }
    ASSERT_EQ(want.iterated.size(), 4u) << c.name << "\n" << units.outcome.output;
    for (std::size_t k = 0; k < c.r.size(); ++k) EXPECT_NEAR(want.iterated[k], c.r[k], 1.5e-5) << c.name << ", R, axis " << k + 1;
    const bool options = !c.extra.empty() && c.extra != "1\n" && c.extra != "2\n";
    for (double factor : {1e-12, 1e-6, 1e6, 1e12}) {
      std::ostringstream unit;
      unit << " in units of " << factor;
      expectSameReport(analyseTables(scaled(c.table, factor), e, c.analysis, z, extra), want,
                       c.name + std::string(", species") + unit.str(), std::pow(factor, c.squaresPower / 2.0));
      if (options) continue;  // the other tables' units are those of the plain analysis
      if (c.environment)
        expectSameReport(analyseTables(c.table, scaled(env, factor), c.analysis, z, extra), want,
                         c.name + std::string(", environmental variables") + unit.str());
      if (c.covariables)
        expectSameReport(analyseTables(c.table, e, c.analysis, scaled(cov, factor), extra), want,
                         c.name + std::string(", covariables") + unit.str());
    }
  }
}

// A transformation of species in small units keeps what the values are: ln(y + 1) of values
// near 1e-12 is the values themselves, and their square roots are the square roots, where a
// floor in the data's units made both presence/absence (R's CA of that: 0.46064, 0.34302,
// 0.16171, 0.15615). R's cca of the table and of its square roots give the eigenvalues.
TEST(AnalysisRun, ATransformationOfSmallValuesIsNotPresenceAbsence) {
  const Rows species = readRows("valley_species.dta");
  struct Case {
    const char* what;
    double factor;
    const char* transformation;
    std::vector<double> want;
  };
  const Case cases[] = {
      {"ln(y+1) in units 1e-12", 1e-12, "1\n1 1\n", {0.48280, 0.44551, 0.23302, 0.15411}},
      {"ln(y+1) in units 1e-30", 1e-30, "1\n1 1\n", {0.48280, 0.44551, 0.23302, 0.15411}},
      {"square root in units 1e-24", 1e-24, "2\n", {0.45990, 0.38848, 0.18747, 0.14455}},
  };
  for (const Case& c : cases) {
    Options o;
    o.transformation = c.transformation;
    const EngineRun r = analyseTables(scaled(species, c.factor), {}, "4", {}, answers("4", o));
    ASSERT_EQ(r.outcome.exitStatus, 0) << c.what << "\n" << r.outcome.output;
    const Reported got = reported(r);
    ASSERT_EQ(got.iterated.size(), 4u) << c.what;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got.iterated[k], c.want[k], 1.5e-5) << c.what << " axis " << k + 1;
  }
}

// The rows with `column` moved by `factor` times its spread (its standard deviation).
Rows offset(Rows rows, std::size_t column, double factor) {
  double mean = 0.0, squares = 0.0;
  for (const auto& row : rows) mean += row[column] / static_cast<double>(rows.size());
  for (const auto& row : rows) squares += (row[column] - mean) * (row[column] - mean);
  const double by = factor * std::sqrt(squares / static_cast<double>(rows.size()));
  for (auto& row : rows) row[column] += by;
  return rows;
}

// The scores of a SOL section of two runs agree, each axis up to its sign.
void expectSameScores(const EngineRun& r, const EngineRun& want, const std::string& tag, const std::string& what) {
  const Rows got = tablerun::solSection(r.file("run.sol"), tag), expected = tablerun::solSection(want.file("run.sol"), tag);
  ASSERT_EQ(got.size(), expected.size()) << what << " " << tag;
  ASSERT_FALSE(got.empty()) << what << " " << tag;
  for (std::size_t k = 0; k < 4; ++k) {
    double along = 0.0;
    for (std::size_t i = 0; i < got.size(); ++i) along += got[i][k] * expected[i][k];
    const double sign = along < 0.0 ? -1.0 : 1.0;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i][k], sign * expected[i][k], 2e-4) << what << " " << tag << " row " << i + 1 << " axis " << k + 1;
  }
}

// A species (and in RDA an environmental variable) far from zero beside its spread changes no
// linear result: the eigenvalues are R's of the table as it is (reference/value_range_reference.R),
// and the report (with the F-ratio of the test of all canonical axes) and the sample and
// species scores those of the run without the offset. A supplementary sample, which lacks the
// species, lies where it did.
TEST(AnalysisRun, AnOffsetOfAVariableChangesNoLinearResult) {
  const Rows species = readRows("valley_species.dta"), env = readRows("valley_env.dta"), cov = readRows("valley_cov.dta");
  Options standardised, bothCentred, supplementary;
  standardised.speciesCentring = "3\n";
  bothCentred.sampleCentring = "1\n";
  supplementary.sampleWeights = "0.01\n5\n0\n1\n";
  struct Case {
    const char* name;
    const char* analysis;
    std::string extra;
    bool environment, covariables;
    std::vector<double> r;
  };
  const Case cases[] = {
      {"PCA", "1", "", false, false, {0.30140, 0.18897, 0.08699, 0.07331}},
      {"PCA standardised by species", "1", answers("1", standardised), false, false, {0.20053, 0.17858, 0.10118, 0.07031}},
      {"PCA centred by species and samples", "1", answers("1", bothCentred), false, false,
       {0.30629, 0.19368, 0.08602, 0.07077}},
      {"PCA with a supplementary sample", "1", answers("1", supplementary), false, false,
       {0.30115, 0.18933, 0.07989, 0.07664}},
      {"RDA", "2", "", true, false, {0.26377, 0.15005, 0.03669, 0.03028}},
      {"RDA standardised by species", "2", answers("2", standardised), true, false, {0.17017, 0.14219, 0.04181, 0.02814}},
      {"partial RDA", "2", "", true, true, {0.25867, 0.14948, 0.03704, 0.03027}},
  };
  for (const Case& c : cases) {
    const Rows& e = c.environment ? env : Rows{};
    const Rows& z = c.covariables ? cov : Rows{};
    std::string extra = c.extra;
    if (c.environment) extra = withTraceTest(analyseTables(species, e, c.analysis, z, c.extra), c.extra);
    const EngineRun plain = analyseTables(species, e, c.analysis, z, extra);
    ASSERT_EQ(plain.outcome.exitStatus, 0) << c.name << "\n" << plain.outcome.output;
    const Reported want = reported(plain);
    if (c.environment) {
      ASSERT_GT(want.traceF, 0.0) << c.name << "\n" << plain.file("run.out");
    }
    for (double factor : {1e3, 1e6, 1e9}) {
      const std::string what = c.name + std::string(", offset ") + std::to_string(factor) + " times the spread";
      const EngineRun r = analyseTables(offset(species, 8, factor), c.environment ? offset(env, 0, factor) : Rows{},
                                        c.analysis, z, extra);
      expectSameReport(r, want, what);
      const Reported got = reported(r);
      ASSERT_EQ(got.iterated.size(), 4u) << what;
      for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got.iterated[k], c.r[k], 1.5e-5) << what << ", R, axis " << k + 1;
      expectSameScores(r, plain, "Samp", what);
      expectSameScores(r, plain, "Spec", what);
    }
  }
}

// Standardisation by samples or by species computes its norms in the values' own units: at the
// ends of a double's range the analysis is R's in units 1 (reference/value_range_reference.R)
// and no sample is empty. (The covariance PCA, whose total sum of squares a double cannot hold
// there, stops naming the species: SpeciesValuesADoubleCannotSquareStopTheRunWithTheirName.)
TEST(AnalysisRun, StandardisedAnalysesHoldAtTheEndsOfADoublesRange) {
  const Rows species = readRows("valley_species.dta");
  Options bySamples, bothBySamples, bySpecies, bySpeciesAndSamples, uncentredBySpecies;
  bySamples.sampleCentring = "2\n";
  bothBySamples.sampleCentring = "3\n";
  bySpecies.speciesCentring = "3\n";
  bySpeciesAndSamples.speciesCentring = "3\n";
  bySpeciesAndSamples.sampleCentring = "2\n";
  uncentredBySpecies.speciesCentring = "2\n";
  struct Case {
    const char* name;
    Options options;
    std::vector<double> r;
  };
  const Case cases[] = {
      {"PCA standardised by samples", bySamples, {0.27916, 0.19405, 0.08475, 0.07646}},
      {"PCA centred and standardised by samples", bothBySamples, {0.27598, 0.19954, 0.08356, 0.07528}},
      {"PCA standardised by species", bySpecies, {0.20053, 0.17858, 0.10118, 0.07031}},
      {"PCA standardised by species and samples", bySpeciesAndSamples, {0.20036, 0.17173, 0.08738, 0.06620}},
      {"non-centred PCA standardised by species", uncentredBySpecies, {0.28966, 0.14626, 0.12230, 0.07311}},
  };
  for (const Case& c : cases)
    for (double factor : {1e-300, 1e-170, 1e155, 1e300}) {
      std::ostringstream what;
      what << c.name << " in units of " << factor;
      const EngineRun r = analyseTables(scaled(species, factor), {}, "1", {}, answers("1", c.options));
      ASSERT_EQ(r.outcome.exitStatus, 0) << what.str() << "\n" << r.outcome.output;
      const Reported got = reported(r);
      ASSERT_EQ(got.iterated.size(), 4u) << what.str();
      ASSERT_EQ(got.eigenvalues.size(), 4u) << what.str();
      for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(got.iterated[k], c.r[k], 1.5e-5) << what.str() << " axis " << k + 1;
        EXPECT_NEAR(got.eigenvalues[k], c.r[k], 6e-5) << what.str() << " axis " << k + 1;
      }
      for (const char* absent : {"is empty", "has no variance"})
        EXPECT_EQ(r.outcome.output.find(absent), std::string::npos) << what.str() << ": " << absent;
    }
}

// A transformed value far above the rest leaves them as they are: the floor that keeps the
// values of a unimodal method positive is a share of each value's own species and sample, not
// of the table's largest value, which made the rest presence/absence. R's CA and CCA of the
// square roots (reference/value_range_reference.R).
TEST(AnalysisRun, ATransformedValueFarAboveTheRestLeavesThemAsTheyAre) {
  Rows species = readRows("valley_species.dta");
  species[2][3] = 1e22;
  const Rows env = readRows("valley_env.dta");
  Options squareRoot;
  squareRoot.transformation = "2\n";
  struct Case {
    const char* name;
    const char* analysis;
    bool environment;
    std::vector<double> want;
  };
  const Case cases[] = {
      {"CA", "4", false, {0.93762, 0.43577, 0.37088, 0.17304}},
      {"CCA", "5", true, {0.77336, 0.36395, 0.32905, 0.06512}},
  };
  for (const Case& c : cases) {
    const EngineRun r = analyseTables(species, c.environment ? env : Rows{}, c.analysis, {}, answers(c.analysis, squareRoot));
    ASSERT_EQ(r.outcome.exitStatus, 0) << c.name << "\n" << r.outcome.output;
    const Reported got = reported(r);
    ASSERT_EQ(got.iterated.size(), 4u) << c.name;
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(got.iterated[k], c.want[k], 1.5e-5) << c.name << " axis " << k + 1;
  }
}

}  // namespace
