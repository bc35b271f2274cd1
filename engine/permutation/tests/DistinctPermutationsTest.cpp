// The number of distinct permutations a design allows, against the permutations it draws.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "permutation/DistinctPermutations.h"
#include "permutation/PermutationDraw.h"

namespace engine {
namespace {

// Blocks of the given sizes, the samples in order, each block with the same rules.
PermutationDesign blocksOf(std::vector<int> sizes, int splitN, int wholeKind, int wholeShift, int splitKind,
                           int splitShift) {
  PermutationDesign d;
  d.nblock = static_cast<int>(sizes.size());
  // Block b covers samples blockEnd[b] up to but not including blockEnd[b + 1], hence the leading
  // 0: sizes {3, 4} give {0, 3, 7}.
  d.blockEnd = {0};
  for (int size : sizes) {
    d.blockEnd.push_back(d.blockEnd.back() + size);
    // Without a split-plot size the block becomes a single whole plot, so the split-plot rule acts
    // on all its samples.
    d.splitN.push_back(splitN > 0 ? splitN : size);
    d.wholeKind.push_back(wholeKind);
    d.wholeShift.push_back(wholeShift);
    d.splitKind.push_back(splitKind);
    d.splitShift.push_back(splitShift);
  }
  // Sized only after the loop, when the last blockEnd holds the total number of samples.
  d.baseOrder.resize(static_cast<std::size_t>(d.blockEnd.back()));
  std::iota(d.baseOrder.begin(), d.baseOrder.end(), 0);
  return d;
}

// A line or grid of n plots, its rows negative without mirror images.
PermutationDesign shifts(int n, int rows) { return blocksOf({n}, 0, kHeldInPlace, 0, kShifted, rows); }

TEST(DistinctPermutations, CountsWhatTheDesignDraws) {
  struct Case {
    const char* name;
    PermutationDesign design;
    int independentMirroring;
    long long count;
  };
  // Counts multiply over levels and blocks. The whole plots in a line have 4 shifts, and each of
  // the 4 holds 3 split plots with 3 shifts times 2 mirror images, so 4 * 6^4 = 5184. In the last
  // case a block has 3! orders of whole plots times 2! shared by its split plots, 12, and two
  // blocks give 144.
  const Case cases[] = {
      {"time series of 40", shifts(40, 1), 0, 80},
      {"time series of 40 without mirror images", shifts(40, -1), 0, 40},
      {"4 x 5 grid", shifts(20, 4), 0, 40},
      {"4 x 5 grid, mirror images each way", shifts(20, 4), 1, 80},
      {"4 x 5 grid without mirror images", shifts(20, -4), 1, 20},
      {"2 x 2 grid, whose mirror images are shifts", shifts(4, 2), 1, 4},
      {"2 x 3 grid", shifts(6, 2), 0, 12},
      {"line of 2", shifts(2, 1), 1, 2},
      {"5 at random", blocksOf({5}, 0, kHeldInPlace, 0, kRandomOrder, 0), 0, 120},
      {"blocks of 3 and 4 at random", blocksOf({3, 4}, 0, kHeldInPlace, 0, kRandomOrder, 0), 0, 144},
      {"blocks of one sample", blocksOf({1, 1, 1, 1}, 0, kHeldInPlace, 0, kRandomOrder, 0), 0, 1},
      {"split plots, neither level permuted", blocksOf({12}, 4, kHeldInPlace, 0, kHeldInPlace, 0), 0, 1},
      {"split plots, whole plots at random", blocksOf({12}, 4, kRandomOrder, 0, kHeldInPlace, 0), 0, 6},
      {"split plots at random, the same in every whole plot", blocksOf({12}, 4, kHeldInPlace, 0, -kRandomOrder, 0), 0, 24},
      {"split plots at random in each whole plot", blocksOf({6}, 2, kHeldInPlace, 0, kRandomOrder, 0), 0, 8},
      {"whole plots in a line, split plots shifted each", blocksOf({12}, 3, kShifted, -1, kShifted, 1), 0, 4 * 6 * 6 * 6 * 6},
      {"two blocks of split plots", blocksOf({6, 6}, 2, kRandomOrder, 0, -kRandomOrder, 0), 0, 12 * 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(distinctPermutations(c.design, c.independentMirroring, 1'000'000), c.count);
    // With 200 permutations or fewer, 20000 draws average at least 100 for each, so missing one is
    // very unlikely. At 5184 they would average under 4 and leave some unseen.
    if (c.count > 200) continue;
    RandomNumbers numbers;
    int mirroring = c.independentMirroring;
    DrawWork work;
    std::vector<int> pi(c.design.baseOrder.size());
    std::set<std::vector<int>> drawn;
    for (int k = 0; k < 20000; ++k) {
      drawPermutation(c.design, {numbers, mirroring}, pi, work);
      drawn.insert(pi);
    }
    // Too few means the count includes permutations that are not drawn, too many that it leaves
    // some out.
    EXPECT_EQ(static_cast<long long>(drawn.size()), c.count);
  }
}

TEST(DistinctPermutations, StopsCountingAtTheCap) {
  // 20! still fits in a signed 64-bit integer, but 200! does not, so the cap must take hold before
  // the product overflows.
  EXPECT_EQ(distinctPermutations(blocksOf({20}, 0, kHeldInPlace, 0, kRandomOrder, 0), 0, 999), 999);
  EXPECT_EQ(distinctPermutations(blocksOf({200}, 0, kHeldInPlace, 0, kRandomOrder, 0), 0, 999), 999);
  // One block allows only 80, so the cap is passed in the product over blocks: 80 * 80 = 6400.
  EXPECT_EQ(distinctPermutations(blocksOf(std::vector<int>(100, 40), 0, kHeldInPlace, 0, kShifted, 1), 0, 5000), 5000);
  // A count equal to the cap comes back unchanged.
  EXPECT_EQ(distinctPermutations(shifts(40, -1), 0, 40), 40);
}

}  // namespace
}  // namespace engine
