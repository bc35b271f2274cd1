#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "graph/attributes/DiagrAttributes.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/parts/ObjectIdSource.h"
#include "plots/xy/curves/RespCurve.h"
#include "plots/xy/tests/LineThroughBox.h"
#include "project/archive/Archive.h"

namespace graph::plots {

namespace {

struct Counter : ObjectIdSource {
  int next = 0;
  int NextObjectId() override { return ++next; }
};

// Draws into the unit square, data and world alike.
class RespCurveTest : public ::testing::Test {
 protected:
  XYDrawing Drawing(Legend* legend) { return XYDrawing{Scaling(), WorldRect(0, 0, 1, 1), &ids, &attributes, &idsMap, legend}; }
  std::vector<const CGrPolyLine*> Lines() const {
    std::vector<const CGrPolyLine*> lines;
    for (const CDiagrPart* part : parent.Children().at(0)->GetComposite()->Children())
      if (auto* line = dynamic_cast<const CGrPolyLine*>(part)) lines.push_back(line);
    return lines;
  }

  Counter ids;
  const CDiagrAttributes attributes;
  grapher::CIdsMap idsMap;
  CDiagrComposite parent{"Diagram", 0};
  const std::string title = "Carex";
};

TEST_F(RespCurveTest, ACurveThatLeavesThePlotAndComesBackGivesTwoLinesAndOneLegendItem) {
  RespCurve curve;
  curve.SetData({0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.2f, 0.5f, 1.4f, 1.2f, 0.9f, 0.3f}, false, 0, 1, {}, {});
  Legend legend;
  ASSERT_TRUE(curve.CreateObjects(Drawing(&legend), parent, &title, false, 0, 17));
  EXPECT_EQ(parent.Children()[0]->GetName(), "Carex model");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->Points().size(), 2u);
  EXPECT_EQ(lines[1]->Points().size(), 2u);
  ASSERT_EQ(legend.GetSectionCount(), 1);
  EXPECT_EQ(legend.FindSection("Response Curves"), 0);
  EXPECT_EQ(legend.GetItemCount(), 1);
  EXPECT_EQ(idsMap.GetCount(), 2);
  EXPECT_EQ(parent.Children()[0]->GetComposite()->GetCount(), 2);  // one response: no label
}

TEST_F(RespCurveTest, ASingleVisiblePointDrawsNothing) {
  RespCurve curve;
  curve.SetData({0, 0.5f, 1}, {2, 0.5f, 2}, false, 0, 1, {}, {});
  EXPECT_FALSE(curve.CreateObjects(Drawing(nullptr), parent, &title, true, 0, 17));
  EXPECT_EQ(parent.GetCount(), 0);
  EXPECT_EQ(idsMap.GetCount(), 0);
}

TEST_F(RespCurveTest, WithSeveralResponsesTheCurveIsLabelledAtItsHighestVisiblePoint) {
  RespCurve curve;
  // The highest point (1.5) is outside the plot; of the visible ones 0.9 comes first, on the
  // second run, but starts it: a label there would hide where the run begins, so the label takes
  // the next point as high, and the run leaves a gap under it.
  curve.SetData({0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.1f, 0.3f, 1.5f, 0.9f, 0.9f, 0.2f}, false, 0, 1, {}, {});
  ASSERT_TRUE(curve.CreateObjects(Drawing(nullptr), parent, &title, true, 0, -1));
  const auto* composite = parent.Children()[0]->GetComposite();
  ASSERT_EQ(composite->GetCount(), 4);
  const auto* label = dynamic_cast<const CGrLabel*>(composite->Children()[3]);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Label().GetText(), "Carex");
  EXPECT_EQ(label->position, Position(0.8f, 0.9f));
  EXPECT_EQ(label->GetLabelledObject(), composite->Children()[1]);
  const auto* start = dynamic_cast<const CGrPolyLine*>(composite->Children()[1]);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->Points().front(), Position(0.6f, 0.9f));
  EXPECT_EQ(idsMap.GetCount(), 0);  // no response identifier
}

