// Passes after the first analysis of a run, driven through the next-analysis question: the
// passive analyses of supplementary variables work on the scores of the analysis before.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testing/ReferenceLines.h"
#include "testing/TempFolder.h"
#include "tests/TypedRun.h"

namespace {

struct Analysis {
  const char* name;
  const char* answers;  // the analysis number and what follows it; the rest takes defaults
  bool covariables;
  bool unconstrained;
};

const Analysis kAnalyses[] = {
    {"CCA", "5\n", false, false},  {"RDA", "2\n", false, false},        {"partial CCA", "5\n", true, false},
    {"hybrid CCA", "6\n2\n", false, false}, {"CA", "4\n", false, true}, {"PCA", "1\n", false, true},
};

// The analysis typed with its defaults, then replayed with a passive pass of the analysis's
// own environmental file (next-analysis answer 2 or 3).
typedrun::Run passivePass(const Analysis& a, int answer) {
  const typedrun::Run typed = typedrun::run(typedrun::opening(a.covariables, true) + a.answers);
  EXPECT_EQ(typed.outcome.exitStatus, 0) << a.name << "\n" << typed.outcome.output;
  return typedrun::replay(typed.folder, "  " + std::to_string(answer) + " = stop, more analyses, other env. data?\n" +
                                            typedrun::conName("valley_env.dta", "file with supplementary environm") +
                                            "  0 = select/delete of environmental variables\n"
                                            "    0     0  = product of environmental variables\n"
                                            "  4 = output of correlations?\n"
                                            "  2  2  2  2  2  2  2  2 = ordination output\n");
}

TEST(NextAnalysisRun, APassiveAnalysisOfTheOwnVariablesReproducesTheirCorrelationsAndBiplot) {
  for (const Analysis& a : kAnalyses) {
    const typedrun::Run r = passivePass(a, 2);
    ASSERT_EQ(r.outcome.exitStatus, 0) << a.name << "\n" << r.file("output.log");
    const std::string sol = r.file("run.sol");
    for (const char* section : {"CorE", "BipE", "CenE"}) {
      const auto passes = typedrun::sections(sol, section);
      ASSERT_EQ(passes.size(), 2u) << a.name << " " << section;
      EXPECT_EQ(passes[1], passes[0]) << a.name << " " << section;
    }
    EXPECT_EQ(typedrun::sections(sol, "Regr").size(), 1u) << a.name;
    EXPECT_EQ(sol.find("axes:\t-"), std::string::npos) << a.name;
  }
}

TEST(NextAnalysisRun, APassiveAnalysisWithRegressionsRunsToItsTables) {
  for (const Analysis& a : kAnalyses) {
    const typedrun::Run r = passivePass(a, 3);
    ASSERT_EQ(r.outcome.exitStatus, 0) << a.name << "\n" << r.file("output.log");
    const std::string sol = r.file("run.sol");
    // Regressed on the variables of the analysis itself, the scores of an unconstrained
    // analysis give its own coefficients and linear combinations again.
    std::vector<const char*> same = {"CorE", "BipE", "CenE"};
    if (a.unconstrained) same.insert(same.end(), {"Regr", "SamE"});
    for (const char* section : same) {
      const auto passes = typedrun::sections(sol, section);
      ASSERT_EQ(passes.size(), 2u) << a.name << " " << section;
      EXPECT_EQ(passes[1], passes[0]) << a.name << " " << section;
    }
    EXPECT_EQ(sol.find("axes:\t-"), std::string::npos) << a.name;
  }
}

TEST(NextAnalysisRun, ACanonicalAnalysisWithEveryVariableMadeACovariableStopsSayingWhy) {
  // A CCA with its defaults; then every variable turned into a covariable, which leaves the
  // next CCA nothing to constrain its axes by: it is not run as a CA.
  const std::string typed = typedrun::opening(false, true) + "5\n" + std::string(12, '\n') +
                            "1\n0\n1\n2\n3\n4\n5\n6\n7\n0\n\n1\n4\n";
  const typedrun::Run r = typedrun::run(typed);
  EXPECT_EQ(r.outcome.exitStatus, 1) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" ***** No explanatory variables remained: every environmental variable was deleted "
                                  "or made a covariable\n"),
            std::string::npos)
      << r.outcome.output;
  // The first analysis's results stay.
  EXPECT_EQ(typedrun::sections(r.file("run.sol"), "Spec").size(), 1u);
}

