/*
 * Fits a degree-2 model to samples of a known peak and checks the contour surface built from its
 * predictions against exact circles. The fixture loads the samples into a diagram and binds the
 * model to them before each test, so the tests only choose hooks and call the surface functions.
 * Refusals are checked both as outcomes and, through the stub shell, as the message shown to the
 * user.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graph/document/Diagram.h"
#include "graph/services/ShellServices.h"
#include "models/glm/GlmModel.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "plots/xy/surfaces/DiagramSurface.h"
#include "plots/xy/surfaces/SurfaceFit.h"
#include "project/variables/VarFloat.h"

namespace graph::plots {

namespace {

// A quadratic GLM of a peak over a 10 x 10 design in [-2, 2]^2.
class SurfaceFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<float> x, y, z;
    for (int i = 0; i < 10; ++i)
      for (int j = 0; j < 10; ++j) {
        x.push_back(-2 + 4.0f * i / 9);
        y.push_back(-2 + 4.0f * j / 9);
        // Runs from 2 at the corners (10 - 4 - 4) to just under 10 near the centre, so a level L
        // has the circle of radius sqrt(10 - L) as its exact contour.
        z.push_back(10 - x.back() * x.back() - y.back() * y.back());
      }
    zId = Add("z", z), xId = Add("x", x), yId = Add("y", y);
    model.Options().degree = 2;
    ASSERT_TRUE(model.SetData(diagram, zId, xId, yId, grapher::CAvailability(1, 100, 1), nullptr, nullptr));
  }
  int Add(const std::string& name, const std::vector<float>& values) {
    grapher::CVarFloat v(name, static_cast<int>(values.size()));
    v.SetValues(values);
    return diagram.AddFloatVariable(v, name);
  }

  testing::StubPlotHost plotHost;
  CDiagram diagram;
  int zId = -1, xId = -1, yId = -1;
  // Built from plotHost.models, so plotHost must stay declared above it.
  models::CGlmModel model{plotHost.models};
  SurfaceSettings settings;
};

TEST_F(SurfaceFitTest, APeakGivesClosedCirclesAtTheApprovedLevels) {
  SurfaceHooks hooks;
  bool asked = false;
  // The assignment yields true, so one expression both records the call and accepts the model.
  hooks.acceptModel = [&](CModel&) { return asked = true; };
  hooks.editLevels = [](LevelProposal& proposal) {
    EXPECT_GT(proposal.levels.size(), 3u);
    // Radii sqrt(10 - 6) = 2 and sqrt(10 - 9) = 1: the outer circle just touches the sides of the
    // design square.
    proposal.levels = {6, 9};
  };
  ContourSurface surface;
  ASSERT_EQ(CreateResponseSurface(model, settings, hooks, surface), SurfaceOutcome::Created);
  EXPECT_TRUE(asked);
  ASSERT_EQ(surface.Levels(), (std::vector<double>{6, 9}));
  for (std::size_t k = 0; k < 2; ++k) {
    const auto& lines = surface.Isolines()[k]->Interpolated();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->IsClosed());
    const float r = std::sqrt(10 - surface.Levels()[k]);
    for (const Position& p : lines[0]->Points()) EXPECT_NEAR(std::hypot(p.x, p.y), r, 0.01f);
  }
}

TEST_F(SurfaceFitTest, ARejectedModelOrAFlatPredictionMakesNoSurface) {
  SurfaceHooks hooks;
  hooks.acceptModel = [](CModel&) { return false; };
  ContourSurface surface;
  EXPECT_EQ(CreateResponseSurface(model, settings, hooks, surface), SurfaceOutcome::NotAccepted);

  // A prediction without range has no levels.
  class Flat : public models::CGlmModel {
   public:
    using models::CGlmModel::CGlmModel;
    bool Fit() override { return true; }
    bool Predict(std::vector<float>& out, const std::vector<float>& first, const std::vector<float>*) const override {
      // One equal value per requested point, so the lowest and highest predictions coincide.
      out.assign(first.size(), 3);
      return true;
    }
  } flat(plotHost.models);
  ASSERT_TRUE(flat.SetData(diagram, zId, xId, yId, grapher::CAvailability(1, 100, 1), nullptr, nullptr));
  // With no hooks set, nothing rejects the model and the range check decides.
  EXPECT_EQ(CreateResponseSurface(flat, settings, SurfaceHooks(), surface), SurfaceOutcome::NegligibleRange);
  EXPECT_TRUE(surface.Isolines().empty());

  // A diagram's surface says why it fails.
  StubShell().messages.clear();
  // The stub shell's settings outlive this test, so they are put back after the call.
  const DiagramSettings saved = StubShell().settings;
  StubShell().settings.showModelSummary = StubShell().settings.approveContourLevels = false;
  EXPECT_EQ(FitDiagramSurface(plotHost.Host(), flat, CPlotContentsXY(plotHost.Host()), FlattenInfo(), false), nullptr);
  StubShell().settings = saved;
  EXPECT_EQ(StubShell().messages, std::vector<std::string>{kNegligibleSurfaceRange});
  EXPECT_EQ(std::string(kNegligibleSurfaceRange),
            "The fitted values of the response variable have negligible\r\nrange! Cannot create contour diagram!");
}

}  // namespace
}  // namespace graph::plots
