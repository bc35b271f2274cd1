#include "wizard/DesignCounts.h"

#include <algorithm>

namespace gradwin::wizard {
namespace {

// Entries of a design that was never written take their defaults; none divides by zero.
int splitPlotsOf(const ProjectSettings& s, std::size_t block) {
  const int k = block < s.blockRestrictions.size() ? s.blockRestrictions[block].splitsPerWhole : BlockRestriction{}.splitsPerWhole;
  return k > 0 ? k : 1;
}

// The smallest positive value of `perBlock` over the blocks, starting from the first block's.
template <typename PerBlock>
int smallestOverBlocks(const ProjectSettings& s, PerBlock perBlock) {
  int n = perBlock(0);
  for (std::size_t j = 1; j < s.blockSizes.size() && static_cast<int>(j) < s.nBlocks; ++j)
    if (s.blockSizes[j] > 0) n = std::min(n, perBlock(j));
  return n;
}

}  // namespace

int smallestBlock(const ProjectSettings& s) {
  if (s.nBlocks < 2 || s.blockSizes.empty()) return activeSamples(s);
  return smallestOverBlocks(s, [&s](std::size_t j) { return s.blockSizes[j]; });
}

int smallestWholePlots(const ProjectSettings& s) {
  if (s.nBlocks < 2 || s.blockSizes.empty()) return activeSamples(s) / splitPlotsOf(s, 0);
  return smallestOverBlocks(s, [&s](std::size_t j) { return s.blockSizes[j] / splitPlotsOf(s, j); });
}

int smallestSplitPlots(const ProjectSettings& s) {
  int n = splitPlotsOf(s, 0);
  if (s.nBlocks > 1)
    for (std::size_t j = 1; j < s.blockRestrictions.size(); ++j) n = std::min(n, splitPlotsOf(s, j));
  return n;
}

}  // namespace gradwin::wizard
