#include "models/numerics/OptimumLimits.h"

#include <cmath>

#include "models/numerics/Distributions.h"

namespace models {
namespace {

// The relative rounding of the coefficients and the products that combine them. A Poisson or
// binomial fit fixes its dispersion at 1, so its variances shrink with the cases and the counts
// without bound: a variance is judged only against the size of what it is the variance of.
constexpr double kRounding = 1e-12;

// A variance that was estimated: finite, and its standard error beyond the rounding of a value
// of this size.
bool Estimated(double variance, double size) { return std::isfinite(variance) && std::sqrt(variance) > kRounding * size; }

}  // namespace

bool GetOptimumAndLimits(double b1, double b2, double s11, double s22, double s12, int df, double predictorScale,
                         OptimumAndLimits& out) {
  // The curve on z = x / scale: its limits are then the same in any unit of the predictor.
  const double s = predictorScale;
  if (!(s > 0) || !std::isfinite(s)) return false;
  b1 *= s;
  b2 *= s * s;
  s11 *= s * s;
  s12 *= s * s * s;
  s22 *= s * s * s * s;
  // On z the coefficients of the unimodal families' log and logit links have no units, so this
  // bound of a maximum holds in any units of predictor and response.
  if (b2 > -1e-6 || !Estimated(s22, -b2)) return false;
  const double u = -b1 / (2 * b2);
  out.optimum = u * s;
  out.tolerance = s / std::sqrt(-2 * b2);
  out.toleranceVariance = s * s * s22 / (-8 * b2 * b2 * b2);
  const double optimumVariance = (s11 + 4 * u * (s12 + u * s22)) / (4 * b2 * b2);
  out.optimumVariance = s * s * optimumVariance;
  out.lower = 100;
  out.upper = -100;
  if (df < 1) return true;
  const double t = TQuantile(0.975, df);
  const double g = t * t * s22 / (b2 * b2);
  const double d = 4 * b2 * b2 * optimumVariance - g * (s11 - s12 * s12 / s22);
  // On z the data span 1, the least size the optimum is rounded at.
  if (1 - g < 0.0001 || !Estimated(optimumVariance, std::fabs(u) + 1) || d < 0) return true;
  const double m = 0.5 * g * s12 / s22;
  out.lower = s * (u + m + t * std::sqrt(d) / (2 * b2)) / (1 - g);
  out.upper = s * (u + m - t * std::sqrt(d) / (2 * b2)) / (1 - g);
  return true;
}

}  // namespace models
