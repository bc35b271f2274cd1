/*
 * These tests cover the geometry under the plots: positions, sizes and rectangles in world units,
 * the scalings that map them to device points, and the polylines drawn as curves. Polylines are
 * thinned, joined and smoothed in place, so a refused operation must leave the points as they
 * were. The last tests cover the stored form of polylines and smoothing settings, and the refusal
 * of impossible values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graph/archive/GraphObject.h"
#include "graph/geometry/PolyLine.h"
#include "graph/geometry/WorldRect.h"
#include "graph/geometry/WorldSize.h"

namespace graph {
namespace {

TEST(GeometryTest, DefaultValues) {
  EXPECT_EQ(Position(), Position(0.5f, 0.5f));
  EXPECT_EQ(WorldSize(), WorldSize(0.01f, 0.01f));
  EXPECT_EQ(WorldRect(), WorldRect(0, 0, 1, 1));
  EXPECT_EQ(Scaling().Transform(Position(0.3f, -2)), Position(0.3f, -2));
}

TEST(GeometryTest, NormalizeInflateContains) {
  WorldRect r(3, 5, 1, 2);
  r.Normalize();
  EXPECT_EQ(r, WorldRect(1, 2, 3, 5));
  WorldRect unit;
  // Shrinking by 0.5 on both sides would leave a width of 0, so it is refused and the rectangle
  // stays as it was. Shrinking by 0.49 leaves 1 - 0.98 = 0.02 and is allowed.
  EXPECT_FALSE(unit.Inflate(-0.5f, 0));
  EXPECT_EQ(unit, WorldRect());
  ASSERT_TRUE(unit.Inflate(-0.49f, 0));
  EXPECT_NEAR(unit.right - unit.left, 0.02f, 1e-6);
  // The edges belong to the rectangle.
  EXPECT_TRUE(WorldRect().Contains(Position(1, 0)));
}

TEST(GeometryTest, TransformKeepsTheAspect) {
  const WorldRect unit;
  // With the aspect kept, the smaller of the two possible scales, 200 and 100, is used for both
  // axes. The result is optional, and is dereferenced here because neither rectangle is empty.
  const Scaling one = *unit.CalcTransform1(WorldRect(0, 0, 200, 100), true, 1);
  EXPECT_DOUBLE_EQ(one.xscale, 100);
  EXPECT_DOUBLE_EQ(one.yscale, 100);
  // An aspect of 2 makes a unit of y twice as long as a unit of x: the height allows 100 for y, so
  // x gets 50.
  const Scaling two = *unit.CalcTransform1(WorldRect(0, 0, 200, 100), true, 2);
  EXPECT_DOUBLE_EQ(two.xscale, 50);
  EXPECT_DOUBLE_EQ(two.yscale, 100);
  // The target runs from 100 down to 0, which turns the y axis over. The point (1, 1) lands at x =
  // 10 + 200 = 210 and y = 100 - 100 = 0.
  const Scaling free = *unit.CalcTransform1(WorldRect(10, 100, 210, 0), false, 1);
  EXPECT_EQ(Position(1, 1).ToDevice(free), (draw::Point{210, 0}));
}

TEST(GeometryTest, TransformOntoOrFromAnEmptyRectangleFails) {
  // A rectangle without width gives no usable scale, whether it is the target or the source, so
  // callers must test the result.
  EXPECT_FALSE(WorldRect().CalcTransform1(WorldRect(5, 0, 5, 100), false, 1));
  EXPECT_FALSE(WorldRect(0, 0, 0, 1).CalcTransform1(WorldRect(0, 0, 10, 10), true, 1));
}

TEST(GeometryTest, DeviceRoundingIsHalfAwayFromZero) {
  EXPECT_EQ(Position(2.5f, -2.5f).ToDevice(Scaling()), (draw::Point{3, -3}));
  Scaling s;
  s.xscale = -10;
  s.xoffset = 7;
  // A size is scaled but not shifted: 0.25 * -10 = -2.5 rounds to -3, and the offset of 7 plays no
  // part. The inverse of a position does undo the offset: (2 - 7) / -10 = 0.5.
  EXPECT_EQ(WorldSize(0.25f, 1).ToDevice(s), (draw::Size{-3, 1}));
  EXPECT_EQ(s.Inverse({2, 4}).x, 0.5f);
}

TEST(PolyLineTest, ThinningAndJoining) {
  PolyLine line(1);
  line.Points() = {{0, 0}, {0.05f, 0}, {1, 0}};
  EXPECT_TRUE(line.RemoveNearPoints());
  EXPECT_EQ(line.Points().size(), 2u);
  PolyLine tail(1);
  tail.Points() = {{0, 0}, {0.95f, 0}, {0.96f, 0}};
  EXPECT_FALSE(tail.RemoveNearPoints());  // the last pair is never examined

  PolyLine a(1);
  a.Points() = {{0, 0}, {1, 0}};
  PolyLine b(1);
  b.Points() = {{1.005f, 0}, {2, 0}};
  // The first point of b is just 0.005 from the end of a, so the join leaves it out.
  a.Join(b, true, false);
  EXPECT_EQ(a.Points(), (std::vector<Position>{{0, 0}, {1, 0}, {2, 0}}));
  // This time b goes in front of the line and is turned round, which puts (2, 0) first.
  a.Join(b, false, true);
  EXPECT_EQ(a.Points().front(), Position(2, 0));
  EXPECT_TRUE(a.IsClosed());  // it now ends where it starts
  EXPECT_FLOAT_EQ(a.GetBoxArea(), 0);
}

TEST(PolyLineTest, FlattenOfTwoPointsRunsAlongTheSegment) {
  PolyLine line(1);
  line.Points() = {{0, 0}, {1, 2}};
  line.Flatten(FlattenInfo{});
  ASSERT_EQ(line.Points().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(line.Points()[i].y, 2 * line.Points()[i].x, 1e-5);
    if (i > 0) {
      EXPECT_GT(line.Points()[i].x, line.Points()[i - 1].x);
    }
  }
  EXPECT_EQ(line.Points().front(), Position(0, 0));
  EXPECT_EQ(line.Points().back(), Position(1, 2));
}

TEST(PolyLineTest, FlattenPassesThroughItsPoints) {
  PolyLine line(1);
  line.Points() = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  line.Flatten(FlattenInfo{true, 1.0f, 4});
  // The number of points is the number of knots times the points per segment, 4 * 4 = 16. Knot 1
  // falls at index 15 * 1 / 3 = 5.
  ASSERT_EQ(line.Points().size(), 16u);
  EXPECT_NEAR(line.Points()[5].x, 1, 1e-4);  // the second knot starts the second interval
  EXPECT_NEAR(line.Points()[5].y, 1, 1e-4);
}

TEST(PolyLineTest, OneLongIntervalAmongManyShortOnesStaysFinite) {
  // A tight cluster and one jump: that interval is thousands of times the mean one.
  std::vector<Position> knots;
  // The small zigzag in y keeps neighbouring knots apart while they stay tightly packed.
  for (int i = 0; i < 8999; ++i) knots.emplace_back(1e-4f * static_cast<float>(i), 0.5f + 1e-4f * static_cast<float>(i % 2));
  knots.emplace_back(10.0f, 3.0f);
  PolyLine line(1);
  line.Points() = knots;
  line.Flatten(FlattenInfo{true, 0.1f, 3});
  const std::vector<Position>& smooth = line.Points();
  ASSERT_EQ(smooth.size(), 27000u);
  for (const Position& p : smooth) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  // Interval k starts at output point floor(M k / (m - 1)), on its knot.
  const std::size_t m = knots.size(), total = smooth.size() - 1;
  // The chosen knots are the first two, one in the middle, and the two ends of the long interval.
  // The product comes before the whole-number division: knot 1 gives 26999 / 8999 = 3.
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{4500}, m - 2, m - 1}) {
    const Position& p = smooth[total * k / (m - 1)];
    EXPECT_NEAR(p.x, knots[k].x, 1e-4) << k;
    EXPECT_NEAR(p.y, knots[k].y, 1e-4) << k;
  }
}

TEST(PolyLineTest, FlattenRefusesWhatCannotBeSmoothed) {
  PolyLine same(1);
  // Points that all coincide give a curve of no length, so smoothing leaves them alone.
  same.Points() = {{1, 1}, {1, 1}, {1, 1}};
  same.Flatten(FlattenInfo{});
  EXPECT_EQ(same.Points().size(), 3u);
  PolyLine line(1);
  line.Points() = {{0, 0}, {1, 1}, {2, 0}};
  line.Flatten(FlattenInfo{true, 0.1f, 1});
  EXPECT_EQ(line.Points().size(), 3u);
  line.Flatten(FlattenInfo{true, 0.0f, 2});  // no tension still gives finite points
  for (const Position& p : line.Points()) EXPECT_TRUE(std::isfinite(p.y));
}

TEST(PolyLineTest, ArchiveAppendsPointsAndChecksCounts) {
  const ClassRegistry none;
  PolyLine line(0.5f);
  line.Points() = {{1, 2}, {3, 4}};
  Archive out;
  line.Serialize(out);
  // The width and the point count take four bytes each, and each of the two points takes eight.
  EXPECT_EQ(out.Bytes().size(), 4u + 4u + 16u);
  PolyLine back(0);
  // Reading adds to the points already there, 1 + 2 = 3, so a line must be empty beforehand if it
  // is to match the file.
  back.Points() = {{9, 9}};
  Archive in(out.Bytes(), &none);
  back.Serialize(in);
  EXPECT_EQ(back.Width(), 0.5f);
  EXPECT_EQ(back.Points().size(), 3u);

  std::vector<std::uint8_t> bad = out.Bytes();
  // Byte 4 is the low byte of the count, after the width. It turns 2 points into 255, though just
  // 16 bytes follow.
  bad[4] = 0xFF;  // a point count beyond the file
  Archive badIn(bad, &none);
  PolyLine refused(0);
  EXPECT_THROW(refused.Serialize(badIn), ArchiveError);
}

TEST(FlattenInfoTest, FilesCannotSetFewerThanTwoPointsPerSegment) {
  const ClassRegistry none;
  // The limit is applied on reading: writing a value of 1 goes through, and loading it throws.
  FlattenInfo info{true, 0.1f, 1};
  Archive out;
  info.Serialize(out);
  Archive in(out.Bytes(), &none);
  FlattenInfo back;
  EXPECT_THROW(back.Serialize(in), ArchiveError);
}

}  // namespace
}  // namespace graph
