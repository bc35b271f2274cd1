#pragma once
// The tolerances shared by the iteratively reweighted least squares of the linear models and the
// local scoring of the additive models, so that both stop alike.

namespace models {

// A fit has converged when its deviance changes by at most this fraction from one pass to the
// next: |(old - new) / (old + kDevianceChangeOffset)| <= kDevianceChangeTolerance. The summaries
// show six significant digits; a pass that changes the deviance by this little leaves the
// estimates about 1e-9 of their size from the converged ones (a tolerance of 1e-4 left them up
// to 1e-3 off near separation), and costs at most one pass more than 1e-8.
constexpr double kDevianceChangeTolerance = 1e-10;
// Keeps the relative change finite when the old deviance is 0; in the deviance's own unit
// (DevianceUnit), so that a fit stops alike in any units of the response.
constexpr double kDevianceChangeOffset = 1e-4;
// Passes after which a fit stops without converging, which its model reports. Fits with finite
// estimates were seen to settle within 16 passes, near separation too; separated data, whose
// estimates grow without end, settle only once the links clamp the linear predictors (after
// some 30 passes), and are refused here instead. The normal family's linear model never gets
// near it: its fit is its first least-squares pass.
constexpr int kMaxPasses = 25;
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
