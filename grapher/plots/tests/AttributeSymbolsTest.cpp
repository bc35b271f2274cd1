// The symbol sizes and zero symbols of attribute plots.
#include <gtest/gtest.h>

#include "graph/settings/GlobalSettings.h"
#include "plots/PlotCompModel.h"

namespace graph::plots {

namespace {

TEST(AttributeSymbolsTest, SizesFollowTheAreaOrTheDiameter) {
  struct Row {
    std::vector<float> values;
    bool diameter;
    std::vector<float> sizes;
  };
  const Row rows[] = {
      {{1, 4, 9}, false, {0.005f, 0.0175f, 0.03f}},
      {{1, 4, 9}, true, {0.005f, 0.014375f, 0.03f}},
      {{2, 2, 2}, false, {0.0175f, 0.0175f, 0.0175f}},
      // A zero gets the smallest size: the area follows the value from 0 up.
      {{0, 1, 4}, false, {0.005f, 0.0175f, 0.03f}},
      // A negative value makes the scale linear.
      {{-1, 0, 3}, false, {0.005f, 0.01125f, 0.03f}},
  };
  for (const Row& row : rows) {
    const std::vector<float> sizes = ComputeSymbolSizes(row.values, 0.005f, 0.03f, row.diameter);
    ASSERT_EQ(sizes.size(), row.sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_NEAR(sizes[i], row.sizes[i], 1e-6f) << i;
  }
}

TEST(AttributeSymbolsTest, ZeroSymbolsOnlyWithoutNegativeValues) {
  EXPECT_EQ(ZeroSymbolItems({0, 2, 3}, DiagramSettings::kZeroCross), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(ZeroSymbolItems({0, 2, -1}, DiagramSettings::kZeroCross), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(ZeroSymbolItems({0, 2, 3}, DiagramSettings::kZeroNormal), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(ZeroSymbolItems({0.0000005f, 2}, DiagramSettings::kZeroHidden), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace graph::plots
