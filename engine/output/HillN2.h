#pragma once
// Hill's N2, the effective number of species in a sample and of samples for a species,
// which the species and sample tables carry as an extra column.
#include <vector>

#include "Kernels.h"

namespace engine {

struct HillN2 {
  std::vector<double> species;
  std::vector<double> samples;
};

// Linear methods give every N2 as 1. Deleted species (total 1e-11) are passed over.
HillN2 hillN2(const SparseRuns& data, int samples, std::span<const double> sampleTotals,
              std::span<const double> speciesTotals, bool linear);

}  // namespace engine
