#include "wizard/DesignCounts.h"

#include <algorithm>

namespace gradwin::wizard {
namespace {

// Entries of a design that was never written take their defaults; none divides by zero.
int splitPlotsOf(const ProjectSettings& s, std::size_t block) {
  const int k = block < s.blockRestrictions.size() ? s.blockRestrictions[block].splitsPerWhole : BlockRestriction{}.splitsPerWhole;
  return k > 0 ? k : 1;
}

// perBlock(j, samples) over the blocks that hold samples, in block order.
template <typename PerBlock>
std::vector<int> overBlocks(const ProjectSettings& s, PerBlock perBlock) {
  if (s.nBlocks < 2 || s.blockSizes.empty()) return {perBlock(0, activeSamples(s))};
  std::vector<int> values;
  for (std::size_t j = 0; j < s.blockSizes.size() && static_cast<int>(j) < s.nBlocks; ++j)
    if (s.blockSizes[j] > 0) values.push_back(perBlock(j, s.blockSizes[j]));
  return values;
}

// Candidates from 1 up to `highest` that divide every count.
std::vector<int> dividingEvery(const std::vector<int>& counts, int highest) {
  std::vector<int> found;
  for (int d = 1; d <= highest; ++d)
    if (std::all_of(counts.begin(), counts.end(), [d](int n) { return n % d == 0; })) found.push_back(d);
  return found;
}

int smallest(const std::vector<int>& counts) { return counts.empty() ? 0 : *std::min_element(counts.begin(), counts.end()); }

}  // namespace

std::vector<int> blockSamples(const ProjectSettings& s) {
  return overBlocks(s, [](std::size_t, int samples) { return samples; });
}

std::vector<int> wholePlotsPerBlock(const ProjectSettings& s) {
  return overBlocks(s, [&s](std::size_t j, int samples) { return samples / splitPlotsOf(s, j); });
}

std::vector<int> splitPlotsPerBlock(const ProjectSettings& s) {
  return overBlocks(s, [&s](std::size_t j, int) { return splitPlotsOf(s, j); });
}

// One column of n rows is no grid: at most half the smallest block's plots in rows.
std::vector<int> gridRowsForEveryBlock(const std::vector<int>& plots) { return dividingEvery(plots, smallest(plots) / 2); }

std::vector<int> splitPlotsForEveryBlock(const std::vector<int>& samples) { return dividingEvery(samples, smallest(samples)); }

}  // namespace gradwin::wizard
