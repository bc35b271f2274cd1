#pragma once
// The tolerances shared by the iteratively reweighted least squares of the linear models and the
// local scoring of the additive models, so that both stop alike.

namespace models {

// A fit has converged when its deviance changes by at most this fraction from one pass to the
// next: |(old - new) / (old + kDevianceChangeOffset)| <= kDevianceChangeTolerance.
constexpr double kDevianceChangeTolerance = 1e-4;
// Keeps the relative change finite when the old deviance is 0.
constexpr double kDevianceChangeOffset = 1e-4;
// Passes after which a fit of a family other than the normal one stops without converging (the
// normal family's fit is its first least-squares pass).
constexpr int kMaxPasses = 15;
// The smallest mean, linear predictor or mean-variance product the families divide by or take
// the logarithm of; smaller ones are replaced by it.
constexpr double kSmallestPositive = 1e-15;

// The convergence test of one pass.
inline bool DevianceSettled(double before, double after) {
  const double change = (before - after) / (before + kDevianceChangeOffset);
  return change <= kDevianceChangeTolerance && change >= -kDevianceChangeTolerance;
}

}  // namespace models
