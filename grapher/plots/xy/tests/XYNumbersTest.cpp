/*
 * Checks the arithmetic behind XY and XYZ diagrams on plain numbers, with no project or drawing:
 * axis extents, banking ratio, curve and surface grids, contour levels and symbol sizes. The tests
 * call the functions directly and share no state. Most expected values can be worked out by hand
 * from the inputs beside them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plots/xy/contents/XYExtent.h"
#include "plots/xy/curves/CurveGrid.h"
#include "plots/xy/surfaces/AttributeSymbolSizes.h"
#include "plots/xy/surfaces/ContourLevels.h"
#include "plots/xy/surfaces/SurfaceGridSetup.h"

namespace graph::plots {

namespace {

TEST(XYExtentTest, FlatExtentsAreWidenedBeforeTicksAreFound) {
  struct Case {
    XYExtent given;
    std::optional<XYExtent> widened;
    bool sameUnits = false;
  };
  // A flat x at 7 is widened by half its value to 3.5..10.5, and at 0 to -1..1. A flat y takes the
  // x range, here 2..5, and two flat axes give nothing.
  const Case cases[] = {
      {{1, 1, 2, 3}, XYExtent{0.5f, 1.5f, 2, 3}},
      {{7, 7, 2, 3}, XYExtent{3.5f, 10.5f, 2, 3}},
      {{0, 0, 2, 3}, XYExtent{-1, 1, 2, 3}},
      {{2, 5, 4, 4}, XYExtent{2, 5, 2, 5}},
      {{3, 3, 4, 4}, std::nullopt},
      // Flatness and widening follow the values' own scale.
      {{7e-12f, 7e-12f, 2e-12f, 3e-12f}, XYExtent{3.5e-12f, 10.5e-12f, 2e-12f, 3e-12f}},
      {{2e-12f, 5e-12f, 4e-12f, 4.0000001e-12f}, XYExtent{2e-12f, 5e-12f, 2e-12f, 5e-12f}},
      {{2e12f, 5e12f, 4e12f, 4.0000001e12f}, XYExtent{2e12f, 5e12f, 2e12f, 5e12f}},
      {{3e-9f, 3e-9f, 4e-9f, 4e-9f}, std::nullopt},
      // Iso-scaled, rounding noise beside the other axis's span is none (it takes that width
      // about its middle); in units of their own, or in small units on both axes, it stays.
      {{-1, 1, -0.97e-16f, 1.1e-16f}, XYExtent{-1, 1, -1, 1}, true},
      {{-1e-16f, 3e-16f, 2, 6}, XYExtent{-2, 2, 2, 6}, true},
      {{-1, 1, -0.97e-16f, 1.1e-16f}, XYExtent{-1, 1, -0.97e-16f, 1.1e-16f}},
      {{-1e-12f, 1e-12f, -0.5e-12f, 0.2e-12f}, XYExtent{-1e-12f, 1e-12f, -0.5e-12f, 0.2e-12f}, true},
      {{2, 5, 4, 4}, XYExtent{2, 5, 2, 5}, true},
  };
  for (const Case& c : cases) {
    const auto got = WidenFlatExtent(c.given, c.sameUnits);
    // Both must agree on having a value before either is read below.
    ASSERT_EQ(got.has_value(), c.widened.has_value());
    if (!got) continue;
    EXPECT_FLOAT_EQ(got->xmin, c.widened->xmin);
    EXPECT_FLOAT_EQ(got->xmax, c.widened->xmax);
    EXPECT_FLOAT_EQ(got->ymin, c.widened->ymin);
    EXPECT_FLOAT_EQ(got->ymax, c.widened->ymax);
  }
}

TEST(XYExtentTest, TheBankingRatioIsRoundedToTwoDecimalsAndKeptWithinItsLimits) {
  struct Case {
    double factor, heightOverWidth;
    float offered;
  };
  // The product is rounded and then held within 0.1 and 10: 0.5 * 1.2345 = 0.617 gives 0.62, 0.004
  // rises to 0.1 and 57.3 drops to 10.
  const Case cases[] = {{1, 0.004, 0.1f}, {1, 57.3, 10}, {0.5, 1.2345, 0.62f}, {2, 0.5, 1}, {1, 0.125, 0.13f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SuggestedBankingRatio(c.factor, c.heightOverWidth), c.offered);
}

TEST(CurveGridTest, ResolutionValuesSpanTheNiceRange) {
  std::vector<float> grid;
  ASSERT_TRUE(CurveGrid(0.3f, 9.6f, 40, grid));
  ASSERT_EQ(grid.size(), 40u);
  EXPECT_EQ(grid.front(), 0);
  // The range 0.3..9.6 grows to 0..10, and 40 values leave 39 steps between them.
  EXPECT_FLOAT_EQ(grid[1], 10.0f / 39);
  EXPECT_NEAR(grid.back(), 10, 1e-4);
  // A single value leaves no step and equal ends leave no range, so both are refused.
  EXPECT_FALSE(CurveGrid(0, 10, 1, grid));
  EXPECT_FALSE(CurveGrid(2, 2, 40, grid));
}

TEST(CurveGridTest, LimitedBandsStayAboveZeroForNonNegativeData) {
  struct Case {
    float ymin, ymax, low, high;
  };
  // The band is twice as wide as the data, half a span added at each end: -1..3 gives -3..5. If
  // that would take non-negative data below 0, the low end stays and the whole span goes on top:
  // 1..5 gives 1..9.
  const Case cases[] = {{1, 5, 1, 9}, {-1, 3, -3, 5}, {4, 6, 3, 7}, {0, 1, 0, 2}};
  for (const Case& c : cases) {
    const FittedBand band = LimitedBand(c.ymin, c.ymax);
    EXPECT_FLOAT_EQ(band.low, c.low) << c.ymin << ".." << c.ymax;
    EXPECT_FLOAT_EQ(band.high, c.high) << c.ymin << ".." << c.ymax;
  }
}

TEST(SurfaceGridTest, FortyNodesASideStayATenthOfAPercentInsideTheAxisRange) {
  // The data's nice range 0..10 is drawn in by 0.1 % of its width, 0.01, at each end. A given axis
  // range, -5..5 below, is used instead of the data's.
  const AxisSpan first = SurfaceSpan(0.2f, 9.7f, std::nullopt);
  const AxisSpan second = SurfaceSpan(-3, 3, AxisSpan{-5, 5});
  EXPECT_FLOAT_EQ(first.low, 0.01f);
  EXPECT_FLOAT_EQ(first.high, 9.99f);
  EXPECT_FLOAT_EQ(second.low, -4.99f);
  EXPECT_FLOAT_EQ(second.high, 4.99f);
  SurfaceGrid grid;
  std::vector<float> x1, x2;
  ASSERT_TRUE(SurfaceNodes(first, second, 40, grid, x1, x2));
  ASSERT_EQ(x1.size(), 1600u);
  EXPECT_EQ(x1[0], first.low);
  EXPECT_EQ(x1[39], first.low);   // the second predictor varies fastest
  EXPECT_EQ(x2[39], x2[79]);
  EXPECT_NEAR(x1.back(), first.high, 1e-4);
  EXPECT_NEAR(x2.back(), second.high, 1e-4);
  EXPECT_FALSE(SurfaceNodes(first, second, 1, grid, x1, x2));
}

TEST(SurfaceGridTest, EqualPredictorsAreSeparatedAtTheSmallestValue) {
  std::vector<float> a{2, 1, 3}, b{2, 1, 3};
  SeparatePredictors(a, b);
  // Where both predictors share the smallest value, the first is lowered by 1 %, 1 to 0.99. Zero
  // has no percentage to lose, so it drops by 0.001.
  EXPECT_EQ(a, (std::vector<float>{2, 0.99f, 3}));
  std::vector<float> zero{0, 1}, same{0, 1};
  SeparatePredictors(zero, same);
  EXPECT_FLOAT_EQ(zero[0], -0.001f);
  std::vector<float> apart{0, 1}, other{0, 2};
  SeparatePredictors(apart, other);
  EXPECT_EQ(apart, (std::vector<float>{0, 1}));
}

TEST(ContourLevelsTest, LevelsComeFromTheInnerQuantilesWithinTheAdmissibleRange) {
  std::vector<float> z;
  for (int i = 0; i <= 100; ++i) z.push_back(static_cast<float>(i));  // quantiles 10 and 90
  auto proposal = ProposeContourLevels(z, std::nullopt);
  // The margin carries the range past 10 and 90, so the levels run on to 0 and 100.
  ASSERT_TRUE(proposal);
  // The nice range of 10..90 with its 1 % margin.
  EXPECT_EQ(proposal->levels, (std::vector<double>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_FLOAT_EQ(proposal->low, 0);
  EXPECT_FLOAT_EQ(proposal->high, 100);

  // A binomial surface is kept within 0 and 1 before nice levels are formed.
  std::vector<float> p;
  for (int i = 0; i <= 100; ++i) p.push_back(-0.5f + 2.0f * static_cast<float>(i) / 100);
  proposal = ProposeContourLevels(p, std::nullopt);
  EXPECT_LE(proposal->levels.front(), -0.3f);
  // The inner quantiles, -0.3 and 1.3, are cut to 0..1 first. The margin then adds one step of 0.1
  // beyond each limit.
  proposal = ProposeContourLevels(p, AxisSpan{0, 1});
  ASSERT_TRUE(proposal);
  EXPECT_NEAR(proposal->levels.front(), -0.1f, 1e-6);
  EXPECT_NEAR(proposal->levels.back(), 1.1f, 1e-6);

  EXPECT_FALSE(ProposeContourLevels(std::vector<float>(50, 0.3f), std::nullopt));
  // One value that is not a number must not cost the surface its levels.
  std::vector<float> withNan = z;
  withNan[5] = NAN;
  EXPECT_TRUE(ProposeContourLevels(withNan, std::nullopt));
}

TEST(AttributeSymbolSizesTest, AreasOrDiametersFollowTheValues) {
  const float s0 = 0.005f, s1 = 0.03f;
  // The area follows the value from 0 up: a zero gets the smallest size, in any units.
  for (const double u : {1e-12, 1.0, 1e12}) {
    const auto area = AttributeSymbolSizes({0, static_cast<float>(1 * u), static_cast<float>(4 * u)}, s0, s1, false);
    EXPECT_NEAR(area[0], s0, 1e-7) << u;
    // The diameter grows with the square root of the value: 1 out of 4 lies halfway, at 0.0175.
    // Equal values take that middle size too.
    EXPECT_NEAR(area[1], s0 + (s1 - s0) / 2, 1e-7) << u;
    EXPECT_NEAR(area[2], s1, 1e-7) << u;
    EXPECT_EQ(AttributeSymbolSizes({static_cast<float>(3 * u), static_cast<float>(3 * u)}, s0, s1, false),
              (std::vector<float>{0.0175f, 0.0175f}))
        << u;
  }
  const auto diameter = AttributeSymbolSizes({0, 1, 4}, s0, s1, true);
  EXPECT_FLOAT_EQ(diameter[1], s0 + (s1 - s0) / 4);
  const auto negative = AttributeSymbolSizes({-2, 2}, s0, s1, false);  // negative values: by diameter
  EXPECT_FLOAT_EQ(negative[0], s0);
  EXPECT_FLOAT_EQ(negative[1], s1);
  EXPECT_EQ(AttributeSymbolSizes({3, 3}, s0, s1, false), (std::vector<float>{0.0175f, 0.0175f}));
}

}  // namespace
}  // namespace graph::plots
