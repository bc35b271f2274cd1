// A generalised linear, an additive and a loess model of one species of the bundled example
// along the first sample axis of a run of the console engine, set against R's glm, gam and loess
// on the same values (reference/species_models_reference.R): the residual degrees of freedom,
// F, its probability and AIC as the models compute them from the fits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "graph/tests/GraphFixtures.h"
#include "models/gam/GamModel.h"
#include "models/loess/LoessModel.h"
#include "models/tests/ModelFixture.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/variables/Variable.h"

#include "testing/ReferenceLines.h"

namespace models::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(MODELS_REFERENCE_DIR) / "species_models_reference.txt";

// The numbers of the reference line that starts with the key.
std::vector<double> Kept(const std::string& key) {
  std::ifstream in(kReference);
  for (const Line& line : ReadLines(in))
    if (line[0] == key) return Numbers(line, 1);
  ADD_FAILURE() << "no line " << key << " in " << kReference;
  return {};
}

class SpeciesModelsAgainstR : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    run_ = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
    ASSERT_FALSE(run_.empty());
    grapher::ProjectDoc project(projectShell_);
    ASSERT_TRUE(project.CreateFromConFile((run_ / "GRADIX.CON").string()));
    int yId = -1, xId = -1;
    std::string yName;
    ASSERT_TRUE(project.GetDataCollection(0)->GetFloatVariableAt(static_cast<int>(Kept("species").at(0)), yId, yName));
    ASSERT_TRUE(project.GetSolution().FindByName("Samp.1", xId));
    const auto* y = dynamic_cast<const grapher::Variable<float>*>(project.GetDataCollection(0)->GetVariable(yId));
    const auto* x = dynamic_cast<const grapher::Variable<float>*>(project.GetSolution().GetVariable(xId));
    ASSERT_TRUE(y && x);
    // The reference has the axis's values; their sign is the eigenvector's, which it cannot know.
    const std::vector<double> keptY = Kept("y"), keptX = Kept("x");
    ASSERT_EQ(y->Values().size(), keptY.size());
    ASSERT_EQ(x->Values().size(), keptX.size());
    const double sign = x->Values()[0] * keptX[0] < 0 ? -1 : 1;
    for (std::size_t i = 0; i < keptX.size(); ++i) {
      ASSERT_EQ(y->Values()[i], keptY[i]);
      ASSERT_NEAR(x->Values()[i], sign * keptX[i], 1e-6);
    }
    cases_ = static_cast<int>(keptY.size());
    yId_ = diagram.AddFloatVariable(*y, yName + ".Response");
    xId_ = diagram.AddFloatVariable(*x, "Samp.1.HorAxis");
  }
  void TearDown() override {
    if (!run_.empty()) fs::remove_all(run_);
    ModelTest::TearDown();
  }
  bool Load(graph::CModel& model) {
    return model.SetData(diagram, yId_, xId_, -1, grapher::CAvailability(1, cases_, 1), nullptr, nullptr);
  }
  // Residual df, F, its probability (as a power of ten) and AIC of a fit against the kept line
  // "key".
  void ExpectStatistics(const CGlmOrGamModel& model, const std::string& key, double dfTolerance, double relative,
                        double decades) {
    const std::vector<double> r = Kept(key);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(model.residualDf, r[0], dfTolerance) << key << " residual df";
    ExpectClose(model.f, r[1], relative, key + " F");
    EXPECT_NEAR(std::log10(model.fProbability), std::log10(r[2]), decades) << key << " P";
    ExpectClose(model.aic, r[3], relative, key + " AIC");
  }

  ScriptedProjectShell projectShell_;
  fs::path run_;
  int cases_ = 0, yId_ = -1, xId_ = -1;
};

TEST_F(SpeciesModelsAgainstR, QuadraticPoissonGlm) {
  CGlmModel model(shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().degree = 2;
  ASSERT_TRUE(Load(model));
  ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
  // Two fitted means underflow; their cases still count.
  ExpectStatistics(model, "glm", 0, 1e-4, 1e-3);
  const std::vector<double> deviances = Kept("glmdeviance");
  ExpectClose(model.deviance, deviances.at(0), 1e-6, "deviance");
  ExpectClose(model.nullDeviance, deviances.at(1), 1e-6, "null deviance");
}

TEST_F(SpeciesModelsAgainstR, PoissonGam) {
  CGamModel model(shell);
  model.Options().family = graph::kFamilyPoisson;
  model.Options().df1 = 3;
  ASSERT_TRUE(Load(model));
  ASSERT_TRUE(model.Fit()) << messages.Texts() << Log();
  // R's smoother searches its penalty by rules of its own (see gam_reference.R), so the traces
  // and with them every statistic agree to a few per cent only.
  ExpectStatistics(model, "gam", 0.2, 0.06, 0.5);
}

TEST_F(SpeciesModelsAgainstR, GaussianLoess) {
  shell.defaultLoessOptions.robust = false;
  CLoessModel model(shell);
  ASSERT_TRUE(Load(model));
  ASSERT_TRUE(model.Fit()) << messages.Texts();
  const std::vector<double> r = Kept("loess");
  ASSERT_EQ(r.size(), 2u);
  ExpectClose(model.Structure().out.enp, r[0], 1e-4, "equivalent number of parameters");
  ExpectClose(model.Structure().out.s, r[1], 1e-4, "residual standard error");
}

TEST(SpeciesModelsReferenceScript, RerunGivesTheKeptNumbers) {
  if (!RHasPackage("gam"))
    GTEST_SKIP() << "Rscript or its gam package is not installed";
  ExpectRerunMatches("species_models_reference");
}

}  // namespace
}  // namespace models::testing
