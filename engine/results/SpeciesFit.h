#pragma once
// The cumulative fit of each species by the ordination axes (the CFit table).
#include <array>
#include <span>
#include <vector>

#include "results/DiagnosticData.h"

namespace engine {

struct SpeciesColumns {
  std::array<std::vector<double>, 4> axes;  // per axis, one value a species (or sample)
  std::array<std::vector<double>, 2> extras;
};

// Per species and k = 1..4: the fraction of its variance that axes 1..k fit (0 beyond the
// axes computed); extra values: its variance (capped at 99,900, times the value scale, and
// for linear methods times G) and the percentage of it in `fitted` (empty: none fitted).
// Deleted species keep zeros.
SpeciesColumns specFit(const DiagnosticData& d, std::span<const double> fitted);

// A part of a species' variance (in the units of its share) that is the rounding of zero, as 0:
// its fraction of the share is the square of a correlation, whose terms are at most 1 in
// magnitude. A species without variance has no part.
double partWithoutRounding(double part, double share);

// Per species, four flags (m rows): whether axis k fits the species by no more than the rounding
// of zero. Such a species has no covariance with the axis, and its scaled score is the rounding
// of products that cancel; deleted species and axes not computed are not flagged.
std::vector<char> scoresWithoutFit(const DiagnosticData& d);

}  // namespace engine
