#include "ordination/CumulativePercentages.h"

#include <cmath>

namespace engine {

CumulativePercentages cumulativePercentages(const std::array<double, 4>& eigenvalues, double sumEigenvalues,
                                            const std::array<double, 4>& fractions, int axisCount) {
  CumulativePercentages c;
  c.species[0] = 100.0 * eigenvalues[0] / sumEigenvalues;
  c.relation[0] = 100.0 * fractions[0];
  for (std::size_t k = 1; k < 4 && static_cast<int>(k) < axisCount; ++k) {
    c.species[k] = c.species[k - 1] + 100.0 * eigenvalues[k] / sumEigenvalues;
    // An axis that adds nothing to the relation (a share, without units) leaves the
    // cumulative percentage where it was.
    c.relation[k] = c.relation[k - 1] + (std::fabs(fractions[k]) < 1e-6 ? 0.0 : 100.0 * fractions[k]);
  }
  return c;
}

}  // namespace engine
