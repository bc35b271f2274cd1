/*
 * Checks small drawing helpers that need no document: hit tests, label placement, repair of ranges
 * typed out of order, and button edges. The first three are plain calls with results to compare,
 * while the button tests draw into a recording context and inspect the points it stored.
 */
#include <gtest/gtest.h>

#include "draw/RecordingContext.h"
#include "graph/drawing/ButtonDrawing.h"
#include "graph/drawing/HitTests.h"
#include "graph/drawing/LabelPlacement.h"
#include "graph/drawing/RangeEdits.h"

namespace graph {
namespace {

TEST(HitTestTest, PointsNearSegments) {
  struct Case {
    draw::Point p, a, b;
    double tolerance;
    bool near;
  };
  // The distance must be strictly below the tolerance: 2 passes with 3 but not with 2. The point
  // (5,8) is about 2.12 from the diagonal, and (20,0) lies 10 past the segment's end.
  for (const Case& c : {Case{{5, 2}, {0, 0}, {10, 0}, 3, true}, Case{{5, 2}, {0, 0}, {10, 0}, 2, false},
                        Case{{1, 5}, {0, 0}, {0, 10}, 2, true}, Case{{5, 5}, {0, 0}, {10, 10}, 1, true},
                        Case{{5, 8}, {0, 0}, {10, 10}, 2, false}, Case{{20, 0}, {0, 0}, {10, 0}, 3, false}})
    EXPECT_EQ(IsPointNearSegment(c.p, c.a, c.b, c.tolerance), c.near) << c.p.x << "," << c.p.y;
  // The corners are given in reverse and still work; x 12 is 2 from the edge, x 13 is 3.
  EXPECT_TRUE(IsPointNearRect({12, 0}, {10, 10, 0, 0}, 2.9));
  EXPECT_FALSE(IsPointNearRect({13, 0}, {10, 10, 0, 0}, 2.9));
}

TEST(LabelPlacementTest, AlignmentFollowsTheDirection) {
  struct Case {
    Position point;
    unsigned horizontal, vertical;
    Position moved;
  };
  const float o = 0.01f;
  // A y of 0.00001 counts as level, so the label keeps its baseline and moves sideways. An x of
  // 0.2 still counts as centred and is not shifted.
  for (const Case& c : {Case{{1, 0.00001f}, draw::kAlignLeft, draw::kAlignBaseline, {1 + o, 0.00001f}},
                        Case{{-1, 0.5f}, draw::kAlignRight, draw::kAlignBottom, {-1 - o, 0.5f + o}},
                        Case{{0.2f, -1}, draw::kAlignCenter, draw::kAlignTop, {0.2f, -1 - o}}}) {
    Position p = c.point;
    const LabelPlacement placement = GetLabelPlacement({0, 0}, p, o);
    EXPECT_EQ(placement.horizontal, c.horizontal);
    EXPECT_EQ(placement.vertical, c.vertical);
    EXPECT_FLOAT_EQ(p.x, c.moved.x);
    EXPECT_FLOAT_EQ(p.y, c.moved.y);
  }
}

TEST(RangeEditTest, OutOfOrderPairsAreRepaired) {
  EXPECT_EQ(RepairIntRange(5, 3, true, false).from, 3);
  EXPECT_EQ(RepairIntRange(5, 3, true, true).from, 2);
  EXPECT_EQ(RepairIntRange(3, 3, false, true).to, 4);
  EXPECT_FALSE(RepairIntRange(3, 3, false, false).changed);
  // At one decimal 1.52 reads as 1.5, so the ends count as equal and the upper one moves to 1.5 +
  // 1.
  const FloatRange r = RepairFloatRange(1.5, 1.52, false, true, 1);
  EXPECT_TRUE(r.changed);
  EXPECT_DOUBLE_EQ(r.to, 2.5);
  EXPECT_EQ(r.text, "2.5");
  EXPECT_FALSE(RepairFloatRange(1.5, 1.52, false, false, 1).changed);
}

TEST(ButtonDrawingTest, EdgesAndRoundedFrame) {
  draw::FixedTextMeasurer measurer;
  draw::RecordingContext dc{draw::DeviceProfile{}, measurer};
  DrawButtonEdges(dc, 0, 0, 10, 8, draw::Rgb(128, 128, 128), draw::Rgb(255, 255, 255));
  // A line leaves out its last pixel, so ending at -1 still paints column 0, and the second line
  // can stop at (9,0), which the first one has painted.
  EXPECT_EQ(dc.Commands()[0].points, (std::vector<draw::Point>{{9, 0}, {9, 7}, {-1, 7}}));
  EXPECT_EQ(dc.Commands()[1].points, (std::vector<draw::Point>{{0, 6}, {0, 0}, {9, 0}}));
  dc.Clear();
  DrawButtonFrame(dc, {0, 0, 10, 8}, false, draw::Rgb(192, 192, 192), 0);
  ASSERT_EQ(dc.Commands().size(), 6u);
  EXPECT_EQ(dc.Commands()[1].GetRect(), (draw::Rect{1, 1, 9, 7}));
  EXPECT_EQ(dc.Commands()[2].points, (std::vector<draw::Point>{{2, 1}, {8, 1}}));
}

}  // namespace
}  // namespace graph
