/*
 * Checks a fitted curve component in the two ways a document uses it: drawn as part of a diagram's
 * contents, and stored and read back. The fixture fits a real model to nine points and hands it to
 * the component, so both tests start from the same finished curve. Drawing works on a clone, while
 * storing writes the fixture's component itself.
 */
#include <gtest/gtest.h>

#include "graph/document/Diagram.h"
#include "graph/objects/GraphClasses.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "models/glm/GlmModel.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/xy/components/PlotCompXYModel2D.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

namespace {

// A quadratic GLM curve of a unimodal response, as the curve component keeps it.
class CurveComponentTest : public ::testing::Test {
 protected:
  // The response rises to 4.4 at x = 5 and falls again, a hump that a curve of degree 2 can
  // follow. The asserts stop the set-up at the first step that fails, so that a later step does
  // not work on an unfitted model.
  void SetUp() override {
    x = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    y = {0.5f, 1.6f, 3.1f, 3.9f, 4.4f, 4.1f, 2.8f, 1.7f, 0.4f};
    const auto add = [&](const char* name, const std::vector<float>& v) {
      grapher::CVarFloat var(name, static_cast<int>(v.size()));
      var.SetValues(v);
      return diagram.AddFloatVariable(var, name);
    };
    const int yId = add("y", y), xId = add("x", x);
    auto model = std::make_unique<models::CGlmModel>(plotHost.models);
    model->Options().degree = 2;
    ASSERT_TRUE(model->SetData(diagram, yId, xId, -1, grapher::CAvailability(1, 9, 1), nullptr, nullptr));
    ASSERT_TRUE(model->Fit());
    component.SetDiagram(&diagram);
    component.verticalTitle = "Carex";
    component.name = "\"x\"-\"Carex\" : GLM";
    // The model moves into the component here, so the local pointer is empty afterwards.
    ASSERT_TRUE(component.SetFittedModel(std::move(model), CPlotCompXYModel2D::kGlm, x, y, CurveSettings()));
  }

  // Clones of the component are made for this host.
  testing::StubPlotHost plotHost;
  std::vector<float> x, y;
  CDiagram diagram;
  // Declared last on purpose of order: it is built from plotHost and points to diagram, and
  // members are destroyed in reverse, so both outlive it.
  CPlotCompXYModel2D component{plotHost.Host()};
};

TEST_F(CurveComponentTest, TheCurveIsDrawnWithinTheContentsAndItsRangesFollowThePredictions) {
  EXPECT_EQ(component.Curve().X().size(), 40u);
  EXPECT_LE(component.ranges.horizontal.GetMinimum(), 1);
  // The observed values reach 4.4, so a vertical range ending at 4 or below would cut the top of
  // the hump.
  EXPECT_GT(component.ranges.vertical.GetMaximum(), 4);
  CPlotContentsXY contents(plotHost.Host());
  contents.SetDiagram(&diagram);
  contents.AddComponent(component.Clone());
  ASSERT_TRUE(contents.SetupWorldTransform());
  CDiagrComposite* root = nullptr;
  ASSERT_TRUE(contents.CreateComposite(root));
  // The composite comes back as a raw pointer; taking it over at once frees it even if a later
  // check fails.
  std::unique_ptr<CDiagrComposite> owned(root);
  int lines = 0;
  // A leaf that is a polyline adds 1, as the comparison converts to an int.
  root->ForEachLeaf([&](CGrObject& object) { lines += dynamic_cast<CGrPolyLine*>(&object) != nullptr; });
  EXPECT_GE(lines, 1);
}

TEST_F(CurveComponentTest, StoredCurvesReopenAndSaveAgainByteIdentical) {
  Archive out;
  out.WriteObject(&component);
  Archive in(out.Bytes(), &GraphClasses());
  auto loaded = in.ReadOwned<PlotComponent>();
  ASSERT_NE(loaded, nullptr);
  const auto* curve = dynamic_cast<const CPlotCompXYModel2D*>(loaded.get());
  ASSERT_NE(curve, nullptr);
  // Compared exactly, not within a tolerance, since storing must not round the values.
  EXPECT_EQ(curve->Curve().Y(), component.Curve().Y());
  ASSERT_NE(curve->GetModel(), nullptr);
  Archive again;
  // Writing the loaded object, not the original, makes the byte comparison cover stored fields
  // that the checks above do not look at.
  again.WriteObject(loaded.get());
  EXPECT_EQ(again.Bytes(), out.Bytes());

  // Every cut of the stored form is refused, never half read.
  for (std::size_t cut = 1; cut < out.Bytes().size(); cut += 97) {
    // The cuts fall at 1, 98, 195 bytes and so on, a sample of the lengths short of the full form.
    Archive shortened(std::vector<std::uint8_t>(out.Bytes().begin(), out.Bytes().begin() + cut), &GraphClasses());
    EXPECT_THROW(shortened.ReadOwned<PlotComponent>(), grapher::ArchiveError) << cut;
  }
}

}  // namespace
}  // namespace graph::plots
