#pragma once
// The order in which forward selection offers its candidates, and the decimals that show it.
#include <span>
#include <vector>

namespace engine {

// Candidate positions, best first: by decreasing extra fit. Fits within rounding of the best
// of their run (closer than a ten-billionth of `scale`, the total variance they are parts of)
// are equal, and keep the lower position first, so that the same candidates rank alike
// whatever order the sums were taken in.
std::vector<int> rankCandidates(std::span<const double> extraFits, double scale);

// The decimals, from `fewest` to `most`, at which fits listed in ranking order read apart:
// the fewest at which each two neighbours differ that differ at `most` decimals, and no fit
// reads as zero that does not at `most` (a lone candidate or a tie has no neighbour to part).
int decimalsTellingApart(std::span<const double> rankedFits, int fewest, int most);

}  // namespace engine
