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

}  // namespace engine
