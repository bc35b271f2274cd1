/*
 * Builds small diagrams from given tick positions and checks the objects that come out: frame,
 * tick marks, grid, zero lines, labels, titles and legend. A test sets the shared shell settings
 * first, then constructs a Built, adjusts the contents' flags, calls Build and looks up the
 * finished composites by name. The lookups read the root that Build leaves behind, so they come
 * after a successful Build. Tick spacing, tick growth and fixed ranges are also tested directly as
 * plain functions, without a diagram.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "draw/RecordingContext.h"
#include "draw/TextMeasurer.h"
#include "graph/attributes/DiagrAttributes.h"
#include "graph/drawing/DrawingToolCache.h"
#include "graph/document/GraphDoc.h"
#include "graph/document/Diagram.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/objects/GrSymbol.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/plotbase/TickExtents.h"
#include "graph/plotbase/TickLabelSpacing.h"
#include "graph/services/ShellServices.h"
#include "plots/PlotContentsOrd.h"
#include "plots/testing/StubPlotHost.h"

namespace graph::plots {

namespace {

// Contents whose ticks are given: the ticks' extent lies on the page at 0.2..0.8, or where given.
class GivenTicks final : public PlotContents {
 public:
  // The first and last entry of each list are taken as the axis limits, so both lists must be
  // non-empty and in ascending order.
  GivenTicks(std::vector<float> h, std::vector<float> v) {
    horizontalTicks = std::move(h);
    verticalTicks = std::move(v);
  }
  const char* ClassName() const override { return "GivenTicks"; }
  // Maps the rectangle spanned by the outermost ticks onto page. It reads page at the time of the
  // call, so a test's own rectangle has to be in place before.
  bool SetupWorldTransform() override {
    const WorldRect world(horizontalTicks.front(), verticalTicks.front(), horizontalTicks.back(), verticalTicks.back());
    worldToPage = *world.CalcTransform1(page, false, 1.0f);
    return true;
  }
  WorldRect page{0.2f, 0.2f, 0.8f, 0.8f};
};

// A component of one symbol in the middle, with one legend item.
class OneSymbol final : public PlotComponent {
 public:
  explicit OneSymbol(bool makes = true) : makes_(makes) {}
  const char* ClassName() const override { return "OneSymbol"; }
  bool CreateObjects(PlotContents& contents, CDiagrComposite& root) override {
    // Returns before the legend or the root is touched, which lets a test see what a component
    // without objects leaves behind.
    if (!makes_) return false;
    ObjectAttributes attr;
    contents.legend.SelectSection("SAMPLES");
    contents.legend.AddSymbolItem(0, attr, "Class");
    root.Add(std::make_unique<CGrSymbol>(contents.Diagram(), Position(0.5f, 0.5f), attr));
    return true;
  }

 private:
  bool makes_;
};

// A diagram of the given contents in a graph on the stub shell, whose settings it is built with.
struct Built {
  GraphDoc document{StubShell()};
  CDiagram diagram;
  std::unique_ptr<CDiagrComposite> root;
  // Not owned: the diagram owns the contents once the constructor has moved them in.
  GivenTicks* contents = nullptr;

  Built(std::vector<float> h, std::vector<float> v, bool component = true,
        const WorldRect& page = WorldRect(0.2f, 0.2f, 0.8f, 0.8f)) {
    auto c = std::make_unique<GivenTicks>(std::move(h), std::move(v));
    c->page = page;
    // The raw pointer is taken before the move, as c is empty afterwards.
    contents = c.get();
    diagram.SetDocument(&document);
    diagram.SetContents(std::move(c));
    if (component) contents->AddComponent(std::make_unique<OneSymbol>());
    // Runs last because it needs the page rectangle set above.
    contents->SetupWorldTransform();
  }
  // CreateComposite hands back a raw pointer, which root takes over. The pointer starts as null,
  // so root is empty if nothing was made.
  bool Build() {
    CDiagrComposite* made = nullptr;
    const bool ok = contents->CreateComposite(made);
    root.reset(made);
    return ok;
  }
  // Gives null when no composite has that name, which tests use to show that a part was not drawn.
  // Root must exist, so Build has to come first.
  CDiagrComposite* Find(const std::string& name) const {
    CDiagrComposite* found = nullptr;
    CDiagrComposite* parent = nullptr;
    return root->FindComposite(name, found, parent) ? found : nullptr;
  }
  // Texts in the order of the children, which the tests compare with the order of the ticks.
  // Children that are not labels are skipped. The composite must exist, because the result of Find
  // is used unchecked.
  std::vector<std::string> Labels(const std::string& composite) const {
    std::vector<std::string> texts;
    for (CDiagrPart* p : Find(composite)->Children())
      if (auto* label = dynamic_cast<CGrLabel*>(p)) texts.push_back(label->Label().GetText());
    return texts;
  }
};

// Tests change the settings of the one stub shell that they share. Saving them in the constructor
// and putting them back in the destructor keeps a change from reaching the next test, even when an
// ASSERT ends the test early.
class PlotContentsTest : public ::testing::Test {
 protected:
  PlotContentsTest() : saved_(StubShell().settings) {}
  ~PlotContentsTest() override { StubShell().settings = saved_; }
  DiagramSettings saved_;
};

TEST_F(PlotContentsTest, RootAxesAndLegendAtTheBottomEdge) {
  Built b({-1, 0, 1}, {-1, 0, 1});
  b.contents->legendPosition = PlotContents::kLegendBottom;
  // Taken before Build, since building moves the diagram up and the check below needs the place it
  // started from.
  const WorldRect plot = b.contents->GetEnclosingRectangle(false, false);
  ASSERT_TRUE(b.Build());
  EXPECT_EQ(b.root->GetName(), "GradPlot Diagram");
  CDiagrPart* legend = b.root->FindById(Legend::kCompositeId);
  ASSERT_NE(legend, nullptr);
  EXPECT_EQ(legend->GetId(), 0x1234CDEF);
  // The whole diagram moved up by the legend's height and the gap; the frame ends at the page's
  // foot.
  const float h = b.contents->legend.CalcHeight();
  const CDiagrComposite* frame = b.Find("Axes.Rectangle");
  ASSERT_NE(frame, nullptr);
  const auto* base = dynamic_cast<const CGrLine*>(frame->Children().front());
  ASSERT_NE(base, nullptr);
  // The shift is h + 0.02 while the legend's frame is h + 0.01 high, so the plot moves 0.01
  // further than the frame is tall.
  EXPECT_NEAR(base->position.y, plot.bottom + h + 0.02f, 1e-5);
  EXPECT_NEAR(b.contents->legend.frame.bottom, 0, 1e-6);
  EXPECT_NEAR(b.contents->legend.frame.top, h + 0.01f, 1e-6);
  // The enclosing rectangle with everything reaches above the legend.
  EXPECT_GT(b.contents->GetEnclosingRectangle().top, plot.top + h);
}

TEST_F(PlotContentsTest, NoComponentObjectsNoDiagramNoLegend) {
  // The false leaves out the usual working component, so the one added next, which makes nothing,
  // is the only one.
  Built b({-1, 1}, {-1, 1}, false);
  b.contents->AddComponent(std::make_unique<OneSymbol>(false));
  EXPECT_FALSE(b.Build());
  EXPECT_EQ(b.contents->legend.GetSectionCount(), 0);
  float lo = 0, hi = 0;
  const testing::StubPlotHost plotHost;
  EXPECT_FALSE(CPlotContentsOrd(plotHost.Host()).GetHorAxisRange(lo, hi));
  // Starts with one entry so that the check for an empty list shows that the call clears it even
  // when it returns false.
  std::vector<PlotCompInfo> infos{PlotCompInfo{}};
  EXPECT_FALSE(CPlotContentsOrd(plotHost.Host()).GetComponentsInfo(infos));
  EXPECT_TRUE(infos.empty());
}

// The decimals follow the step and not the single value: with steps of 0.05 the tick 0.1 reads
// "0.10", and with steps of 50 there are none. Both axes get the same ticks and must give the same
// texts.
TEST_F(PlotContentsTest, TickLabelsTakeOneFormatFromTheSteps) {
  struct Case {
    std::vector<float> ticks;
    std::vector<std::string> labels;
  };
  // A zero that comes as -0.0f or as a rounding rest below zero is printed without a sign.
  for (const Case& c : {Case{{0, 0.05f, 0.1f}, {"0.00", "0.05", "0.10"}}, Case{{0, 50, 100}, {"0", "50", "100"}},
                        Case{{-0.2f, -0.0f, 0.2f}, {"-0.2", "0.0", "0.2"}},
                        Case{{-0.2f, -1e-9f, 0.2f}, {"-0.2", "0.0", "0.2"}}}) {
    Built b(c.ticks, c.ticks);
    b.contents->labelAllTickmarks = true;
    ASSERT_TRUE(b.Build());
    EXPECT_EQ(b.Labels("Axes.Labels.Horizontal"), c.labels);
    EXPECT_EQ(b.Labels("Axes.Labels.Vertical"), c.labels);
  }
}

// A short axis and a fixed range whose limits lie near nice ticks: every tick labelled, the
// labels drawn as the tests measure text do not overprint one another, and the limits keep theirs.
TEST_F(PlotContentsTest, TickLabelsThatWouldOverprintAreLeftOut) {
  // The limits sit close to their neighbours: -0.48 is 0.08 from -0.4, and 0.23 is only 0.03 from
  // 0.2, against steps of 0.2 elsewhere. The labels of the inner ticks have to give way there.
  const std::vector<float> fixed{-0.48f, -0.4f, -0.2f, 0, 0.2f, 0.23f};
  const std::vector<float> shortAxis{-0.8f, -0.6f, -0.4f, -0.2f, 0, 0.2f, 0.4f, 0.6f, 0.8f};
  for (const bool rotated : {true, false}) {
    SCOPED_TRACE(rotated);
    // Set before Built is constructed, because the diagram takes its settings from the shell.
    StubShell().settings.rotateVertLabels = rotated;
    // The horizontal axis takes the fixed range, the vertical one is short.
    Built b(fixed, shortAxis, true, WorldRect(0.2f, 0.4f, 0.8f, 0.7f));
    b.contents->labelAllTickmarks = true;
    ASSERT_TRUE(b.Build());
    const auto h = b.Labels("Axes.Labels.Horizontal"), v = b.Labels("Axes.Labels.Vertical");
    EXPECT_EQ(h.front(), "-0.48");
    EXPECT_EQ(h.back(), "0.23");
    EXPECT_LT(h.size(), fixed.size());
    // Three or more means that at least one label between the two limits survives; dropping all
    // inner labels would not pass.
    EXPECT_GE(h.size(), 3u);
    // Two decimals are expected here as on the horizontal axis, although steps of 0.2 alone give
    // one decimal in the test above.
    EXPECT_EQ(v.front(), "-0.80");
    EXPECT_EQ(v.back(), "0.80");
    EXPECT_LT(v.size(), shortAxis.size());

    draw::FixedTextMeasurer measurer;
    draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
    DrawingToolCache cache;
    cache.InitBkModeColor(dc);
    Scaling s;
    // World y 1 lands at device 0 and y 0 at 10000, so device y grows downwards. The comparison of
    // bottom with top further down relies on this.
    s.xscale = 10000, s.yscale = -10000, s.yoffset = 10000;
    std::vector<CGrLabel*> labels;
    for (const char* axis : {"Axes.Labels.Horizontal", "Axes.Labels.Vertical"})
      for (CDiagrPart* part : b.Find(axis)->Children())
        if (auto* label = dynamic_cast<CGrLabel*>(part)) {
          // Drawing comes first because the comparison below reads the deviceRect of each drawn
          // label.
          ASSERT_TRUE(label->Draw(dc, s, cache));
          labels.push_back(label);
        }
    // Labels of both axes are in one list, so a horizontal label is also compared with the
    // vertical ones near the corner. Each pair is looked at once.
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const draw::Rect a = labels[i]->deviceRect, c = labels[j]->deviceRect;
        // Two boxes are apart when one ends before the other begins in either direction; boxes
        // that merely touch count as apart.
        const bool apart = a.right <= c.left || c.right <= a.left || a.bottom <= c.top || c.bottom <= a.top;
        EXPECT_TRUE(apart) << labels[i]->Label().GetText() << " overprints " << labels[j]->Label().GetText();
      }
  }
}

// Traced with the gap of 0.25: after {0, 2} the next span must start at 2.25 or later, so {1.5,
// 3.5} goes and {3, 5} stays. The last span has priority over inner ones: {4, 5} is clear of {2,
// 3} but goes because {4.8, 5.8} must stay. If only the two ends exist and they collide, the first
// one wins.
TEST(TickLabelSpacing, TheEndsStayAndTheTicksBetweenKeepClear) {
  struct Case {
    const char* what;
    std::vector<AxisSpan> spans;
    std::vector<bool> kept;
  };
  const Case cases[] = {
      {"apart", {{0, 1}, {2, 3}, {4, 5}}, {true, true, true}},
      {"every other one", {{0, 2}, {1.5f, 3.5f}, {3, 5}, {4.5f, 6.5f}, {6, 8}}, {true, false, true, false, true}},
      {"a nice tick beside the end limit", {{0, 1}, {2, 3}, {4, 5}, {4.8f, 5.8f}}, {true, true, false, true}},
      {"within the gap", {{0, 1}, {1.1f, 2}, {3, 4}}, {true, false, true}},
      {"too short for both ends", {{0, 2}, {1, 3}}, {true, false}},
      {"one tick", {{0, 1}}, {true}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClearTickLabels(c.spans, 0.25f), c.kept) << c.what;
}

TEST_F(PlotContentsTest, TitlesOutsideTheLabelsLeaveTheExtremeTickLabelsFree) {
  for (bool outside : {false, true}) {
    SCOPED_TRACE(outside);
    Built b({-3, 0, 3}, {-1, 5});
    PlotContents& c = *b.contents;
    c.showHorizontalTitle = c.showVerticalTitle = true;
    c.horizontalTitle = "Axis 1";
    c.verticalTitle = "Response";
    c.titlesOutsideLabels = outside;
    ASSERT_TRUE(b.Build());
    // Tick labels first, the title last.
    const auto label = [&b](const char* composite, bool last) {
      const auto& children = b.Find(composite)->Children();
      return dynamic_cast<const CGrLabel*>(last ? children.back() : children.front())->position;
    };
    const Position hTick = label("Axes.Labels.Horizontal", false), hTitle = label("Axes.Labels.Horizontal", true);
    const Position vTick = label("Axes.Labels.Vertical", false), vTitle = label("Axes.Labels.Vertical", true);
    // Outside, a title lies at least one font size beyond the tick labels, below or to the left.
    // Otherwise it shares their row or column, which is why its y or x must equal theirs.
    if (outside) {
      EXPECT_LE(hTitle.y, hTick.y - c.labelFontSize);
      EXPECT_LE(vTitle.x, vTick.x - c.labelFontSize);
    } else {
      EXPECT_FLOAT_EQ(hTitle.y, hTick.y);
      EXPECT_FLOAT_EQ(vTitle.x, vTick.x);
    }
  }
}

TEST_F(PlotContentsTest, ZeroLinesOnlyWhereZeroIsInside) {
  Built across({-1, 0, 1}, {-1, 0, 1});
  ASSERT_TRUE(across.Build());
  ASSERT_NE(across.Find("Axes.ZeroLines"), nullptr);
  EXPECT_EQ(across.Find("Axes.ZeroLines")->GetCount(), 2);
  EXPECT_TRUE(across.Find("Axes.ZeroLines")->IsGroupLocked());
  // Zero is the lower limit of both axes here, so it falls on the frame and not inside, and no
  // composite is made at all.
  Built beside({0, 1, 2}, {0, 1, 2});
  ASSERT_TRUE(beside.Build());
  EXPECT_EQ(beside.Find("Axes.ZeroLines"), nullptr);
}

TEST_F(PlotContentsTest, TickExtentsGrowToTheFrameAndLongInnerTicksMakeAGrid) {
  float outer = 0.001f, inner = 0.0005f;
  // The two extents sum to 0.0015 and grow to 0.003; the missing 0.0015 is split evenly, 0.00075
  // to each, giving 0.00175 and 0.00125.
  GrowTickExtents(outer, inner, 0.002f);
  EXPECT_NEAR(outer, 0.00175f, 1e-7);
  EXPECT_NEAR(inner, 0.00125f, 1e-7);
  EXPECT_NEAR(outer + inner, 0.003f, 1e-7);

  StubShell().settings.innerTickLength = 0.15f;
  Built b({-1, 0, 1}, {-1, -0.5f, 0, 0.5f, 1});
  ASSERT_TRUE(b.Build());
  const CDiagrComposite* grid = b.Find("Axes.Grid");
  ASSERT_NE(grid, nullptr);
  // Horizontally only 0 lies between the ends; vertically -0.5, 0 and 0.5 do.
  EXPECT_EQ(grid->GetCount(), 1 + 3);  // interior ticks only
  // The tick marks reach outwards only: below the plot or left of it (the frame's lower left).
  const auto* base = dynamic_cast<const CGrLine*>(b.Find("Axes.Rectangle")->Children().front());
  // Only left and bottom matter below; the two ones just fill the rectangle.
  const WorldRect plot(base->position.x, base->position.y, 1, 1);
  for (CDiagrPart* part : b.Find("Axes.Tickmarks")->Children()) {
    auto* line = dynamic_cast<CGrLine*>(part);
    ASSERT_NE(line, nullptr);
    // The larger of both end points is tested, so the whole line has to lie outside. The tolerance
    // admits a mark that starts exactly on the frame.
    const bool below = std::max(line->position.y, line->End().y) <= plot.bottom + 1e-6f;
    const bool left = std::max(line->position.x, line->End().x) <= plot.left + 1e-6f;
    EXPECT_TRUE(below || left);
  }
}

// In the first case -2 and 2 fall outside -1.5..1.7 and are dropped, and the limits themselves
// become the end ticks. In the second the limits equal the outer candidates, which must not appear
// twice. A range of no width is refused.
TEST(FixedRange, LimitsWithTheCandidatesStrictlyBetween) {
  const std::vector<float> candidates{-2, -1, 0, 1, 2};
  EXPECT_EQ(TicksWithin(-1.5f, 1.7f, candidates), (std::vector<float>{-1.5f, -1, 0, 1, 1.7f}));
  EXPECT_EQ(TicksWithin(-2, 2, candidates), candidates);
  std::vector<float> ticks;
  ASSERT_TRUE(FixedRangeTicks(-2, 2, ticks));
  EXPECT_EQ(ticks.front(), -2);
  EXPECT_EQ(ticks.back(), 2);
  EXPECT_FALSE(FixedRangeTicks(1, 1, ticks));
}

}  // namespace
}  // namespace graph::plots
