/*
 * Caps the number of canonical axes at what the data can carry, then extracts four axes one after
 * another. Each axis sets up the next: its scores go into the problem, the detrending is updated
 * from them, and the covariables and the number of canonical axes are taken anew. The results land
 * in the run's scores, and the lowered axis count is written back to the options, where the result
 * tables read it.
 */
#include "driver/AxisStage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ordination/EigAxis.h"
#include "Engine.h"
#include "format/FormatWriter.h"
#include "input/InputAbort.h"
#include "ordination/PolynomialDetrending.h"
#include "ordination/Rescaling.h"
#include "ordination/SegmentDetrending.h"
#include "results/RoundingZero.h"

namespace engine {
namespace {

// Every eigenvalue below the iteration's tolerance cannot add up to more than the tolerance
// times the dimension: beyond that, an empty first axis is a failure, not a result. Both are
// eigenvalues, without units of the data.
void requireFirstAxis(Engine& e, const AnalysisRun& run, int dimension) {
  constexpr double kEigenvalueTolerance = 1e-6;
  const bool constrained = run.options.neigz > 0;
  const double variation = constrained ? run.sumCanonical : run.sumEigenvalues;
  // An empty first axis is accepted while the sum is small: with 4 dimensions, up to 4e-6. With a
  // dimension below 1 there is no axis to demand.
  if (run.scores.axes[0].eigenvalue > 0.0 || dimension < 1 || !(variation > kEigenvalueTolerance * dimension)) return;
  const std::string text =
      fmtio::write("(' ***ABORT*** Axis 1 came out empty, but the sum of all ',A,'eigenvalues is',G12.4)",
                   {constrained ? "canonical " : "", variation});
  e.showAndPrint(text);
  if (e.console.library()) e.fail(kEmptyFirstAxisStatus, text.substr(1, text.size() - 2));
  e.console.stopShown(text, kEmptyFirstAxisStatus);
}

}  // namespace

void extractAxes(Engine& e, AnalysisRun& run) {
  AnalysisData& d = run.data;
  AnalysisOptions& o = run.options;
  const int n = d.species.nsamp;
  const int m = d.species.nspec;
  const int q = run.env.q;
  const int speciesLeft = run.st.activeSpecies;
  // The species give one dimension fewer whenever ity is 0 or more, and otherwise only when the
  // samples are centred.
  const int dimensionLoss = o.ity >= 0 ? 1 : (o.sampleCentring ? 1 : 0);
  const int asked = o.neigz;
  // The tightest limit wins, with 0 as the floor: 4 axes asked with 2 variables, 10 samples and 5
  // active species less one dimension give min(4, 2, 9, 4) = 2.
  o.neigz = std::max(0, std::min({o.neigz, q, n - 1, speciesLeft - dimensionLoss}));
  // A constrained analysis left without a canonical axis would be another analysis than asked.
  if (asked > 0 && o.neigz == 0) {
    const std::string why = q <= 0       ? "without explanatory variables"
                            : n - 1 <= 0 ? "of a single active sample: the data leave no canonical axis"
                                         : "with " + std::to_string(speciesLeft) +
                                               " active species: the data leave no canonical axis";
    const std::string message = "Cannot do direct gradient analysis " + why;
    stopInput(e, " ***** " + message + "\n", 132, message);
  }

  AxisProblem pr;
  pr.n = n;
  pr.m = m;
  pr.data = d.species.runs();
  pr.sampleDivisors = run.st.s;
  pr.speciesDivisors = run.st.t;
  pr.w = run.st.p;
  pr.speciesWeights = run.st.q;
  pr.samplesCentred = o.sampleCentring;
  pr.ity = o.ity;
  pr.neigz = o.neigz;
  pr.iord = o.iord;
  pr.jord = o.jord;
  pr.basis = d.covariables.values;
  pr.basisLd = d.nall;
  pr.ncov = d.covariables.nvar;
  pr.addedAxisCovariables = run.next.extraAxes;
  pr.z = run.env.values;
  pr.nExpl = q;
  pr.inverse = run.env.inverseRaw;
  pr.positiveSpecies = speciesLeft;
  pr.reportMode = 0;
  pr.rescalings = o.detrending.rescalingPasses;
  SegmentDetrender detrender(run.st.s, o.detrending.segments);
  // The threshold is a length of gradient (the initialization file gives it in hundredths).
  AxisRescaler rescaler(e, pr, o.detrending.rescalingThreshold);
  // The problem holds plain pointers to these two locals, so it must not be used after this
  // function returns.
  pr.detrending = &detrender;
  pr.rescaling = &rescaler;

  // Recorded before the loop, because the polynomial terms can raise the covariable count from
  // axis to axis.
  run.realCovariables = d.covariables.nvar;
  int added = 0;
  int addedInSpace = 0;  // the detrending terms put in the variables' space
  run.spannedAxes = 4;
  const VariableSpace space{run.env.independent, o.ity, o.iord, o.jord};
  AxisScores& sc = run.scores;
  for (int axis = 0; axis < 4; ++axis) {
    sc.axes[static_cast<std::size_t>(axis)] = eigAxis(e, pr, axis);
    // Checked before later axes are built on the first one.
    if (axis == 0) requireFirstAxis(e, run, o.neigz > 0 ? o.neigz : std::min(n - 1, speciesLeft - dimensionLoss));
    run.covariablesPerAxis[static_cast<std::size_t>(axis)] = d.covariables.nvar;
    if (axis == 3) break;
    pr.axes[static_cast<std::size_t>(axis)] = sc.axes[static_cast<std::size_t>(axis)].x;
    if (o.ity == 0) detrender.assign(axis, sc.axes[static_cast<std::size_t>(axis)].x);
    const int terms = addPolynomialTerms(e, pr, axis + 1,
                                         PolynomialBasis{d.covariables.values, d.nall, d.covariables.nvar},
                                         run.st.grandTotal);
    added += terms;
    // Terms count here only while the next axis is still canonical: with 2 canonical axes, those
    // added after axis 0 count (1 < 2) and those after axis 1 do not.
    if (axis + 1 < pr.neigz) addedInSpace += terms;
    run.spannedAxes = std::min(run.spannedAxes, spannedAxes(space, pr.neigz, addedInSpace, axis + 1));
    // The covariables may have gained terms, so the next axis needs their values and count as they
    // are now.
    pr.basis = d.covariables.values;
    pr.ncov = d.covariables.nvar;
    // Collinear variables span no dimension of their own.
    o.neigz = pr.neigz = lowerCanonicalAxes(pr.neigz, run.env.independent, added, axis + 1);
  }
}

}  // namespace engine
