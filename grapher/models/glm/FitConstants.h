#pragma once
// The tolerances shared by the iteratively reweighted least squares of the linear models and the
// local scoring of the additive models, so that both stop alike.

namespace models {

// A fit has converged when its deviance changes by at most this fraction from one pass to the
// next: |(old - new) / (old + kDevianceChangeOffset)| <= kDevianceChangeTolerance.
constexpr double kDevianceChangeTolerance = 1e-4;
// Keeps the relative change finite when the old deviance is 0; in the deviance's own unit
// (DevianceUnit), so that a fit stops alike in any units of the response.
constexpr double kDevianceChangeOffset = 1e-4;
// Passes after which a fit of a family other than the normal one stops without converging (the
// normal family's fit is its first least-squares pass).
constexpr int kMaxPasses = 15;
// The smallest binomial or Poisson mean or mean-variance product the families divide by or take
// the logarithm of; smaller ones are replaced by it. Proportions and counts have no units; gamma
// means, which have, are replaced only when they are not positive.
constexpr double kSmallestPositive = 1e-15;

// The convergence test of one pass; offset is kDevianceChangeOffset in the deviance's unit.
inline bool DevianceSettled(double before, double after, double offset) {
  const double change = (before - after) / (before + offset);
  return change <= kDevianceChangeTolerance && change >= -kDevianceChangeTolerance;
}

}  // namespace models
