// Additive and loess models of one species of the bundled example on the axes of a run of the
// console engine: a GAM curve and a loess curve along the first axis and a loess surface on the
// first two, each fitted and summarised, kept in a graph file and reopened with equal
// predictions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "models/gam/GamModel.h"
#include "models/gam/GamSummary.h"
#include "models/loess/LoessModel.h"
#include "models/loess/LoessSummary.h"
#include "models/tests/ModelComponent.h"
#include "models/tests/ModelFixture.h"
#include "project/document/ProjectDoc.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/variables/Variable.h"

namespace models::testing {
namespace {

namespace fs = std::filesystem;

using AdditiveEndToEnd = ModelTest;

// Data flow from the project into diagram variables, from there into three models, and through the
// saved file into a second document, whose models must predict the same. The predictions made
// before saving are the reference, so the points and the order of the models have to match on both
// sides.
TEST_F(AdditiveEndToEnd, CurvesAndSurfaceOfASpeciesSurviveTheGraphFile) {
  // The run directory also receives the graph file and is deleted at the end, so the test works on
  // a copy.
  const fs::path run = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
  ASSERT_FALSE(run.empty());
  ScriptedProjectShell projectShell;
  grapher::ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((run / "GRADIX.CON").string()));
  int yId = -1, xId = -1, zId = -1;
  std::string yName;
  ASSERT_TRUE(project.GetDataCollection(0)->GetFloatVariableAt(0, yId, yName));
  ASSERT_TRUE(project.GetSolution().FindByName("Samp.1", xId));
  ASSERT_TRUE(project.GetSolution().FindByName("Samp.2", zId));
  const auto* response = dynamic_cast<const grapher::Variable<float>*>(project.GetDataCollection(0)->GetVariable(yId));
  const auto* axis1 = dynamic_cast<const grapher::Variable<float>*>(project.GetSolution().GetVariable(xId));
  const auto* axis2 = dynamic_cast<const grapher::Variable<float>*>(project.GetSolution().GetVariable(zId));
  // dynamic_cast gives null for a null pointer or a variable of another type, so one check covers
  // all three before they are dereferenced.
  ASSERT_TRUE(response && axis1 && axis2);
  const int n = static_cast<int>(axis1->Values().size());

  // The component class is registered before the file is reopened, where the saved components have
  // to be recreated.
  graph::GraphClasses().Add<ModelComponent>(graph::GraphObject::kSchema);
  graph::GraphDoc doc{graph::StubShell()};
  graph::CDiagram& diagram = doc.AppendDiagram(graph::testing::HandBuiltDiagram(doc, "Axis"));
  // The names given to the diagram, not the project's own, appear in the summary and description
  // checked below.
  const int y = diagram.AddFloatVariable(*response, yName + ".Response");
  const int x = diagram.AddFloatVariable(*axis1, "Samp.1.HorAxis");
  const int z = diagram.AddFloatVariable(*axis2, "Samp.2.VerAxis");
  const grapher::CAvailability cases(1, n, 1);
  shell.showModelSummary = true;

  auto gam = std::make_unique<CGamModel>(shell);
  gam->Options().df1 = 3;
  // -1 stands for no second predictor; the surface passes z in that place.
  ASSERT_TRUE(gam->SetData(diagram, y, x, -1, cases, nullptr, nullptr));
  ASSERT_TRUE(gam->Fit());
  EXPECT_TRUE(gam->ShowSummary());
  EXPECT_NE(MakeGamSummary(*gam).f, "Failed");
  auto curve = std::make_unique<CLoessModel>(shell);
  ASSERT_TRUE(curve->SetData(diagram, y, x, -1, cases, nullptr, nullptr));
  ASSERT_TRUE(curve->Fit());
  EXPECT_TRUE(curve->ShowSummary());
  EXPECT_EQ(MakeLoessSummary(*curve).cases, std::to_string(n));
  auto surface = std::make_unique<CLoessModel>(shell);
  ASSERT_TRUE(surface->SetData(diagram, y, x, z, cases, nullptr, nullptr));
  ASSERT_TRUE(surface->Fit());
  EXPECT_TRUE(surface->ShowSummary());
  EXPECT_EQ(MakeLoessSummary(*surface).predictors, "Samp.1.HorAxis*Samp.2.VerAxis");

  // 40 points along each axis, a little beyond the data at both ends.
  std::vector<float> px, pz;
  const auto [xlo, xhi] = std::minmax_element(axis1->Values().begin(), axis1->Values().end());
  const auto [zlo, zhi] = std::minmax_element(axis2->Values().begin(), axis2->Values().end());
  for (int i = 0; i < 40; ++i) {
    // t runs from -0.05 at i = 0 to 1.05 at i = 39, so the points pass each end by 5 % of the
    // range.
    const float t = -0.05f + 1.1f * static_cast<float>(i) / 39;
    px.push_back(*xlo + t * (*xhi - *xlo));
    // Runs from high to low while px rises, so the surface is sampled along a falling diagonal of
    // the two axes.
    pz.push_back(*zhi - t * (*zhi - *zlo));
  }
  std::vector<float> before[3], after[3];
  // Must come before the components are added: std::move then leaves gam, curve and surface null.
  ASSERT_TRUE(gam->Predict(before[0], px, nullptr));
  ASSERT_TRUE(curve->Predict(before[1], px, nullptr));
  ASSERT_TRUE(surface->Predict(before[2], px, &pz));

  // The order of adding fixes the indices: models[0] to models[2] are compared with before[0] to
  // before[2].
  diagram.Contents()->AddComponent(std::make_unique<ModelComponent>(std::move(gam)));
  diagram.Contents()->AddComponent(std::make_unique<ModelComponent>(std::move(curve)));
  diagram.Contents()->AddComponent(std::make_unique<ModelComponent>(std::move(surface)));
  std::string error;
  const fs::path file = run / "models.gph";
  ASSERT_TRUE(doc.OnSaveDocument(file.string(), error)) << error;
  graph::GraphDoc reopened{graph::StubShell()};
  ASSERT_TRUE(reopened.OnOpenDocument(file.string(), error)) << error;
  std::vector<const graph::CModel*> models;
  // The count is asserted because the next lines index three models.
  ASSERT_EQ(reopened.Diagrams()[0]->CollectModels(models), 3);
  ASSERT_TRUE(models[0]->Predict(after[0], px, nullptr));
  ASSERT_TRUE(models[1]->Predict(after[1], px, nullptr));
  ASSERT_TRUE(models[2]->Predict(after[2], px, &pz));
  // Exact equality, not a tolerance: the file has to keep each fit without a rounding that changes
  // a prediction. A NaN would fail too, as it never equals itself.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], before[k]) << k;
  EXPECT_EQ(models[2]->GetDescription(), "LOESS surface for " + yName + ".Response");
  fs::remove_all(run);
}

}  // namespace
}  // namespace models::testing
