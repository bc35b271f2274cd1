// Monte Carlo tests run by the console program, as a user runs them: the observed
// F-ratios of the print file against the reference eigenvalues, and a typed test replayed
// from its CON file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/ExampleTables.h"
#include "tests/OrdinationReference.h"
#include "tests/ValleyRuns.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<double>>;


// An environmental data file of the test's own, written into the run's folder.
struct OwnFile {
  std::string name = "valley_env.dta";  // the bundled one when no text is given
  std::string text;
};

fs::path folderWith(const OwnFile& environment) {
  const fs::path folder = valley::folderWithData();
  if (!environment.text.empty()) testfolder::write(folder / environment.name, environment.text);
  return folder;
}

// The opening answers up to the analysis number.
std::string opening(const std::string& analysis, bool covariables, const OwnFile& environment) {
  return std::string("0\n\n0\nvalley_species.dta\n") + (covariables ? "valley_cov.dta\n" : "\n") + environment.name +
         "\nrun.out\nrun.sol\n" + analysis + "\n";
}


// Typed answers: the analysis with every later option at its default (RETURN), then
// another analysis with the test, whose design and count follow. The probe's log holds the
// opening's nine answers and the stop besides the analysis's.
std::string typedTest(const std::string& analysis, bool covariables, const std::string& test,
                      const OwnFile& environment = {}) {
  const fs::path probe = folderWith(environment);
  valley::runEngine(probe, {}, opening(analysis, covariables, environment));
  std::istringstream con(testfolder::read(probe / "GRADIX.CON"));
  int lines = 0;
  for (std::string line; std::getline(con, line);) ++lines;
  return opening(analysis, covariables, environment) + std::string(static_cast<std::size_t>(lines - 10), '\n') + "1\n" +
         test + "0\n";
}

// The value after the "=" of the n-th summary line (0-based) that contains `label`.
double summaryValue(const std::string& print, const std::string& label, int nth = 0) {
  std::size_t at = print.find(" **** Summary of Monte Carlo test ****");
  for (int k = 0; k <= nth; ++k) at = print.find(label, at + 1);
  if (at == std::string::npos) return -1.0;
  return std::stod(print.substr(print.find('=', at) + 1, 12));
}

TEST(MonteCarloRun, ObservedFRatiosMatchTheReferenceEigenvalues) {
  const Rows species = engine::exampleRows("valley_species.dta"), env = engine::exampleRows("valley_env.dta"),
             cov = engine::exampleRows("valley_cov.dta");
  struct Case {
    const char* analysis;
    ordref::Model model;
    bool covariables;
    const char* count;
  };
  const Case cases[] = {{"5", ordref::Model::Unimodal, false, "-19"}, {"5", ordref::Model::Unimodal, true, "19"},
                        {"2", ordref::Model::Linear, false, "19"},    {"2", ordref::Model::Linear, true, "-19"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.analysis) + (c.covariables ? " with covariables, " : ", ") + c.count);
    const fs::path folder = valley::folderWithData();
    const testprocess::Outcome o =
        valley::runEngine(folder, {}, typedTest(c.analysis, c.covariables, std::string("3\n1\n\n") + c.count + "\n"));
    ASSERT_EQ(o.exitStatus, 0) << o.output;
    const std::string print = testfolder::read(folder / "run.out");
    const ordref::Reference ref = ordref::reference(species, c.model, env, c.covariables ? cov : Rows{}, 4);
    // The valley's land-use classes sum to one: one of them is collinear with the others.
    const double p = static_cast<double>(
        ordref::weightedBases(ordref::weightedTable(species, c.model).weights, env, c.covariables ? cov : Rows{}).qx.size());
    ASSERT_EQ(p, 6.0);
    const double df = 30.0 - (c.covariables ? 2 : 0) - p - 1;
    const double first = ref.eigenvalues[0], trace = ref.canonicalTotal, total = ref.total;
    EXPECT_NEAR(summaryValue(print, "eigenvalue ="), first, 0.0006);
    EXPECT_NEAR(summaryValue(print, "Trace      ="), trace, 0.0006);
    EXPECT_NEAR(summaryValue(print, "F-ratio    =", 0), first / ((total - first) / df), 0.0015);
    EXPECT_NEAR(summaryValue(print, "F-ratio    =", 1), trace / p / ((total - trace) / df), 0.0015);
    const bool full = c.count[0] != '-';
    EXPECT_NE(print.find(full ? "permutations under full model   )" : "permutations under reduced model)"), std::string::npos);
  }
}

