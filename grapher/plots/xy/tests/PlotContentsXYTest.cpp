/*
 * Checks how the contents of an XY plot turn their components into page scales and a diagram.
 * SetupWorldTransform works out the extent and may ask the user for an aspect ratio;
 * CreateComposite has the components draw and hands back one root, or leaves a message in the
 * shell. The components here have fixed points and the dialogs scripted answers, so a test adds
 * components, makes one of these calls and looks at scales, messages or drawn parts.
 */
#include <gtest/gtest.h>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/document/Diagram.h"
#include "graph/objects/GraphClasses.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "graph/settings/GlobalSettings.h"
#include "plots/PlotDialogs.h"
#include "plots/testing/StubPlotHost.h"
#include "plots/xy/components/PlotComponentXY.h"
#include "plots/xy/contents/PlotContentsXY.h"
#include "project/prompts/EditFloatDlg.h"

namespace graph::plots {

namespace {

// A component with fixed points that draws one composite named after it when asked to.
class TestComponent final : public PlotComponentXY {
 public:
  TestComponent(const PlotHost& host, Role role, std::vector<float> x, std::vector<float> y, bool draws = true)
      : PlotComponentXY(host), role_(role), x_(std::move(x)), y_(std::move(y)), draws_(draws) {
    // The ranges are ready once the component exists, so a test may set up the transform straight
    // after adding it.
    ranges.horizontal.Compute(x_);
    ranges.vertical.Compute(y_);
  }
  const char* ClassName() const override { return "TestComponent"; }
  Role GetRole() const override { return role_; }
  int GetModelType() const override { return role_ == Role::Symbols ? 0 : 3; }
  bool GetXYData(std::vector<float>& x, std::vector<float>& y) const override {
    x = x_;
    y = y_;
    return true;
  }
  bool CreateObjects(PlotContents&, CDiagrComposite& root) override {
    // Nothing reaches the root then, which plays a component that has nothing to show.
    if (!draws_) return false;
    // The name lets a test pick these parts out from the root's other children.
    auto drawn = std::make_unique<CDiagrComposite>("drawn", 0);
    ObjectAttributes line;
    line.mask = kAttrDrawColor;
    drawn->Add(std::make_unique<CGrPolyLine>(Diagram(), std::vector<Position>{{0, 0}, {1, 1}}, line));
    root.Add(std::move(drawn));
    return true;
  }

 private:
  Role role_;
  std::vector<float> x_, y_;
  bool draws_;
};

// Answers EditValue from `answer` and records what was asked; an empty `answer` plays a cancelled
// dialog. The other dialogs accept at once and change nothing.
class ScriptedDialogs final : public PlotDialogs {
 public:
  bool LabelsAndTransformations(PlotContents&, bool, bool, const std::string&, std::vector<float>*,
                                std::vector<float>*, std::vector<float>*, bool) override {
    return true;
  }
  bool ApproveRescaling(grapher::ScoresBag&, grapher::ScoresBag&, grapher::ScoresBag&) override { return true; }
  bool EditValue(grapher::EditFloatDlg& prompt) override {
    titles.push_back(prompt.GetTitle() + " | " + prompt.GetPrompt());
    // Noted before the answer is taken in, so this is the value the program proposed.
    offered.push_back(prompt.GetValue());
    if (answer) prompt.TakeText(*answer);
    return answer.has_value();
  }
  std::vector<std::string> titles;
  std::vector<float> offered;
  std::optional<std::string> answer;
};

class PlotContentsXYTest : public ::testing::Test {
 protected:
  // The shell outlives a single test: messages and settings left by an earlier one, such as
  // banking switched on, would otherwise carry over.
  void SetUp() override {
    StubShell().messages.clear();
    StubShell().GlobalSettings() = DiagramSettings();
    contents.SetDiagram(&diagram);
  }
  void Add(PlotComponentXY::Role role, std::vector<float> x, std::vector<float> y, bool draws = true,
           int response = 0) {
    auto c = std::make_unique<TestComponent>(plotHost.Host(), role, std::move(x), std::move(y), draws);
    // Has to come before the move, which leaves `c` empty.
    c->responseIndex = response;
    contents.AddComponent(std::move(c));
  }

