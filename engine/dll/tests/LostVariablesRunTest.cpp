// A constrained analysis that loses every explanatory variable (to its selection, to
// negligible variance after the covariables, to the next analysis's moves), or whose data
// leave it no canonical axis, is not run as an unconstrained one: the console program and the
// library both stop, saying why.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "dll/tests/LibraryFixture.h"
#include "tests/ProcessRun.h"

namespace librarytest {
namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Species data of a single species over the valley's 30 samples.
std::string oneSpecies() {
  std::string text = "one species\n(I5,F6.1)\n1\n";
  for (int i = 1; i <= 30; ++i) {
    char line[32];
    std::snprintf(line, sizeof line, "%5d%6.1f\n", i, 1.0 + i % 4);
    text += line;
  }
  return text + "    0\nSp1\n";
}

// One environmental variable: the covariable Effort with a wobble of a few thousandths, which
// leaves it a variance of its own (it is not dropped) below the tolerance of the fit: it is
// collinear with the covariables.
std::string effortAndAWobble() {
  std::istringstream cov(testfolder::read(fs::path(GRADIX_EXAMPLES_DIR) / "valley_cov.dta"));
  std::string text = "effort and a wobble\n(I5,F12.6)\n1\n", line;
  for (int k = 1; std::getline(cov, line) && k <= 33; ++k) {
    if (k <= 3) continue;
    char record[32];
    const int sample = std::stoi(line.substr(0, 5));
    std::snprintf(record, sizeof record, "%5d%12.6f\n", sample, std::stod(line.substr(12, 7)) + 0.003 * std::sin(sample));
    text += record;
  }
  return text + "    0    0.000000\nWobble\n";
}

TEST(LostVariables, AConstrainedAnalysisWithoutExplanatoryVariablesStopsInBothBuilds) {
  const std::string selection = "  0 = select/delete of environmental variables\n";
  std::string allMoved = "  1 = more analyses\n  0 = Monte Carlo permutation test?\n";
  for (int v = 1; v <= 7; ++v) allMoved += "  " + std::to_string(v) + " = env. var. to covariable\n";
  allMoved += "  0 = env. var. to covariable\n";
  const std::string lost = "No explanatory variables remained: ";
  struct Case {
    const char* what;
    std::string con;
    int status;
    std::string message;
    std::string speciesData;  // in place of the bundled one, when given
    bool firstAnalysis = true;  // which stops before its results
    std::string environmentalData = "";  // likewise
  };
  const Case cases[] = {
      {"the environmental variable selected is a covariable",
       replaced(replaced(valleyCon(), "valley_env.dta", "valley_cov.dta"), selection,
                "  1 = select/delete of environmental variables\n  2 = variable selected\n  0 = variable selected\n"),
       128, lost + "every environmental variable has negligible variance", ""},
      {"the selection takes none",
       replaced(valleyCon(), selection, "  1 = select/delete of environmental variables\n  0 = variable selected\n"), 128,
       lost + "the selection took none of the environmental variables", "", true},
      {"the next analysis makes every variable a covariable", valleyConEndingWith(allMoved), 128,
       lost + "every environmental variable was deleted or made a covariable", "", false},
      {"the environmental variable is collinear with the covariables", valleyCon(), 128,
       lost + "every environmental variable has negligible variance", "", true, effortAndAWobble()},
      // A forward selection whose first step ends it, in a file and asked of the caller.
      {"the forward selection takes none",
       replaced(replaced(valleyCon(), "  0 = forward selection?", "  1 = forward selection?"),
                "  2  2  2  2  2  2  2  2 = ordination output\n",
                "  0 = Monte Carlo permutation test?\n  0 = env. var. added or tested\n"),
       128, lost + "the selection took none of the environmental variables", "", true},
      {"one species leaves no canonical axis", valleyCon(), 132,
       "Cannot do direct gradient analysis with 1 active species: the data leave no canonical axis", oneSpecies(), true},
  };
  for (const Case& c : cases) {
    for (const char* program : {GRADIX_PROGRAM, GRADHOST_PROGRAM}) {
      SCOPED_TRACE(std::string(c.what) + ", run by " + program);
      const fs::path folder = dataFolder();
      testfolder::write(folder / "run.con", c.con);
      if (!c.speciesData.empty()) testfolder::write(folder / "valley_species.dta", c.speciesData);
      if (!c.environmentalData.empty()) testfolder::write(folder / "valley_env.dta", c.environmentalData);
      const testprocess::Outcome run = testprocess::run(program, {"run.con"}, "", folder.string(), {"GRADIXINI="});
      EXPECT_EQ(run.exitStatus, 1) << run.output;
      if (std::string(program) == GRADHOST_PROGRAM) {
        EXPECT_TRUE(run.output.ends_with("[gradix] status " + std::to_string(c.status) + ": " + c.message + "\n"))
            << run.output;
      } else {
        EXPECT_NE(testfolder::read(folder / "output.log").find(" ***** " + c.message + "\n"), std::string::npos);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
      }
      if (c.firstAnalysis) {
        EXPECT_FALSE(fs::exists(folder / "valley.sol"));
      }
    }
  }
}

}  // namespace
}  // namespace librarytest