// The rows of the variables (not the axes) in occurrence `occurrence` of the print file's table
// of variables: number, then mean, standard deviation and inflation factor as printed.
std::vector<std::vector<std::string>> variableRows(const std::string& print, std::size_t occurrence) {
  std::istringstream lines(print);
  std::vector<std::vector<std::string>> rows;
  std::size_t seen = 0;
  bool inTable = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("(weighted) mean") != std::string::npos) {
      inTable = seen++ == occurrence;
      continue;
    }
    if (!inTable) continue;
    if (line.empty() && !rows.empty()) break;
    const std::vector<std::string> fields = typedrun::tabFields(line);
    if (fields.size() == 5) rows.push_back({fields[0], fields[2], fields[3], fields[4]});
  }
  return rows;
}

// The table of variables in occurrence `occurrence` of the print file against the reference
// lines of one case: number, mean, standard deviation and inflation factor.
void expectVariableTable(const std::string& print, std::size_t occurrence,
                         const std::vector<models::testing::Line>& expected) {
  SCOPED_TRACE("table " + std::to_string(occurrence + 1));
  const auto rows = variableRows(print, occurrence);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], expected[i][1]);
    for (std::size_t k = 1; k < 4; ++k) {
      const double value = std::strtod(expected[i][k + 1].c_str(), nullptr);
      EXPECT_NEAR(std::strtod(rows[i][k].c_str(), nullptr), value, 5e-5 + 1e-6 * std::fabs(value))
          << "variable " << rows[i][0] << ", column " << k;
    }
  }
}

// The variables' part of occurrence `occurrence` of the print file's weighted correlation matrix:
// each variable's row of correlations with the eight axes, then the lower triangle of their
// correlations with each other, row by row as printed. Column labels end each block.
struct VariableCorrelations {
  std::vector<std::vector<double>> withAxes;
  std::vector<double> withEachOther;
};

VariableCorrelations variableCorrelations(const std::string& print, std::size_t occurrence) {
  std::istringstream lines(print);
  VariableCorrelations found;
  std::size_t seen = 0;
  int labelLines = -1;  // column-label lines passed in the wanted matrix; -1 outside it
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Weighted correlation matrix") != std::string::npos) {
      labelLines = seen++ == occurrence ? 0 : -1;
      continue;
    }
    if (labelLines < 0) continue;
    const std::vector<std::string> fields = typedrun::tabFields(line);
    if (fields.size() < 2) continue;
    if (fields[0].empty() && ++labelLines == 2) break;
    if (fields[0].empty() || fields[0].starts_with("SPEC AX") || fields[0].starts_with("ENVI AX")) continue;
    std::vector<double> values;
    for (std::size_t k = 1; k < fields.size(); ++k) values.push_back(std::strtod(fields[k].c_str(), nullptr));
    if (labelLines == 0) found.withAxes.push_back(values);
    else found.withEachOther.insert(found.withEachOther.end(), values.begin(), values.end());
  }
  return found;
}

// The variables' weighted correlations in occurrence `occurrence` of the print file against the
// reference lines of one case, with each other and with the axes. An axis may come out of R with
// the other sign: the variable that weighs most on it sets which.
void expectVariableCorrelations(const std::string& print, std::size_t occurrence,
                                const std::vector<models::testing::Line>& withEachOther,
                                const std::vector<models::testing::Line>& withAxes) {
  SCOPED_TRACE("correlations " + std::to_string(occurrence + 1));
  const VariableCorrelations found = variableCorrelations(print, occurrence);
  ASSERT_EQ(found.withEachOther.size(), withEachOther.size());
  for (std::size_t i = 0; i < withEachOther.size(); ++i) {
    EXPECT_NEAR(found.withEachOther[i], std::strtod(withEachOther[i][3].c_str(), nullptr), 5e-5)
        << "variables " << withEachOther[i][1] << " and " << withEachOther[i][2];
  }
  ASSERT_EQ(found.withAxes.size(), withAxes.size());
  auto want = [&](std::size_t row, std::size_t column) { return std::strtod(withAxes[row][column + 2].c_str(), nullptr); };
  for (std::size_t axis = 0; axis < 4; ++axis) {
    std::size_t heaviest = 0;
    for (std::size_t row = 0; row < withAxes.size(); ++row) {
      if (std::fabs(want(row, axis + 4)) > std::fabs(want(heaviest, axis + 4))) heaviest = row;
    }
    const double sign = found.withAxes[heaviest][axis + 4] * want(heaviest, axis + 4) < 0 ? -1.0 : 1.0;
    for (std::size_t row = 0; row < withAxes.size(); ++row) {
      ASSERT_EQ(found.withAxes[row].size(), 8u);
      for (const std::size_t column : {axis, axis + 4}) {
        EXPECT_NEAR(found.withAxes[row][column], sign * want(row, column), 5e-5)
            << "variable " << withAxes[row][1] << ", axis column " << column + 1;
      }
    }
  }
}