  // The order of these members matters: the host is given the dialogs, and the contents the host
  // and the diagram, so each is built before its user and destroyed after it.
  ScriptedDialogs dialogs;
  testing::StubPlotHost plotHost{&dialogs};
  CDiagram diagram;
  CPlotContentsXY contents{plotHost.Host()};
};

TEST_F(PlotContentsXYTest, AFlatHorizontalExtentIsWidenedAroundItsValue) {
  for (float value : {1.0f, 7.0f}) {
    // Fresh contents for each value: 1 and 7 together in one plot would no longer be flat.
    CPlotContentsXY xy(plotHost.Host());
    xy.SetDiagram(&diagram);
    xy.AddComponent(std::make_unique<TestComponent>(plotHost.Host(), PlotComponentXY::Role::Symbols,
                                                    std::vector<float>{value, value}, std::vector<float>{2, 5}));
    ASSERT_TRUE(xy.SetupWorldTransform());
    EXPECT_FLOAT_EQ(xy.worldXMin, value / 2);  // half the value on either side
    EXPECT_FLOAT_EQ(xy.worldXMax, value * 1.5f);
  }
  // Flat both ways: refused, saying why.
  StubShell().messages.clear();
  Add(PlotComponentXY::Role::Symbols, {2023, 2023}, {4, 4});
  EXPECT_FALSE(contents.SetupWorldTransform());
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "Cannot create the XY(Z) diagram:\r\nAll its points lie at one place (horizontal "
                                     "value 2023, vertical value 4): the values of at least one axis must differ.");
}

TEST_F(PlotContentsXYTest, BankingAsksForTheRatioAndACancelKeepsTheDefaultAspect) {
  StubShell().GlobalSettings().banking45 = true;
  Add(PlotComponentXY::Role::Symbols, {0, 1, 2, 3, 4}, {0, 1, 0.2f, 0.8f, 0.5f});
  Add(PlotComponentXY::Role::Curve, {0, 1, 2, 3, 4}, {0, 0.25f, 0.5f, 0.75f, 1});
  ASSERT_TRUE(contents.SetupWorldTransform());
  ASSERT_EQ(dialogs.titles.size(), 1u);
  EXPECT_EQ(dialogs.titles[0], "Aspect ratio for 45-deg. banking | Accept or change the value:");
  EXPECT_GE(dialogs.offered[0], 0.1f);
  EXPECT_LE(dialogs.offered[0], 10.0f);
  // Cancelled: the plot area's own proportions.
  EXPECT_GT(contents.worldToPage.yscale / contents.worldToPage.xscale, 3);

  dialogs.answer = "0.5";
  ASSERT_TRUE(contents.SetupWorldTransform());
  const auto& h = contents.horizontalTicks;
  const auto& v = contents.verticalTicks;
  const double heightOverWidth = (v.back() - v.front()) / (h.back() - h.front());
  // The ratio is page height over page width, so the scales depend on the tick ranges too. With
  // ticks from 0 to 4 across and 0 to 1 up, heightOverWidth would be 0.25, and a ratio of 0.5
  // would make yscale twice xscale.
  EXPECT_NEAR(contents.worldToPage.yscale / contents.worldToPage.xscale, 0.5 / heightOverWidth, 1e-3);

  // A surface switches banking off: no question.
  Add(PlotComponentXY::Role::Surface, {0, 4}, {0, 4});
  ASSERT_TRUE(contents.SetupWorldTransform());
  // Both titles come from the two calls before the surface was added.
  EXPECT_EQ(dialogs.titles.size(), 2u);
}

TEST_F(PlotContentsXYTest, WithoutADrawnComponentTheDiagramIsRefusedWithItsMessage) {
  Add(PlotComponentXY::Role::Symbols, {0, 1}, {0, 1}, false);
  CDiagrComposite* root = nullptr;
  EXPECT_FALSE(contents.CreateComposite(root));
  // A component was added but drew nothing, which is refused like having none, and the caller gets
  // no root to free.
  EXPECT_EQ(root, nullptr);
  ASSERT_EQ(StubShell().messages.size(), 1u);
  EXPECT_EQ(StubShell().messages[0], "Cannot create the XY(Z) diagram:\r\nNo active component available!");
}

TEST_F(PlotContentsXYTest, SeveralResponsesTakeTheirColoursCyclicallyFromTheTable) {
  contents.multipleResponses = true;
  Add(PlotComponentXY::Role::Curve, {0, 1}, {0, 1}, true, 1);
  // Responses 1 and 65 lie a full round of 64 apart, so both take table entry 1.
  Add(PlotComponentXY::Role::Curve, {0, 1}, {0, 1}, true, 65);
  CDiagrComposite* root = nullptr;
  ASSERT_TRUE(contents.CreateComposite(root));
  // The root handed back belongs to the caller; this frees it when the test ends.
  std::unique_ptr<CDiagrComposite> owned(root);
  EXPECT_TRUE(contents.recolourResponses);
  const auto& colours = StubShell().GlobalSettings().diagrAttributes.responseColours;
  std::vector<draw::ColorRef> drawn;
  for (CDiagrPart* part : root->Children())
    if (part->GetName() == "drawn") {
      Color c;
      ASSERT_TRUE(part->GetComposite()->GetDrawColor(c));
      drawn.push_back(c.GetRGB());
    }
  // Put through the same conversion as the drawn colours, so that equal colours compare equal.
  const draw::ColorRef second = Color::FromRGB(colours[1]).GetRGB();
  EXPECT_EQ(drawn, (std::vector<draw::ColorRef>{second, second}));
}

TEST_F(PlotContentsXYTest, CopiesKeepTheResponseFlagsAndGraphFilesKnowTheClass) {
  // A copy goes through a graph file, which names the class (registered by the fixture's host).
  contents.multipleResponses = contents.recolourResponses = true;
  const auto clone = contents.Clone();
  const auto* copy = dynamic_cast<const CPlotContentsXY*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->multipleResponses);
  EXPECT_TRUE(copy->recolourResponses);
  EXPECT_NE(GraphClasses().Find("CPlotContentsXY"), nullptr);
}

}  // namespace
}  // namespace graph::plots
