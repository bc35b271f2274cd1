/*
 * Pins the permutation draw in two ways: exact results from the generator's starting seeds, and
 * properties that must hold over many draws. A design is assembled by design(), then handed to
 * Draws, which keeps the design, generator, mirroring flag and work space together, so successive
 * next() calls continue one random sequence. A new Draws starts again from the starting seeds, so
 * the exact expectations hold only for the first calls, in order. The property tests check
 * structure instead of values: blocks, whole plots, neighbours and near uniform frequencies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "permutation/PermutationDraw.h"

namespace engine {
namespace {

TEST(RandomNumbers, WorkedValuesFromTheStartingSeeds) {
  RandomNumbers r;
  EXPECT_TRUE(r.unused());
  EXPECT_NEAR(r.next(), 0.744260, 5e-7);
  // The three seeds are whole numbers and compared exactly, while the values are known to six
  // decimals only. The same triple serves further down as proof that exactly one number was drawn.
  EXPECT_EQ(r.seeds(), (std::array<int, 3>{8630, 11005, 2912}));
  EXPECT_FALSE(r.unused());
  EXPECT_NEAR(r.next(), 0.535600, 5e-7);
  EXPECT_NEAR(r.next(), 0.718281, 5e-7);
}

// A design of one block per entry of `blocks` (its samples in base order), each with the
// same rules.
PermutationDesign design(std::vector<std::vector<int>> blocks, int splitN, int wholeKind, int wholeShift,
                         int splitKind, int splitShift) {
  // The leading 0 in blockEnd lets block b cover baseOrder from blockEnd[b] up to, but not
  // including, blockEnd[b + 1]. Blocks {0, 2, 4} and {1, 3, 5} give blockEnd {0, 3, 6}; with
  // splitN 0 each block counts as a single whole plot, so splitN becomes {3, 3}.
  PermutationDesign d;
  d.nblock = static_cast<int>(blocks.size());
  d.blockEnd = {0};
  for (const auto& b : blocks) {
    d.baseOrder.insert(d.baseOrder.end(), b.begin(), b.end());
    d.blockEnd.push_back(static_cast<int>(d.baseOrder.size()));
    d.splitN.push_back(splitN > 0 ? splitN : static_cast<int>(b.size()));
    d.wholeKind.push_back(wholeKind);
    d.wholeShift.push_back(wholeShift);
    d.splitKind.push_back(splitKind);
    d.splitShift.push_back(splitShift);
  }
  return d;
}

std::vector<int> range(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

struct Draws {
  explicit Draws(PermutationDesign d, int mirroring = 0) : design(std::move(d)), independentMirroring(mirroring) {}
  std::vector<int> next() {
    // Filled with -1, which is no sample, so a position the draw leaves unwritten shows up instead
    // of passing for sample 0.
    std::vector<int> pi(design.baseOrder.size(), -1);
    drawPermutation(design, {random, independentMirroring}, pi, work);
    return pi;
  }
  PermutationDesign design;
  RandomNumbers random;
  int independentMirroring;
  DrawWork work;
};

struct FirstDraws {
  const char* name;
  PermutationDesign design;
  std::vector<std::vector<int>> expected;  // the first permutations from the starting seeds
};

TEST(PermutationDraw, FirstPermutationsOfSmallDesignsFromTheStartingSeeds) {
  // In the block of 12 the base order makes the whole plots {0, 1, 6, 7}, {2, 3, 8, 9} and {4, 5,
  // 10, 11}; the first draw, starting 11, 5, 4, 10, puts the third one first and reorders within
  // it. In the last case the negative kind repeats one order: 2, 0, 3, 1 comes back with 4 and
  // then 8 added.
  const std::vector<FirstDraws> cases = {
      {"unrestricted, 3 samples", PermutationDesign::unrestricted(3), {{2, 0, 1}, {2, 1, 0}}},
      {"time series of 5 with mirror images", design({range(5)}, 0, kHeldInPlace, 0, kShifted, 1),
       {{2, 3, 4, 0, 1}, {3, 4, 0, 1, 2}}},
      {"time series of 5 without mirror images", design({range(5)}, 0, kHeldInPlace, 0, kShifted, -1),
       {{3, 4, 0, 1, 2}, {1, 2, 3, 4, 0}}},
      {"grid of 2 x 3", design({range(6)}, 0, kHeldInPlace, 0, kShifted, 2), {{4, 5, 3, 1, 2, 0}, {2, 0, 1, 5, 3, 4}}},
      {"two blocks", design({{0, 2, 4}, {1, 3, 5}}, 0, kHeldInPlace, 0, kRandomOrder, 0),
       {{4, 0, 2, 5, 3, 1}, {0, 4, 2, 5, 1, 3}}},
      {"whole plots of 2 shifted on a line, split plots held", design({range(6)}, 2, kShifted, 1, kHeldInPlace, 0),
       {{2, 3, 4, 5, 0, 1}, {4, 5, 0, 1, 2, 3}}},
      {"block of 12, 4 split plots per whole plot, take 2 skip 4",
       design({{0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11}}, 4, kRandomOrder, 0, kRandomOrder, 0),
       {{11, 5, 4, 10, 7, 6, 0, 1, 9, 2, 3, 8}, {11, 10, 5, 4, 3, 9, 8, 2, 1, 7, 6, 0}}},
      {"the same split-plot order in every whole plot", design({range(12)}, 4, kHeldInPlace, 0, -kRandomOrder, 0),
       {{2, 0, 3, 1, 6, 4, 7, 5, 10, 8, 11, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Draws draws(c.design);
    for (const auto& expected : c.expected) EXPECT_EQ(draws.next(), expected);
  }
}

TEST(PermutationDraw, OneElementDrawsOneNumberAndStays) {
  Draws draws(PermutationDesign::unrestricted(1));
  EXPECT_EQ(draws.next(), std::vector<int>{0});
  EXPECT_EQ(draws.random.seeds(), (std::array<int, 3>{8630, 11005, 2912}));
}

TEST(PermutationDraw, BlockHeldAtBothLevelsStaysInPlace) {
  Draws draws(design({{3, 1}, {0, 2}}, 0, kHeldInPlace, 0, kHeldInPlace, 0));
  // The result holds the sample for each position of the base order, so staying in place means
  // returning 3, 1, 0, 2 and not 0, 1, 2, 3.
  EXPECT_EQ(draws.next(), (std::vector<int>{3, 1, 0, 2}));
  EXPECT_TRUE(draws.random.unused());
}

TEST(PermutationDraw, NegativeRowsClearIndependentMirroringForTheRun) {
  Draws draws(design({range(6)}, 0, kHeldInPlace, 0, kShifted, -2), 1);
  draws.next();
  EXPECT_EQ(draws.independentMirroring, 0);
}

bool isPermutation(std::vector<int> pi) {
  // Sorting the by-value copy catches duplicates and out-of-range entries alike: {0, 0, 2} differs
  // from {0, 1, 2}. The caller's order is untouched.
  std::sort(pi.begin(), pi.end());
  return pi == range(static_cast<int>(pi.size()));
}

TEST(PermutationDraw, PropertiesHoldOverManyDraws) {
  // Two blocks of 12 (even and odd samples): 3 whole plots of 4 on a line, split plots
  // on a grid of 2 rows shifted alike in every whole plot.
  std::vector<int> first, second;
  for (int i = 0; i < 24; ++i) (i % 2 == 0 ? first : second).push_back(i);
  // Reversing the odd samples makes position and sample number disagree, so code that confuses the
  // two fails here.
  std::reverse(second.begin(), second.end());
  auto blockOf = [](int sample) { return sample % 2; };
  Draws draws(design({first, second}, 4, kShifted, 1, -kShifted, 2));
  const PermutationDesign& d = draws.design;
  for (int k = 0; k < 500; ++k) {
    const std::vector<int> pi = draws.next();
    ASSERT_TRUE(isPermutation(pi));
    for (std::size_t p = 0; p < pi.size(); ++p)
      ASSERT_EQ(blockOf(pi[p]), blockOf(d.baseOrder[p]));
    // Whole plots move whole: the four positions of a whole plot come from one whole plot.
    for (std::size_t w = 0; w < pi.size(); w += 4) {
      auto wholePlotOf = [&](int sample) {
        // Whole plots are defined by place in the base order, not by sample number: sample 23
        // stands at position 12, hence in whole plot 3.
        const auto at = std::find(d.baseOrder.begin(), d.baseOrder.end(), sample) - d.baseOrder.begin();
        return at / 4;
      };
      for (std::size_t t = 1; t < 4; ++t) ASSERT_EQ(wholePlotOf(pi[w + t]), wholePlotOf(pi[w]));
    }
  }
}

TEST(PermutationDraw, CyclicShiftsKeepNeighbours) {
  Draws draws(design({range(9)}, 0, kHeldInPlace, 0, kShifted, 1));
  for (int k = 0; k < 200; ++k) {
    const std::vector<int> pi = draws.next();
    // Adding 9 keeps the remainder from going negative: from 8 to 0 gives (0 - 8 + 9) % 9 = 1. A
    // mirror image runs backwards, and its step of -1 shows as 8.
    const int step = (pi[1] - pi[0] + 9) % 9;
    ASSERT_TRUE(step == 1 || step == 8);
    for (std::size_t p = 1; p < pi.size(); ++p) ASSERT_EQ((pi[p] - pi[p - 1] + 9) % 9, step);
  }
}

TEST(PermutationDraw, UnrestrictedOrdersOfFourAreCloseToUniform) {
  Draws draws(PermutationDesign::unrestricted(4));
  std::map<std::vector<int>, int> counts;
  const int draws24 = 24000;
  for (int k = 0; k < draws24; ++k) ++counts[draws.next()];
  // All 24 orders must occur, because an order never drawn has no entry in the map and its share
  // would be left out of the sum below. With 1000 expected per order, a count of 1050 adds 2.5.
  ASSERT_EQ(counts.size(), 24u);
  double chiSquare = 0;
  for (const auto& [order, count] : counts) chiSquare += (count - 1000.0) * (count - 1000.0) / 1000.0;
  EXPECT_LT(chiSquare, 49.7);  // the 0.999 point of chi-square with 23 degrees of freedom
}

}  // namespace
}  // namespace engine