TEST(MonteCarloRun, ATypedTestReplaysFromItsConFile) {
  const fs::path folder = valley::folderWithData();
  const testprocess::Outcome typed = valley::runEngine(folder, {}, typedTest("5", true, "3\n3\n1\n0\n7 11\n99\n"));
  ASSERT_EQ(typed.exitStatus, 0) << typed.output;
  const std::string print = testfolder::read(folder / "run.out");
  ASSERT_NE(print.find(" **** Summary of Monte Carlo test ****"), std::string::npos);
  EXPECT_NE(print.find(" Seeds:      7    11"), std::string::npos);
  EXPECT_NE(print.find("\n Samples in block    5 :\n"), std::string::npos);
  const testprocess::Outcome replay = valley::replayConFile(folder);
  ASSERT_EQ(replay.exitStatus, 0) << replay.output;
  EXPECT_EQ(testfolder::read(folder / "run.out"), print);
}

// The blocks are the years of the covariables, of 5, 8, 6, 7 and 4 samples. A layout copied
// to a block it does not fit is adjusted at the terminal; the log holds the layout used, so
// that it replays the run's test.
TEST(MonteCarloRun, ATypedTestWhoseCopiedLayoutTheEngineAdjustedReplaysToTheSameResults) {
  struct Case {
    const char* design;
    const char* adjusted;
  };
  const Case cases[] = {
      // A grid of 2 rows in blocks 2 and 3, copied to block 4 of 7 plots.
      {"2\n1\n\n2\n1\n", "number of rows set to 1"},
      // Whole plots of 4 split plots in block 2, copied to block 3 of 6 plots.
      {"3\n5\n1 0\n3\n3\n\n4\n\n3\n3\n1\n", "consecutive plots assumed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    const fs::path folder = valley::folderWithData();
    const testprocess::Outcome typed =
        valley::runEngine(folder, {}, typedTest("5", true, std::string("3\n4\n1\n0\n") + c.design + "7 11\n99\n"));
    ASSERT_EQ(typed.exitStatus, 0) << typed.output;
    EXPECT_NE(typed.output.find(c.adjusted), std::string::npos) << typed.output;
    const std::string sol = testfolder::read(folder / "run.sol");
    const std::string print = testfolder::read(folder / "run.out");
    ASSERT_NE(print.find(" **** Summary of Monte Carlo test ****"), std::string::npos);
    const testprocess::Outcome replay = valley::replayConFile(folder);
    ASSERT_EQ(replay.exitStatus, 0) << replay.output;
    EXPECT_EQ(testfolder::read(folder / "run.sol"), sol);
    const std::string replayedPrint = testfolder::read(folder / "run.out");
    EXPECT_EQ(replayedPrint.substr(replayedPrint.find(" **** Summary of Monte Carlo test ****")),
              print.substr(print.find(" **** Summary of Monte Carlo test ****")));
  }
}

// Moisture, soil depth and pH of the valley, and a fourth variable that is moisture plus pH
// up to a millionth of its variance: the analysis rejects it as collinear, so the test
// must count three variables, as the analysis without it does.
OwnFile nearlyCollinear(bool withFourth) {
  const Rows env = engine::exampleRows("valley_env.dta");
  std::string text = "valley: three variables and one nearly their sum\n(I5,4F12.6)\n";
  text += withFourth ? "4\n" : "3\n";
  char record[80];
  for (std::size_t i = 0; i < env.size(); ++i) {
    const double near = env[i][0] + env[i][2] + 0.002 * (i % 2 == 0 ? 1.0 : -1.0) * static_cast<double>(i % 5);
    std::snprintf(record, sizeof record, "%5zu%12.6f%12.6f%12.6f", i + 1, env[i][0], env[i][1], env[i][2]);
    text += record;
    if (withFourth) {
      std::snprintf(record, sizeof record, "%12.6f", near);
      text += record;
    }
    text += "\n";
  }
  text += "    0\nMoistureSoilDpthpH      ";
  text += withFourth ? "NearSum \n" : "\n";
  return {withFourth ? "near.dta" : "three.dta", text};
}

TEST(MonteCarloRun, AVariableRejectedAsCollinearTakesNoPartInTheTest) {
  const Rows species = engine::exampleRows("valley_species.dta"), env = engine::exampleRows("valley_env.dta");
  Rows three;
  for (const auto& row : env) three.push_back({row[0], row[1], row[2]});
  const ordref::Reference ref = ordref::reference(species, ordref::Model::Unimodal, three, Rows{}, 4);
  const double df = 30.0 - 3.0 - 1.0, first = ref.eigenvalues[0], trace = ref.canonicalTotal, total = ref.total;

  std::string prints[2];
  for (const bool withFourth : {false, true}) {
    SCOPED_TRACE(withFourth ? "with the collinear variable" : "without it");
    const OwnFile file = nearlyCollinear(withFourth);
    const fs::path folder = folderWith(file);
    const testprocess::Outcome o = valley::runEngine(folder, {}, typedTest("5", false, "3\n1\n\n99\n", file));
    ASSERT_EQ(o.exitStatus, 0) << o.output;
    prints[withFourth ? 1 : 0] = testfolder::read(folder / "run.out");
    const std::string& print = prints[withFourth ? 1 : 0];
    EXPECT_EQ(print.find("Collinearity detected") != std::string::npos, withFourth);
    EXPECT_NEAR(summaryValue(print, "Trace      ="), trace, 0.0006);
    EXPECT_NEAR(summaryValue(print, "F-ratio    =", 0), first / ((total - first) / df), 0.0015);
    EXPECT_NEAR(summaryValue(print, "F-ratio    =", 1), trace / 3.0 / ((total - trace) / df), 0.0015);
  }
  // The same permutations give the same P-values as the analysis of the three alone.
  EXPECT_EQ(summaryValue(prints[1], "P-value    =", 0), summaryValue(prints[0], "P-value    =", 0));
  EXPECT_EQ(summaryValue(prints[1], "P-value    =", 1), summaryValue(prints[0], "P-value    =", 1));
}

// As many environmental variables as the valley has samples less one, each of its own.
OwnFile oneVariableLessThanSamples() {
  constexpr int kVariables = 29;
  std::string text = "valley: one variable less than samples\n(I5,10F8.4/(5X,10F8.4))\n29\n";
  char value[16];
  // The records of the 30 samples, then the closing record of sample 0, as long as the others.
  for (int i = 1; i <= 31; ++i) {
    text += std::to_string(100000 + i % 31).substr(1);
    for (int j = 1; j <= kVariables; ++j) {
      const double noise = i == 31 ? 0.0 : std::fmod(std::sin(i * 12.9898 + j * 78.233) * 43758.5453, 1.0);
      std::snprintf(value, sizeof value, "%8.4f", std::fabs(noise));
      text += value;
      if (j % 10 == 0 && j < kVariables) text += "\n     ";
    }
    text += "\n";
  }
  for (int j = 1; j <= kVariables; ++j) {
    std::snprintf(value, sizeof value, "V%-7d", j);
    text += value;
    if (j % 10 == 0 || j == kVariables) text += "\n";
  }
  return {"many.dta", text};
}

TEST(MonteCarloRun, ATestWithoutResidualDegreesOfFreedomIsRefusedAndTheRunGoesOn) {
  const OwnFile file = oneVariableLessThanSamples();
  const fs::path folder = folderWith(file);
  const testprocess::Outcome o = valley::runEngine(folder, {}, typedTest("5", false, "3\n1\n\n-99\n", file));
  ASSERT_EQ(o.exitStatus, 0) << o.output;
  const std::string print = testfolder::read(folder / "run.out");
  const std::string refusal =
      " **** Summary of Monte Carlo test ****\n\n Test cannot be done: no residual degrees of freedom\n"
      " (   30 samples -    0 covariables -   29 explanatory variables - 1 =    0)\n";
  EXPECT_NE(print.find(refusal), std::string::npos) << print;
  EXPECT_NE(o.output.find(refusal), std::string::npos);
  const std::string summary = print.substr(print.find(" **** Summary of Monte Carlo test ****"));
  for (const char* number : {"F-ratio", "P-value", "permutations under"}) {
    EXPECT_EQ(summary.find(number), std::string::npos) << number;
    EXPECT_EQ(o.output.find(number, o.output.rfind(" *** Monte Carlo permutation test")), std::string::npos) << number;
  }
}

TEST(MonteCarloRun, TheConsoleProgramRefusesADesignThatPermutesNothingAndCountsRepeats) {
  struct Case {
    const char* name;
    const char* test;
    const char* said;
  };
  const Case cases[] = {
      {"split plots, neither level permuted", "3\n2\n3\n5\n1 0\n0\n0\n\n99\n",
       " Test cannot be done: the permutation design leaves every sample in place\n"},
      {"time series without mirror images", "3\n2\n-1\n\n99\n",
       " *** The design allows only 30 distinct permutations for the 99 asked: the P-value rests on repeats of them ***\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = valley::folderWithData();
    const testprocess::Outcome o = valley::runEngine(folder, {}, typedTest("5", false, c.test));
    ASSERT_EQ(o.exitStatus, 0) << o.output;
    const std::string print = testfolder::read(folder / "run.out");
    EXPECT_NE(print.find(c.said), std::string::npos) << print;
    EXPECT_NE(o.output.find(c.said), std::string::npos);
  }
}

// A permutation of the 30 samples as a record: i -> i * step mod 30, step prime to 30.
std::string permutationRecord(int step) {
  std::string line;
  for (int i = 0; i < 30; ++i) line += " " + std::to_string(i * step % 30 + 1);
  return line + "\n";
}

TEST(MonteCarloRun, AFaultyRecordStopsTheTestBeforeAnyPermutation) {
  // Record 3 cannot be read: no permutation is run, and no P-value rests on the others.
  const std::string records = permutationRecord(7) + permutationRecord(11) + " 1 2 x\n" + permutationRecord(13);
  const fs::path folder = valley::folderWithData();
  testfolder::write(folder / "perms.per", records);
  const testprocess::Outcome o = valley::runEngine(folder, {}, typedTest("5", false, "3\n0\nperms.per\n-9\n"));
  EXPECT_EQ(o.exitStatus, 1);
  const std::string said = " **** Error reading permutation file perms.per, line 3: \"x\" is not a whole number\n"
                           " **** Please check and rerun\n";
  const std::size_t at = o.output.find(said);
  ASSERT_NE(at, std::string::npos) << o.output;
  const std::size_t test = o.output.rfind(" *** Type of permutation ***", at);
  for (const char* shown : {"   No   F-ratio", "\n    1   ", "P-value"})
    EXPECT_EQ(o.output.find(shown, test), std::string::npos) << shown;
  EXPECT_NE(testfolder::read(folder / "run.out").find(said), std::string::npos);
}

}  // namespace
