#include "CovariableBlocks.h"

#include <gtest/gtest.h>

#include <vector>

namespace datafile {
namespace {

TEST(CovariableBlocks, CrossedDummyFactorsGiveOneBlockPerCombination) {
  // Factor A (a1, a2) and factor B (b1, b2) as four dummies: a weighted sum 1*a1 + 2*a2 +
  // 3*b1 + 4*b2 gives a1b2 and a2b1 the same code 5.
  const std::vector<double> tuples = {
      0, 1, 1, 0,  // a2 b1
      1, 0, 1, 0,  // a1 b1
      1, 0, 0, 1,  // a1 b2
      0, 1, 1, 0,  // a2 b1
      0, 1, 0, 1,  // a2 b2
      1, 0, 0, 1,  // a1 b2
  };
  CovariableBlocks b = findCovariableBlocks(6, 4, tuples);
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.nBlocks, 4);
  EXPECT_EQ(b.blockOfTuple, (std::vector<int>{1, 2, 3, 1, 4, 3}));
}

TEST(CovariableBlocks, ValuesAgreeOnlyWithinTheTolerance) {
  EXPECT_TRUE(sameCovariableValue(2.5, 2.5));
  EXPECT_TRUE(sameCovariableValue(1.0, 1.0 + 1e-13));
  EXPECT_FALSE(sameCovariableValue(1.0, 1.0 + 1e-9));
  EXPECT_FALSE(sameCovariableValue(0.0, 1e-7));
  CovariableBlocks b = findCovariableBlocks(3, 1, std::vector<double>{0.1, 0.1 + 1e-13, 0.1 + 1e-6});
  EXPECT_EQ(b.blockOfTuple, (std::vector<int>{1, 1, 2}));
}

// The blocks of a table are those of the same table in any units.
TEST(CovariableBlocks, BlocksDoNotDependOnTheUnits) {
  const std::vector<double> levels = {0, 1, 2, 1, 0, 2, 1.5, 0.1 + 1e-13, 0.1};
  const std::vector<int> expected = {1, 2, 3, 2, 1, 3, 4, 5, 5};
  for (double unit : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    std::vector<double> scaled;
    for (double v : levels) scaled.push_back(v * unit);
    EXPECT_EQ(findCovariableBlocks(scaled.size(), 1, scaled).blockOfTuple, expected) << unit;
  }
}

TEST(CovariableBlocks, NoCovariableMakesOneBlock) {
  CovariableBlocks b = findCovariableBlocks(3, 0, {});
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.nBlocks, 1);
  EXPECT_EQ(b.blockOfTuple, (std::vector<int>{1, 1, 1}));
}

TEST(CovariableBlocks, AThousandBlocksAreAllowed) {
  std::vector<double> values;
  for (int i = 0; i < 1001; ++i) values.push_back(i);
  CovariableBlocks most = findCovariableBlocks(1000, 1, std::span(values).first(1000));
  ASSERT_TRUE(most.ok);
  EXPECT_EQ(most.nBlocks, 1000);
  EXPECT_EQ(most.blockOfTuple.back(), 1000);
  EXPECT_FALSE(findCovariableBlocks(1001, 1, values).ok);
}

}  // namespace
}  // namespace datafile
