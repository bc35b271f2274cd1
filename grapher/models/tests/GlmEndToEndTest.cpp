// A quadratic Poisson GLM of one species of the bundled example along the first axis of a run of
// the console engine: its optimum and tolerance are those of R's glm on the same values
// (reference/unimodal_reference.R), and a graph holding the model is saved, reopened and saved
// again unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graph/objects/GraphClasses.h"
#include "graph/services/ShellServices.h"
#include "graph/tests/GraphFixtures.h"
#include "models/glm/GlmSummary.h"
#include "models/tests/ModelComponent.h"
#include "models/tests/ModelFixture.h"
#include "project/document/ProjectDoc.h"
#include "project/numeric/FormatText.h"
#include "project/testing/EngineRuns.h"
#include "project/testing/ScriptedProjectShell.h"
#include "project/testing/TempFiles.h"

namespace models::testing {
namespace {

namespace fs = std::filesystem;

// Returns the numbers after key on the first line whose first word is exactly key, stopping at the
// first word that is not a number. A missing file or key gives an empty vector, on which a
// caller's at(0) throws.
std::vector<double> ReadNumbers(const fs::path& path, const std::string& key) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first != key) continue;
    std::vector<double> v;
    for (double d; words >> d;) v.push_back(d);
    return v;
  }
  return {};
}

using EndToEnd = ModelTest;

// Data go from a copied example run through the project to a graph: the reference names the
// species by index, the project supplies that species and the axis Samp.1 as variables, and the
// diagram takes them for the model. The copy is also where the two graph files are written.
TEST_F(EndToEnd, UnimodalSpeciesCurveOnAnEngineRun) {
  const fs::path run = testfiles::CopyOfExampleRun({.analysis = testfiles::Analysis::Cca});
  ASSERT_FALSE(run.empty());
  ScriptedProjectShell projectShell;
  grapher::ProjectDoc project(projectShell);
  ASSERT_TRUE(project.CreateFromConFile((run / "GRADIX.CON").string()));

  const fs::path reference = fs::path(MODELS_REFERENCE_DIR) / "unimodal_reference.txt";
  const int species = static_cast<int>(ReadNumbers(reference, "species").at(0));
  const std::vector<double> referenceX = ReadNumbers(reference, "x");
  const std::vector<double> coefficients = ReadNumbers(reference, "coefficients");
  int yId = -1, xId = -1;
  std::string yName;
  ASSERT_TRUE(project.GetDataCollection(0)->GetFloatVariableAt(species, yId, yName));
  ASSERT_TRUE(project.GetSolution().FindByName("Samp.1", xId));
  const auto* response = dynamic_cast<const grapher::Variable<float>*>(project.GetDataCollection(0)->GetVariable(yId));
  const auto* axis = dynamic_cast<const grapher::Variable<float>*>(project.GetSolution().GetVariable(xId));
  ASSERT_TRUE(response && axis);
  // The axis's sign is the eigenvector's, which the reference cannot know.
  ASSERT_EQ(axis->Values().size(), referenceX.size());
  // The two axes may be mirror images. The first pair of values fixes the sign, and all the values
  // must then agree with that same sign.
  const double sign = axis->Values()[0] * referenceX[0] < 0 ? -1 : 1;
  for (std::size_t i = 0; i < referenceX.size(); ++i) ASSERT_NEAR(axis->Values()[i], sign * referenceX[i], 1e-6);

  graph::GraphClasses().Add<ModelComponent>(graph::GraphObject::kSchema);
  graph::GraphDoc doc{graph::StubShell()};
  graph::CDiagram& diagram = doc.AppendDiagram(graph::testing::HandBuiltDiagram(doc, "Axis"));
  auto model = std::make_unique<CGlmModel>(shell);
  model->Options().family = graph::kFamilyPoisson;
  model->Options().degree = 2;
  const int n = static_cast<int>(referenceX.size());
  ASSERT_TRUE(model->SetData(diagram, diagram.AddFloatVariable(*response, yName + ".Response"),
                             diagram.AddFloatVariable(*axis, "Samp.1.HorAxis"), -1, grapher::CAvailability(1, n, 1),
                             nullptr, nullptr));
  ASSERT_TRUE(model->Fit());
  // Replacing x by -x in b0 + b1 x + b2 x^2 changes only b1, so j = 1 alone takes the sign.
  for (int j = 0; j < 3; ++j)
    EXPECT_NEAR(model->coefficients[j], (j == 1 ? sign : 1) * coefficients[j], 1e-3 * std::fabs(coefficients[j]));
  const GlmSummaryTexts texts = MakeGlmSummary(*model);
  // The optimum, -b1 / (2 b2), lies on the axis and flips with it. The tolerance, 1 / sqrt(-2 b2),
  // is a width and keeps its value.
  const double optimum = sign * ReadNumbers(reference, "optimum").at(0);
  const double tolerance = ReadNumbers(reference, "tolerance").at(0);
  // Texts are compared as formatted, with two decimals from 1 upward in size and three below:
  // 1.234 reads 1.23, 0.456 stays 0.456.
  EXPECT_EQ(texts.optimum, grapher::Format(std::fabs(optimum) >= 1 ? "%.2f" : "%.3f", optimum));
  EXPECT_EQ(texts.tolerance, grapher::Format(tolerance >= 1 ? "%.2f" : "%.3f", tolerance));

  // The model moves into the diagram here and the local pointer is empty afterwards, so the
  // summary had to be made before.
  diagram.Contents()->AddComponent(std::make_unique<ModelComponent>(std::move(model)));
  // A fixed time keeps the clock out of the files that are compared byte for byte.
  doc.SetCreationTime(0);
  std::string error;
  const fs::path first = run / "curve.gph", second = run / "curve-again.gph";
  ASSERT_TRUE(doc.OnSaveDocument(first.string(), error)) << error;
  graph::GraphDoc reopened{graph::StubShell()};
  ASSERT_TRUE(reopened.OnOpenDocument(first.string(), error)) << error;
  ASSERT_TRUE(reopened.OnSaveDocument(second.string(), error)) << error;
  EXPECT_EQ(testfiles::Read(second), testfiles::Read(first));
  std::vector<const graph::CModel*> models;
  ASSERT_EQ(reopened.Diagrams()[0]->CollectModels(models), 1);
  EXPECT_EQ(MakeGlmSummary(dynamic_cast<const CGlmModel&>(*models[0])).optimum, texts.optimum);
  fs::remove_all(run);
}

}  // namespace
}  // namespace models::testing
