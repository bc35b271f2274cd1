#include "results/AxisProducts.h"

namespace engine {

AxisProducts axisProducts(const ScalingModel& model, double grandTotal) {
  // The factors of the eigenvalue scalings need no scores: empty score sets are scaled.
  const std::array<AxisFactors, 4> f = scaleFac(ScoreSets{}, 0, model, SparseRuns{}, grandTotal);
  AxisProducts p;
  for (std::size_t k = 0; k < 4; ++k) {
    const double lambda = model.eigenvalues[k];
    const double product = f[k].sample * f[k].species;
    p.scoreProduct[k] = product > 0.0 ? lambda / product : 0.0;
    if (model.ity < 0) p.scoreProduct[k] /= grandTotal;
    p.speciesFit[k] = f[k].species > 0.0 ? (lambda / f[k].species) * (lambda / f[k].species) : 0.0;
  }
  return p;
}

}  // namespace engine
