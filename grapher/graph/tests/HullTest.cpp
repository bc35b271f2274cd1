/*
 * Checks the convex outline put round a set of points, the test for points inside it, and the
 * envelopes built on it for classes of points. CanBuildHull tells beforehand whether a set
 * encloses an area, and the EnclosingHull constructor throws HullError for a set that does not. An
 * outline repeats its first vertex at the end, so its size is one more than the number of
 * vertices. CreateEnvelopes adds the outlines to a composite, can enter them in a legend, and
 * reports the classes it left out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graph/envelopes/EnclosingHull.h"
#include "graph/envelopes/Envelopes.h"
#include "graph/legend/Legend.h"
#include "graph/objects/GrPolyLine.h"
#include "graph/parts/DiagrComposite.h"

namespace graph {
namespace {

TEST(HullTest, ATriangleClosesOnItsFirstVertex) {
  const EnclosingHull hull({0, 1, 0}, {0, 0, 1});
  std::vector<float> x, y;
  ASSERT_TRUE(hull.GetOutline(x, y));
  EXPECT_EQ(x.size(), 4u);
  // For the three points x - y is 0, 1 and -1, so the outline starts at (1, 0).
  EXPECT_EQ(x.front(), 1);  // the vertex of largest x - y
  EXPECT_EQ(y.front(), 0);
  EXPECT_EQ(x.back(), x.front());
}

TEST(HullTest, PointsOnEdgesBecomeVertices) {
  const EnclosingHull hull({0, 2, 2, 0, 1, 1}, {0, 0, 2, 2, 0, 1});
  std::vector<float> x, y;
  hull.GetOutline(x, y);
  EXPECT_EQ(x.size(), 6u);  // four corners, the edge point, and the first again
  bool edgePoint = false;
  // The point (1, 0) lies in the middle of the bottom edge and is kept; (1, 1) is inside the
  // square and is not part of the outline.
  for (std::size_t i = 0; i < x.size(); ++i) edgePoint |= x[i] == 1 && y[i] == 0;
  EXPECT_TRUE(edgePoint);
  EXPECT_TRUE(hull.Contains(1, 1));
  EXPECT_TRUE(hull.Contains(1.9f, 0.1f));
  EXPECT_FALSE(hull.Contains(2.1f, 1));
  EXPECT_FALSE(hull.Contains(1, -0.1f));
}

TEST(HullTest, OutlineAndInsideAreTheSameInAnyUnits) {
  // The edge-point square of PointsOnEdgesBecomeVertices, each coordinate in its own units.
  const std::vector<float> x{0, 2, 2, 0, 1, 1}, y{0, 0, 2, 2, 0, 1};
  const auto scaled = [](const std::vector<float>& v, double u) {
    std::vector<float> out;
    for (float value : v) out.push_back(static_cast<float>(value * u));
    return out;
  };
  // The units of the two axes differ by up to 24 powers of ten, so a fixed tolerance in the hull's
  // arithmetic would drop the edge point or refuse the square in some pairs.
  for (const double ux : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    for (const double uy : {1e-12, 1.0, 1e12}) {
      SCOPED_TRACE(std::to_string(ux) + " x " + std::to_string(uy));
      ASSERT_TRUE(CanBuildHull(scaled(x, ux), scaled(y, uy)));
      const EnclosingHull hull(scaled(x, ux), scaled(y, uy));
      std::vector<float> ox, oy;
      ASSERT_TRUE(hull.GetOutline(ox, oy));
      EXPECT_EQ(ox.size(), 6u);
      // The tested point is scaled like the corners, so (1.9, 0.1) is the same place in the square
      // under each pair of units.
      const auto at = [&](double px, double py) {
        return hull.Contains(static_cast<float>(px * ux), static_cast<float>(py * uy));
      };
      EXPECT_TRUE(at(1, 1));
      EXPECT_TRUE(at(1.9, 0.1));
      EXPECT_FALSE(at(2.1, 1));
      EXPECT_FALSE(at(1, -0.1));
      // Four points on a level line must fail in each unit too, which a tolerance that is too lax
      // would miss.
      EXPECT_FALSE(CanBuildHull(scaled({0, 1, 2, 3}, ux), scaled({1, 1, 1, 1}, uy)));
    }
  }
}

TEST(HullTest, DegenerateSetsFail) {
  // Ten copies of (0.5, 0.5) count as one place; with (1, 1) and (2, 0) they make a triangle.
  std::vector<float> x(10, 0.5f), y(10, 0.5f);
  x.push_back(1);
  y.push_back(1);
  x.push_back(2);
  y.push_back(0);
  EXPECT_TRUE(CanBuildHull(x, y));
  // Without the last point there are eleven points but two distinct places, which enclose nothing.
  std::vector<float> twoX(x.begin(), x.end() - 1), twoY(y.begin(), y.end() - 1);
  EXPECT_FALSE(CanBuildHull(twoX, twoY));
  EXPECT_THROW(EnclosingHull(twoX, twoY), HullError);
  // Three distinct places, but all on the line y = x.
  EXPECT_FALSE(CanBuildHull({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 2},
                           {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 2}));
  EXPECT_FALSE(CanBuildHull({0, 1, 2, 3}, {1, 1, 1, 1}));
  EXPECT_FALSE(CanBuildHull({2, 2, 2}, {0, 1, 2}));
}

TEST(HullTest, ManyPointsOnACircle) {
  std::vector<float> x, y;
  for (int i = 0; i < 400; ++i) {
    const double a = i * 0.0157079632679;  // 400 steps round the circle
    const double r = i % 2 ? 1.0 : 0.5;    // every other point lies inside
    x.push_back(static_cast<float>(r * std::cos(a)));
    y.push_back(static_cast<float>(r * std::sin(a)));
  }
  const EnclosingHull hull(x, y);
  std::vector<float> ox, oy;
  hull.GetOutline(ox, oy);
  // The 200 odd steps lie on the unit circle and become vertices, and the first is repeated. The
  // even steps have radius 0.5 and fall inside.
  EXPECT_EQ(ox.size(), 201u);
  for (std::size_t i = 0; i + 1 < ox.size(); ++i) EXPECT_NEAR(std::hypot(ox[i], oy[i]), 1, 1e-5);
  EXPECT_TRUE(hull.Contains(0.9f, 0.1f));
  // (0.8, 0.8) is about 1.13 from the centre, while (0.9, 0.1) above is about 0.91 from it.
  EXPECT_FALSE(hull.Contains(0.8f, 0.8f));
}

TEST(EnvelopeTest, OneEnvelopePerClassInsideTheClip) {
  const std::vector<float> x{0.1f, 0.3f, 0.2f, 0.6f, 0.8f, 0.7f, 5, 6, 5, 0.4f, 0.5f, 0.45f, 0.55f, 0.65f};
  const std::vector<float> y{0.1f, 0.1f, 0.3f, 0.6f, 0.6f, 0.8f, 5, 5, 6, 0.9f, 0.9f, 0.2f, 0.3f, 0.4f};
  EnvelopeClasses classes;
  // Classes 0 and 1 are triangles within the unit square and class 2 is one out near (5, 5). Class
  // 3 has two points, and the three of class 4 lie on one line.
  classes.classOfPoint = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 4};
  classes.names = {"low", "high", "away", "pair", "line"};
  classes.attributes.resize(5);
  // Just class 1 gets a colour, so finding blue on the second envelope shows that attributes
  // follow the class.
  classes.attributes[1].drawColor.SetRGB(draw::Rgb(0, 0, 255));
  CDiagrComposite root("root", 1);
  Legend legend;
  legend.SelectSection("Envelopes");
  ClassesWithoutEnvelope leftOut;
  ASSERT_TRUE(CreateEnvelopes(x, y, classes, Scaling(), WorldRect(), nullptr, root, &legend, {true, true}, &leftOut));
  const CDiagrComposite* envelopes = root.GetTailComposite();
  ASSERT_EQ(envelopes->GetCount(), 2);  // the class outside the clip has none
  // Two points, or points on one line, make no envelope; nor does a class with no point in view.
  EXPECT_EQ(leftOut.tooFewPoints, (std::vector<std::string>{"pair", "line"}));
  EXPECT_EQ(leftOut.outOfView, std::vector<std::string>{"away"});
  EXPECT_EQ(envelopes->Children()[1]->GetName(), "Envelope of class \"high\"");
  Color colour;
  envelopes->Children()[1]->GetDrawColor(colour);
  EXPECT_EQ(colour.GetRGB(), draw::Rgb(0, 0, 255));
  // Classes without an envelope get no legend item either.
  EXPECT_EQ(legend.GetItemCount(), 2);
  CDiagrComposite none("root", 1);
  // No point lies between 4 and 4.5, so the call fails and adds not even an empty composite to the
  // root. It also runs without a legend or a list of classes left out.
  EXPECT_FALSE(CreateEnvelopes(x, y, classes, Scaling(), WorldRect(4, 4, 4.5f, 4.5f), nullptr, none, nullptr, {}));
  EXPECT_EQ(none.GetCount(), 0);
  // With both options off the call fails although the same points gave envelopes above.
  EXPECT_FALSE(CreateEnvelopes(x, y, classes, Scaling(), WorldRect(), nullptr, none, nullptr, {false, false}));
}

}  // namespace
}  // namespace graph
