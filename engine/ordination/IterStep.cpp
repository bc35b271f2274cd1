/*
 * Carries sample scores to species scores and back once, then strips from the result what the axis
 * may not contain. The order matters: ranking comes before centring because ranked values start at
 * 0, and earlier axes are removed last, from scores already constrained and adjusted. The species
 * scores and coefficients stay behind in the caller's StepOutput buffers.
 */
#include "ordination/IterStep.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "ordination/OrthAx.h"
#include "numeric/RankIdx.h"

namespace engine {

// Scores 0.5, 2.0, 1.0, 0.0 give the order 1, 2, 0, 3 and d = 0.5, so they become 0.5, 1.5, 1.0,
// 0.0. Tied keys still receive different values, the lower index the higher one.
void rankTransform(std::span<double> v) {
  const std::size_t n = v.size();
  if (n == 0) return;
  std::vector<int> keys(n);
  for (std::size_t j = 0; j < n; ++j)
    keys[j] = static_cast<int>(std::clamp(std::round(100.0 * v[j]), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
  const std::vector<int> order = rankIdx(keys);
  // The range must be read before the loop below overwrites v.
  const double d = (v[static_cast<std::size_t>(order.front())] - v[static_cast<std::size_t>(order.back())]) / static_cast<double>(n);
  for (std::size_t j = 0; j < n; ++j) v[static_cast<std::size_t>(order[j])] = static_cast<double>(n - 1 - j) * d;
}

void iterStep(const AxisProblem& pr, int k, std::span<const double> s, std::span<double> sOut, const StepOutput& out,
              int a, int b) {
  // s is read only by waspec, before anything is written to sOut, which is why the two may alias.
  const auto n = static_cast<std::size_t>(pr.n);
  // 1-3. Species scores: weighted averages of the sample scores.
  waspec(s.first(n), out.u, pr.data);
  for (std::size_t j = 0; j < out.u.size(); ++j) out.u[j] /= pr.speciesDivisors[j];
  if (b > 0) rankTransform(out.u);
  if (pr.samplesCentred || (pr.ity >= 0 && b > 0)) wcenter(out.u, pr.speciesWeights);

  // 4-5. Sample scores from the species scores, constrained when the axis is.
  wasamp(out.u, sOut.first(n), pr.data);
  const bool constrained = k < pr.neigz;
  if (constrained) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += sOut[i];
    // The normalised weights sum to 1, so this brings the total to zero. regpack takes these
    // weighted sums as they are; only the unconstrained branch divides by sampleDivisors.
    for (std::size_t i = 0; i < n; ++i) sOut[i] -= sum * pr.w[i];
    regpack(sOut.first(n), out.canonical, out.work, pr.nExpl, pr.z, pr.inverse);
  } else {
    for (std::size_t i = 0; i < n; ++i) sOut[i] /= pr.sampleDivisors[i];
  }
  if (a >= 1) {
    rankTransform(sOut.first(n));
    wcenter(sOut.first(n), pr.w);
  }
  // 7. The explanatory variables were adjusted for the covariables beforehand, so a plain
  // constrained step needs no orthogonalisation of its own.
  const bool skipOrthogonalisation =
      pr.addedAxisCovariables == 0 && a < 1 && constrained && (std::abs(pr.ity) < 2 || pr.ity == -100);
  if (!skipOrthogonalisation) orthog(sOut.first(n), pr.basis, pr.basisLd, pr.ncov, out.covariable, pr.w);

  // 8. Earlier axes.
  if (k == 0) return;
  if (pr.ity == 0) {
    static const int kSequences[3][5] = {{0}, {0, 1, 0}, {0, 1, 2, 1, 0}};
    // k = 1, 2, 3 gives 1, 3, 5 passes; for k = 3 the axes run 0, 1, 2, 1, 0. The table has no row
    // for a larger k.
    const int length = 2 * k - 1;
    for (int step = 0; step < length; ++step) pr.detrending->detrend(sOut.first(n), kSequences[k - 1][step]);
  } else {
    orthAx(sOut.first(n), pr.axes, pr.w, pr.n, pr.n, k);
  }
}

}  // namespace engine
