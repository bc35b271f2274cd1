#pragma once
// The order in which forward selection offers its candidates.
#include <span>
#include <vector>

namespace engine {

// A candidate's key: its extra fit times 1000, rounded to the nearest integer (halves away
// from zero), so that fits closer than 0.0005 may tie.
long long rankingKey(double extraFit);

// Candidate positions, best first: by decreasing key as the engine ranks its tables (equal
// keys keeping the lower position first; keys of 1000 and more compared in groups of ten).
std::vector<int> rankCandidates(std::span<const double> extraFits);

}  // namespace engine
