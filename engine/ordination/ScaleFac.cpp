#include "ordination/ScaleFac.h"

#include <cmath>

namespace engine {
namespace {

void multiply(std::span<double> v, double factor) {
  for (double& x : v) x *= factor;
}

AxisFactors byEigenvalue(double lambda, int scaling, bool hill) {
  // Hill's scaling stretches an axis by 1/sqrt(1 - lambda); an axis of eigenvalue near 1
  // keeps its units rather than being divided by (almost) zero.
  const double eta = hill && lambda < 0.999 ? 1.0 / std::sqrt(1.0 - lambda) : 1.0;
  switch (std::abs(scaling)) {
    case 1:
      return {std::sqrt(lambda) * eta, std::sqrt(lambda) * eta};
    case 2:
      return {eta, lambda * eta};
    default:
      return {std::pow(lambda, 0.25) * eta, std::pow(lambda, 0.75) * eta};
  }
}

}  // namespace

std::array<AxisFactors, 4> scaleFac(const ScoreSets& s, int nAct, const ScalingModel& m, const SparseRuns& data,
                                    double grandTotal) {
  std::array<AxisFactors, 4> factors{};
  const bool ranks = m.iord == 1 || m.jord == 1;
  // Rescaled axes keep the units of the rescaling; ranked linear axes have no eigenvalue scale.
  if (m.rescalings > 0 || (m.ity < 0 && ranks)) return factors;

  const bool rootMeanSquare = m.ity == 0 || (m.ity > 0 && ranks);
  const auto active = static_cast<std::size_t>(nAct);
  for (std::size_t k = 0; k < 4; ++k) {
    if (rootMeanSquare) {
      const std::span<const double> samples =
          static_cast<int>(k) < m.neigz ? s.z[k].first(active) : s.x[k].first(active);
      const double f = rmsscale(samples, s.u[k], data, grandTotal);
      factors[k] = {f, f};
    } else {
      factors[k] = byEigenvalue(m.eigenvalues[k], m.scaling, hillScaling(m.ity, m.scaling));
    }
    multiply(s.x[k], factors[k].sample);
    multiply(s.z[k].first(active), factors[k].sample);
    multiply(s.b[k], factors[k].sample);
    multiply(s.u[k], factors[k].species);
  }
  return factors;
}

}  // namespace engine