// The curve leaves a gap under its label, the text and a margin wide, where it would strike it
// through; the label names the piece before the gap.
TEST_F(RespCurveTest, ALabelledCurveLeavesAGapUnderItsLabel) {
  std::vector<float> x, y;
  for (int i = 0; i <= 40; ++i) {
    x.push_back(static_cast<float>(i) / 40);
    y.push_back(0.8f - 2 * (x.back() - 0.5f) * (x.back() - 0.5f));
  }
  RespCurve curve;
  curve.SetData(x, y, false, 0, 1, {}, {});
  ASSERT_TRUE(curve.CreateObjects(Drawing(nullptr), parent, &title, true, 0, -1));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const auto* label = dynamic_cast<const CGrLabel*>(parent.Children()[0]->GetComposite()->Children().back());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->position, Position(0.5f, 0.8f));
  const WorldRect text = label->TextBox();
  for (const CGrPolyLine* line : lines) EXPECT_FALSE(testing::PassesThrough(line->Points(), text));
  const float margin = 0.25f * label->attributes.fontSize;
  EXPECT_NEAR(lines[0]->Points().back().x, text.left - margin, 1e-5f);
  EXPECT_NEAR(lines[1]->Points().front().x, text.right + margin, 1e-5f);
  EXPECT_EQ(label->GetLabelledObject(), lines[0]);
}

// A curve that peaks at the plot's edge is labelled further along, where its label stands whole
// inside the plot instead of across the frame.
TEST_F(RespCurveTest, ALabelStaysInsideThePlotWhenTheCurvePeaksAtItsEdge) {
  std::vector<float> x, y;
  for (int i = 0; i <= 20; ++i) {
    x.push_back(static_cast<float>(i) / 20);
    y.push_back(0.9f - 0.8f * x.back());
  }
  RespCurve curve;
  curve.SetData(x, y, false, 0, 1, {}, {});
  ASSERT_TRUE(curve.CreateObjects(Drawing(nullptr), parent, &title, true, 0, -1));
  const auto* label = dynamic_cast<const CGrLabel*>(parent.Children()[0]->GetComposite()->Children().back());
  ASSERT_NE(label, nullptr);
  const WorldRect box = label->GetBoundingRect();
  EXPECT_GE(box.left, 0.0f);
  EXPECT_LE(box.top, 1.0f);
  // Still on its curve, at the highest place where it fits.
  const auto point = std::find(x.begin(), x.end(), label->position.x);
  ASSERT_NE(point, x.end());
  EXPECT_GT(point - x.begin(), 0);
  EXPECT_LT(box.left - 0.05f, 0.0f);
}

