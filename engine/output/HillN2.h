#pragma once
// Hill's N2, the effective number of species in a sample and of samples for a species,
// which the species and sample tables carry as an extra column.
#include <span>
#include <vector>

#include "numeric/Kernels.h"

namespace engine {

struct HillN2 {
  std::vector<double> species;
  std::vector<double> samples;
};

// The inverse Simpson index of each sample's and each species' shares: samples over all
// `samples` (active ones first), species over the active ones. Linear methods give every N2
// as 1. A sample with a zero total, and a species not fitted (deleted or absent), get 0.
HillN2 hillN2(const SparseRuns& data, int samples, int activeSamples, std::span<const double> sampleTotals,
              std::span<const double> speciesTotals, std::span<const char> fittedSpecies, bool linear);

}  // namespace engine
