#pragma once
// The tolerances shared by the iteratively reweighted least squares of the linear models and the
// local scoring of the additive models, so that both stop alike.

#include <algorithm>
#include <cmath>

#include "graph/settings/ModelOptions.h"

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

// Fisher scoring is Newton's method for a family's canonical link, where the distance to the
// estimates squares with each pass and a settled deviance leaves them some 1e-9 off. The gamma
// family's log link is not canonical: its passes close in by a constant share each, and a
// deviance that changes by 1e-10 leaves the estimates some 1e-6 off. Its fits settle only when,
// besides, the linear predictors moved by at most this share of their size (at least 1), as
// root mean squares under the working weights of the pass (rows of weight 0 are predictions).
constexpr double kLinearPredictorTolerance = 1e-9;

inline bool NeedsSettledPredictors(int familyCode) { return familyCode == graph::kFamilyGammaLog; }

inline bool PredictorsSettled(const double* before, const double* after, const double* w, int n) {
  double change = 0, size = 0, weight = 0;
  for (int i = 0; i < n; ++i) {
    change += w[i] * (after[i] - before[i]) * (after[i] - before[i]);
    size += w[i] * after[i] * after[i];
    weight += w[i];
  }
  return std::sqrt(change) <= kLinearPredictorTolerance * std::max(std::sqrt(size), std::sqrt(weight));
}

}  // namespace models
