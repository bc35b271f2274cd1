#include "output/HillN2.h"

#include <algorithm>

namespace engine {

HillN2 hillN2(const SparseRuns& data, int samples, int activeSamples, std::span<const double> sampleTotals,
              std::span<const double> speciesTotals, std::span<const char> fittedSpecies, bool linear) {
  const auto n = static_cast<std::size_t>(samples);
  HillN2 h{std::vector<double>(speciesTotals.size(), 1.0), std::vector<double>(n, 1.0)};
  if (linear) return h;
  std::vector<double> speciesSums(speciesTotals.size(), 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const bool active = i < static_cast<std::size_t>(activeSamples);
    double sum = 0.0;
    for (int e = data.ibeg[i]; e < data.iend[i]; ++e) {
      const auto p = static_cast<std::size_t>(e);
      const auto j = static_cast<std::size_t>(data.ispec[p]);
      if (sampleTotals[i] > 0.0) {
        const double share = data.yval[p] / sampleTotals[i];
        sum += share * share;
      }
      // The species' totals run over the active samples, and so do their shares.
      if (active && fittedSpecies[j]) {
        const double speciesShare = data.yval[p] / speciesTotals[j];
        speciesSums[j] += speciesShare * speciesShare;
      }
    }
    h.samples[i] = sum > 0.0 ? 1.0 / sum : 0.0;
  }
  for (std::size_t j = 0; j < speciesTotals.size(); ++j)
    // Sums of squared shares of the species' total: the floor has no units of the data.
    h.species[j] = fittedSpecies[j] ? 1.0 / std::max(speciesSums[j], 0.0001) : 0.0;
  return h;
}

}  // namespace engine
