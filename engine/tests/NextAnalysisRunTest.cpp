// Passes after the first analysis of a run, driven through the next-analysis question: the
// passive analyses of supplementary variables work on the scores of the analysis before.
#include <gtest/gtest.h>

#include <string>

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

TEST(NextAnalysisRun, WithoutEnvironmentalVariablesLeftAnIndirectAnalysisIsAccepted) {
  // A CCA with its defaults; then every variable turned into a covariable; the analysis
  // after that asks for new options, and a CA needs no environmental variables.
  const std::string typed = typedrun::opening(false, true) + "5\n" + std::string(12, '\n') +
                            "1\n0\n1\n2\n3\n4\n5\n6\n7\n0\n\n1\n4\n";
  const typedrun::Run r = typedrun::run(typed);
  ASSERT_EQ(r.outcome.exitStatus, 0) << r.outcome.output;
  EXPECT_EQ(r.outcome.output.find("No environmental variables available"), std::string::npos);
  const std::string sol = r.file("run.sol");
  EXPECT_EQ(typedrun::sections(sol, "Spec").size(), 3u);
  EXPECT_NE(sol.find("  CA\t"), std::string::npos);
}

}  // namespace
