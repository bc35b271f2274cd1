/*
 * Numbers the samples' blocks by comparing each tuple with the first tuple of every block found so
 * far, in order of appearance.
 */
#include "CovariableBlocks.h"

#include <algorithm>
#include <cmath>

namespace datafile {

bool sameCovariableValue(double a, double b) {
  // The tolerance scales with the values: near 1000 it is 1e-8. Equality is included so that 0
  // agrees with 0.
  return std::fabs(a - b) <= kSameValueShare * std::max(std::fabs(a), std::fabs(b));
}

CovariableBlocks findCovariableBlocks(std::size_t nSamples, std::size_t width, std::span<const double> tuples,
                                      int maxBlocks) {
  CovariableBlocks result;
  std::vector<std::size_t> firstTupleOfBlock;
  result.blockOfTuple.reserve(nSamples);
  for (std::size_t t = 0; t < nSamples; ++t) {
    const auto tuple = tuples.subspan(t * width, width);
    const auto sameAs = [&](std::size_t first) {
      // Compared with the block's first tuple only, so a chain of small differences cannot stretch
      // a block.
      return std::equal(tuple.begin(), tuple.end(), tuples.begin() + static_cast<std::ptrdiff_t>(first * width),
                        sameCovariableValue);
    };
    const auto match = std::find_if(firstTupleOfBlock.begin(), firstTupleOfBlock.end(), sameAs);
    if (match != firstTupleOfBlock.end()) {
      result.blockOfTuple.push_back(static_cast<int>(match - firstTupleOfBlock.begin()) + 1);
      continue;
    }
    // One block too many: ok stays false, nBlocks 0, and blockOfTuple covers only the tuples
    // before this one.
    if (static_cast<int>(firstTupleOfBlock.size()) >= maxBlocks) return result;
    firstTupleOfBlock.push_back(t);
    result.blockOfTuple.push_back(static_cast<int>(firstTupleOfBlock.size()));
  }
  result.nBlocks = static_cast<int>(firstTupleOfBlock.size());
  result.ok = true;
  return result;
}

}  // namespace datafile