// Two nearly flat curves peak at the same point: the second label moves along its curve, to the
// highest place where it covers neither the first label nor an axis label already there.
TEST_F(RespCurveTest, ALabelTakesTheHighestPlaceWhereItCoversNoOtherLabel) {
  const std::vector<float> x{0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
  const std::vector<float> flat{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.52f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  const std::vector<float> lower{0.48f, 0.48f, 0.48f, 0.48f, 0.49f, 0.52f, 0.49f, 0.48f, 0.48f, 0.48f, 0.48f};
  std::vector<WorldRect> placed{WorldRect(0.75f, 0.4f, 1.0f, 0.6f)};  // something on the right already
  XYDrawing drawing = Drawing(nullptr);
  drawing.placedLabels = &placed;
  const std::string first = "Gani.dac", second = "Dare.rat";
  RespCurve a, b;
  a.SetData(x, flat, false, 0, 1, {}, {});
  b.SetData(x, lower, false, 0, 1, {}, {});
  ASSERT_TRUE(a.CreateObjects(drawing, parent, &first, true, 0, -1));
  const auto labelOf = [this](std::size_t curve) {
    return dynamic_cast<const CGrLabel*>(parent.Children().at(curve)->GetComposite()->Children().back());
  };
  const CGrLabel* firstLabel = labelOf(0);
  ASSERT_NE(firstLabel, nullptr);
  EXPECT_EQ(firstLabel->position, Position(0.5f, 0.52f));  // nothing in the way at the peak
  placed.push_back(firstLabel->GetBoundingRect());
  ASSERT_TRUE(b.CreateObjects(drawing, parent, &second, true, 0, -1));
  const CGrLabel* secondLabel = labelOf(1);
  ASSERT_NE(secondLabel, nullptr);
  const WorldRect box = secondLabel->GetBoundingRect();
  for (const WorldRect& other : placed)
    EXPECT_TRUE(box.right <= other.left || other.right <= box.left || box.top <= other.bottom || other.top <= box.bottom)
        << box.left << ".." << box.right << " covers " << other.left << ".." << other.right;
  // Still on its own curve, and named by the polyline it sits on.
  const auto point = std::find(x.begin(), x.end(), secondLabel->position.x);
  ASSERT_NE(point, x.end());
  EXPECT_EQ(secondLabel->position.y, lower[static_cast<std::size_t>(point - x.begin())]);
  EXPECT_EQ(secondLabel->GetLabelledObject(), parent.Children()[1]->GetComposite()->Children()[0]);
}

TEST_F(RespCurveTest, ABandCutsTheCurveAndHoldsItsPoints) {
  RespCurve curve;
  curve.SetData({0, 0.25f, 0.5f, 0.75f, 1}, {0.1f, 0.2f, 0.9f, 0.3f, 0.2f}, false, 0, 1, 0.0f, 0.5f);
  std::vector<float> x, y;
  ASSERT_TRUE(curve.GetPoints(x, y));
  EXPECT_EQ(y, (std::vector<float>{0.1f, 0.2f, 0.5f, 0.3f, 0.2f}));
  ASSERT_TRUE(curve.CreateObjects(Drawing(nullptr), parent, nullptr, false, 1, -1));
  EXPECT_EQ(parent.Children()[0]->GetName(), "regression model");
  EXPECT_EQ(Lines().size(), 2u);
}

// A predictor measured from 12.1 to 435.1 on the nice range 0 to 500: without extrapolated values
// the curve ends at the data, cut where it crosses them; with them it spans the range. A stored
// curve draws the same.
TEST_F(RespCurveTest, WithoutExtrapolatedValuesTheCurveEndsAtTheData) {
  std::vector<float> grid, predicted;
  for (int i = 0; i <= 10; ++i) {
    grid.push_back(50.0f * i);
    predicted.push_back(0.1f + 0.0016f * grid.back());
  }
  XYDrawing drawing = Drawing(nullptr);
  drawing.dataToWorld.xscale = 1.0 / 500;
  for (const bool extrapolated : {false, true}) {
    RespCurve made;
    made.SetData(grid, predicted, extrapolated, 12.1f, 435.1f, {}, {});
    grapher::Archive out;
    made.Serialize(out);
    grapher::Archive in(out.Bytes());
    RespCurve stored;
    stored.Serialize(in);
    for (const RespCurve* curve : {&made, &stored}) {
      CDiagrComposite into{"Diagram", 0};
      ASSERT_TRUE(curve->CreateObjects(drawing, into, nullptr, false, 0, -1));
      const CDiagrComposite& model = *into.Children().at(0)->GetComposite();
      ASSERT_EQ(model.GetCount(), 1);
      const auto* line = dynamic_cast<const CGrPolyLine*>(model.Children()[0]);
      ASSERT_NE(line, nullptr);
      const std::vector<Position>& points = line->Points();
      const float first = extrapolated ? 0.0f : 12.1f, last = extrapolated ? 500.0f : 435.1f;
      EXPECT_NEAR(points.front().x * 500, first, 1e-3f);
      EXPECT_NEAR(points.back().x * 500, last, 1e-3f);
      EXPECT_NEAR(points.front().y, 0.1f + 0.0016f * first, 1e-5f);
      EXPECT_NEAR(points.back().y, 0.1f + 0.0016f * last, 1e-5f);
      EXPECT_EQ(points.size(), extrapolated ? 11u : 10u);  // 50 .. 400 and the two ends
      std::vector<float> x, y;
      ASSERT_TRUE(curve->GetPoints(x, y));
      EXPECT_EQ(x.front(), first);
      EXPECT_EQ(x.back(), last);
    }
  }
}

TEST_F(RespCurveTest, StoredCurvesDrawUnclippedAndDamagedOnesAreRefused) {
  RespCurve curve;
  curve.SetData({0, 0.5f, 1}, {0.1f, 0.9f, 0.2f}, true, 0.1f, 0.9f, 0.0f, 0.5f);
  grapher::Archive out;
  curve.Serialize(out);
  grapher::Archive in(out.Bytes());
  RespCurve loaded;
  loaded.Serialize(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_FALSE(loaded.Clipped());
  EXPECT_EQ(loaded.Y(), curve.Y());
  grapher::Archive again;
  loaded.Serialize(again);
  EXPECT_EQ(again.Bytes(), out.Bytes());

  std::vector<std::uint8_t> unequal = out.Bytes();
  unequal[16] = 2;  // the y count: 3 becomes 2, the rest misread
  grapher::Archive bad(unequal);
  RespCurve refused;
  EXPECT_THROW(refused.Serialize(bad), grapher::ArchiveError);
}

// A falling curve among the symbols and labels of samples drawn at random over it: its label
// stands inside the plot over none of them, and the curve keeps its first and last points and
// passes through no letter; where every place is taken the label is left out and named.
TEST_F(RespCurveTest, ACurveLabelGoesAroundSymbolsAndLabelsOrIsNamed) {
  std::vector<float> x, y;
  for (int i = 0; i <= 40; ++i) {
    x.push_back(0.1f + 0.02f * static_cast<float>(i));
    y.push_back(0.8f - 0.6f * (x.back() - 0.1f) / 0.8f);
  }
  RespCurve curve;
  curve.SetData(x, y, false, 0, 1, {}, {});
  std::mt19937 random(136);
  int labelled = 0;
  for (int draw = 0; draw < 30; ++draw) {
    SCOPED_TRACE("draw " + std::to_string(draw));
    const bool coverAll = draw % 10 == 9;
    // Twelve samples near the curve, or one at every point of it.
    std::vector<WorldRect> placed;
    for (std::size_t k = 0; k < (coverAll ? x.size() : 12); ++k) {
      const std::size_t i = coverAll ? k : random() % x.size();
      const float dx = 0.01f * static_cast<float>(random() % 5), dy = 0.01f * static_cast<float>(random() % 5);
      placed.push_back(WorldRect(x[i] - dx - 0.01f, y[i] + dy - 0.01f, x[i] - dx + 0.01f, y[i] + dy + 0.01f));
    }
    std::vector<std::string> unplaced;
    XYDrawing drawing = Drawing(nullptr);
    drawing.placedLabels = &placed;
    drawing.unplacedLabels = &unplaced;
    CDiagrComposite drawn("Diagram", 0);
    ASSERT_TRUE(curve.CreateObjects(drawing, drawn, &title, true, 0, -1));
    const CDiagrComposite& composite = *drawn.Children().at(0)->GetComposite();
    std::vector<const CGrPolyLine*> lines;
    for (const CDiagrPart* part : composite.Children())
      if (auto* line = dynamic_cast<const CGrPolyLine*>(part)) lines.push_back(line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front()->Points().front(), Position(x.front(), y.front()));
    EXPECT_EQ(lines.back()->Points().back(), Position(x.back(), y.back()));
    const auto* label = dynamic_cast<const CGrLabel*>(composite.Children().back());
    if (!label) {
      EXPECT_EQ(unplaced, std::vector<std::string>{title});
      EXPECT_EQ(lines.size(), 1u);
      continue;
    }
    ++labelled;
    EXPECT_FALSE(coverAll);
    EXPECT_TRUE(unplaced.empty());
    const WorldRect box = label->GetBoundingRect();
    EXPECT_TRUE(box.left >= 0 && box.right <= 1 && box.bottom >= 0 && box.top <= 1);
    for (const WorldRect& other : placed) EXPECT_FALSE(box.Overlaps(other));
    for (const CGrPolyLine* line : lines) EXPECT_FALSE(testing::PassesThrough(line->Points(), label->TextBox()));
  }
  EXPECT_GT(labelled, 20);
}

}  // namespace
}  // namespace graph::plots