// A CCA of the species on the variables of the reference, typed with its defaults.
typedrun::Run referenceCca() {
  const std::filesystem::path folder = typedrun::exampleFolder();
  std::filesystem::copy_file(std::filesystem::path(MODELS_REFERENCE_DIR) / "variable_table_env.dta",
                             folder / "env.dta");
  return typedrun::run("0\n\n0\nvalley_species.dta\n\nenv.dta\nrun.out\nrun.sol\n5\n", {}, folder);
}

// Each variable's mean, standard deviation, inflation factor and correlations stay with it whichever way a
// variable leaves the analysis: left out as constant or collinear in the first analysis, deleted
// or moved to the covariables in the next, or not selected in a forward selection
// (reference/variable_table_reference.R).
TEST(NextAnalysisRun, TheTableOfVariablesKeepsEachVariablesSummaryAfterOneLeaves) {
  std::ifstream file(MODELS_REFERENCE_DIR "/variable_table_reference.txt");
  std::map<std::string, std::vector<models::testing::Line>> want;
  for (const models::testing::Line& line : models::testing::ReadLines(file)) want[line[0]].push_back(line);
  const struct {
    const char* name;
    const char* leaving;  // the next analysis's answers on the variables
  } cases[] = {
      {"deleted1", "   0 = number of env. var. to covariable\n    1 = number of env. variable to be deleted\n"
                   "    0 = number of env. variable to be deleted\n"},
      {"moved4", "   4 = number of env. var. to covariable\n   0 = number of env. var. to covariable\n"
                 "    0 = number of env. variable to be deleted\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const typedrun::Run first = referenceCca();
    ASSERT_EQ(first.outcome.exitStatus, 0) << first.outcome.output;
    const typedrun::Run next = typedrun::replay(first.folder, std::string("  1 = stop, more analyses, other env. data?\n"
                                                                          "   0 = Monte Carlo permutation test?\n") +
                                                                  c.leaving +
                                                                  "  4 = output of correlations?\n"
                                                                  "  2  2  2  2  2  2  2  2 = ordination output\n");
    ASSERT_EQ(next.outcome.exitStatus, 0) << next.outcome.output;
    const std::string print = next.file("run.out");
    expectVariableTable(print, 0, want.at("first"));
    expectVariableTable(print, 1, want.at(c.name));
    expectVariableCorrelations(print, 0, want.at("correlations-first"), want.at("axes-first"));
    expectVariableCorrelations(print, 1, want.at(std::string("correlations-") + c.name),
                               want.at(std::string("axes-") + c.name));
  }

  SCOPED_TRACE("selected41");
  const typedrun::Run first = referenceCca();
  ASSERT_EQ(first.outcome.exitStatus, 0) << first.outcome.output;
  std::string con = first.file("GRADIX.CON");
  const std::string noSelection = "  0 = forward selection?";
  ASSERT_NE(con.find(noSelection), std::string::npos) << con;
  con.replace(con.find(noSelection), noSelection.size(), "  1 = forward selection?");
  con.resize(con.find("  4 = output of correlations?"));
  testfolder::write(first.folder / "selected.con", con +
                                                       "  4 = output of correlations?\n"
                                                       "   0 = Monte Carlo permutation test?\n"
                                                       "     4 = env. var. added or tested\n"
                                                       "     1 = env. var. added or tested\n"
                                                       "     0 = env. var. added or tested\n"
                                                       "  4 = output of correlations?\n"
                                                       "  2  2  2  2  2  2  2  2 = ordination output\n"
                                                       "  0 = stop, more analyses, other env. data?\n");
  const typedrun::Run selected = typedrun::run("", {"selected.con"}, first.folder);
  ASSERT_EQ(selected.outcome.exitStatus, 0) << selected.outcome.output;
  expectVariableTable(selected.file("run.out"), 0, want.at("selected41"));
  expectVariableCorrelations(selected.file("run.out"), 0, want.at("correlations-selected41"),
                             want.at("axes-selected41"));
}

}  // namespace
