/*
 * Checks how a project's plain facts become the texts and enabled commands of its summary. A
 * default input shows what a new project offers; one filled input is then altered step by step, so
 * each later check depends on the values left by the earlier ones. No window is needed, since the
 * functions tested take plain values and return them.
 */
#include <gtest/gtest.h>

#include "app/ProjectSummary.h"

namespace gradwin {
namespace {

TEST(ProjectSummaryTest, ANewProject) {
  const ProjectSummary s = summarizeProject(ProjectSummaryInput{}, GrapherLimits{});
  EXPECT_EQ(s.species.path, "MISSING");
  EXPECT_EQ(s.species.samples, "?");
  EXPECT_EQ(s.analysis, "DCA");
  EXPECT_EQ(s.options, std::vector<std::string>{"detrend by segments"});
  // The negated "or" holds only if all three commands are off.
  EXPECT_FALSE(s.analyzeEnabled || s.grapherEnabled || s.fsSummaryEnabled);
  EXPECT_FALSE(s.environmentChoosable || s.covariablesChoosable);
}

TEST(ProjectSummaryTest, FieldsOptionsAndCommands) {
  ProjectSummaryInput in;
  in.speciesFile = "valley_species.dta";
  in.envFile = "valley_env.dta";
  in.covarFile = "valley_cov.dta";
  in.nSamples = 40;
  in.nSpecies = 30;
  in.nEnv = 5;
  in.nCovar = 2;
  in.nDelSamples = 2;
  in.nDelEnv = 1;
  // This count and the two deletion counts above are nonzero, so each adds its own line to the
  // options.
  in.nSampleWeights = 3;
  in.analysisType = 2;
  in.scalingCode = 1;
  in.speciesCentring = 4;
  in.sampleCentring = 0;
  in.transformation = 1;
  in.forwardSelection = true;
  in.autoSelection = true;
  in.permutationTest = true;
  in.hasPath = true;
  in.resultsCurrent = true;
  in.runCurrent = true;
  in.logHoldsEngineListing = true;

  const ProjectSummary s = summarizeProject(in, GrapherLimits{});
  EXPECT_EQ(s.analysis, "Partial RDA");
  // Deleted samples are subtracted: 40 - 2 = 38.
  EXPECT_EQ(s.species.samples, "38");
  EXPECT_TRUE(s.forwardSelection);
  EXPECT_FALSE(s.permutationTest);  // shown only without forward selection
  EXPECT_EQ(s.options, (std::vector<std::string>{"Weighted samples", "Deleted samples", "Deleted env. variables",
                                                 "Species data log-transformed",
                                                 "Scaling:Inter-species correlations (corr.)",
                                                 "Stand.by species:by error-variance", "Stand.by samples:none"}));
  EXPECT_TRUE(s.analyzeEnabled && s.grapherEnabled && s.fsSummaryEnabled);

  // Environmental variables are counted the same way: 5 - 1 = 4.
  EXPECT_EQ(dataFields(in, DataChoice::Environment).variables, "4");
  // The graphing program draws a 2,000-sample project; only one beyond a limit is not offered.
  in.nSamples = 2000;
  EXPECT_TRUE(summarizeProject(in, GrapherLimits{}).grapherEnabled);
  in.nSpecies = 6000;
  EXPECT_FALSE(summarizeProject(in, GrapherLimits{}).grapherEnabled);
  // Both sizes go back within the limits, so the outdated results alone can turn the graphing
  // command off.
  in.nSamples = 40;
  in.resultsCurrent = false;
  in.nSpecies = 30;
  EXPECT_FALSE(summarizeProject(in, GrapherLimits{}).grapherEnabled);
  EXPECT_TRUE(summarizeProject(in, GrapherLimits{}).fsSummaryEnabled);  // a selection leaves no scores
  // The summary of forward selection follows the run, not the results, so it stays available until
  // this flag is cleared.
  in.runCurrent = false;
  EXPECT_FALSE(summarizeProject(in, GrapherLimits{}).fsSummaryEnabled);
  // A code without a name gets a fixed text.
  EXPECT_EQ(analysisName(12), "unknown analysis");
}

}  // namespace
}  // namespace gradwin
