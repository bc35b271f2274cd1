// Analyses whose data or options leave the driver fewer stages to run than the method names.
#include <gtest/gtest.h>

#include <string>

#include "tests/TypedRun.h"

namespace {

// An environmental file whose only variable is constant: it is dropped for negligible
// variance, which leaves the constrained analysis nothing to constrain its axes by.
void writeConstantEnvironment(const typedrun::fs::path& folder) {
  std::string text = "constant\n(I5,F6.2)\n1\n";
  for (int i = 1; i <= 30; ++i) text += (i < 10 ? "    " : "   ") + std::to_string(i) + "  1.00\n";
  text += "    0  0.00\nConst\n";
  testfolder::write(folder / "valley_env.dta", text);
}

TEST(DriverRun, AConstrainedAnalysisThatLosesEveryVariableStopsSayingWhy) {
  const typedrun::fs::path folder = typedrun::exampleFolder();
  writeConstantEnvironment(folder);
  // RDA; species centring answer 4, standardisation by error variance, which weighs by the
  // variables' fit.
  const typedrun::Run r =
      typedrun::run(typedrun::opening(false, true) + "2\n" + std::string(9, '\n') + "4\n", {}, folder);
  EXPECT_EQ(r.outcome.exitStatus, 1) << r.outcome.output;
  const std::string& said = r.outcome.output;
  const std::size_t dropped = said.find(" ***** Variable     1 has negligible variance      ******\n"
                                        " ***** (possibly after adjustment for covariables) ******\n");
  ASSERT_NE(dropped, std::string::npos) << said;
  EXPECT_NE(said.find(" ***** No explanatory variables remained: every environmental variable has negligible variance\n",
                      dropped),
            std::string::npos)
      << said;
  EXPECT_FALSE(typedrun::fs::exists(folder / "run.sol"));
}

// The eigenvalue line of the first species-score section of a SOL file.
std::string eigenvalueLine(const std::string& sol) {
  const std::size_t at = sol.find("EIG \t", sol.find(" Spec: "));
  return at == std::string::npos ? "" : sol.substr(at, sol.find('\n', at) - at);
}

TEST(DriverRun, ACollinearVariableDoesNotCostAPolynomialDetrendedAnalysisAnAxis) {
  // DCCA by 2nd-order polynomials; the last dummy of the factor is collinear with the others.
  const typedrun::Run all = typedrun::run(typedrun::opening(false, true) + "8\n");
  // The same analysis with the redundant dummy left out.
  const typedrun::Run without = typedrun::run(typedrun::opening(false, true) + "8\n\n\n\n\n-1\n7\n0\n");
  ASSERT_EQ(all.outcome.exitStatus, 0) << all.outcome.output;
  ASSERT_EQ(without.outcome.exitStatus, 0) << without.outcome.output;
  EXPECT_NE(all.outcome.output.find("Collinearity detected when fitting variable     7"), std::string::npos);
  const std::string expected = eigenvalueLine(without.file("run.sol"));
  EXPECT_EQ(expected.substr(expected.rfind('\t')), "\t   0.1722");
  EXPECT_EQ(eigenvalueLine(all.file("run.sol")), expected);
}

TEST(DriverRun, ALinearNonStandardAnalysisIsNotRescaled) {
  // Model codes ITY -1, NEIGZ 0, IORD 0, JORD 0: a PCA by another name.
  const typedrun::Run typed = typedrun::run(typedrun::opening(false, false) + "10\n-1 0 0 0\n");
  const typedrun::Run pca = typedrun::run(typedrun::opening(false, false) + "1\n");
  ASSERT_EQ(typed.outcome.exitStatus, 0) << typed.outcome.output;
  ASSERT_EQ(pca.outcome.exitStatus, 0) << pca.outcome.output;
  const std::string sol = typed.file("run.sol"), expected = pca.file("run.sol");
  EXPECT_EQ(eigenvalueLine(sol), eigenvalueLine(expected));
  for (const char* section : {"Spec", "Samp"})
    EXPECT_EQ(typedrun::sections(sol, section), typedrun::sections(expected, section)) << section;
}

TEST(DriverRun, TheShortDialogueShowsTheCorrelationMatrixItsOutputCodeAsksFor) {
  // The short dialogue (answer 0 to the second question); the default output code of the
  // correlations is 4, the print file and the screen.
  const typedrun::Run r = typedrun::run("0\n0\nvalley_species.dta\n\nvalley_env.dta\nrun.out\nrun.sol\n5\n");
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_NE(r.outcome.output.find(" **** Weighted correlation matrix (weight = sample total) ****"), std::string::npos);
}

TEST(DriverRun, TheSolFileRecordsTheTransformationOfTheSpeciesData) {
  struct Case {
    const char* answers;  // after the CA's scaling, diagnostics and omitted samples
    const char* line;     // the header line of the SOL file
  };
  const Case cases[] = {
      {"0\n", " No transformation\n"},
      {"1\n", " Log-transformation\n"},
      {"2\n", " Squareroot-transformation\n"},
      {"3\n0 0\n1 2\n5 4\n-1 0\n",
       // The last couplet's old value, the engine's bound above every value, is written whole.
       " Transformation\tBEFORE:\t   0.000\t   0.000\t   1.000\t   5.000\t10000000000.000\n"
       "               \tAFTER :\t   0.000\t   0.000\t   2.000\t   4.000\t   4.000\n"},
  };
  for (const Case& c : cases) {
    const typedrun::Run r = typedrun::run(typedrun::opening(false, false) + "4\n\n\n\n" + c.answers);
    ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
    EXPECT_NE(r.file("run.sol").find(c.line), std::string::npos) << c.line;
  }
}

}  // namespace
