/*
 * Gathers, without computing anything, the species counts and runs, the weights, the fitted
 * species and the two divisors that the regressions of the species work from.
 */
#include "driver/RunRegression.h"

namespace engine {

SpeciesRegressionData regressionData(const AnalysisRun& run) {
  const AnalysisData& d = run.data;
  SpeciesRegressionData r;
  r.n = d.species.nsamp;
  r.m = d.species.nspec;
  r.data = d.species.runs();
  r.sampleWeights = run.st.p;
  r.speciesWeights = run.st.t;
  r.fittedSpecies = run.st.fitted;
  r.sampleDivisor = run.st.speciesWeightSum;
  r.fitDivisor = run.st.grandTotal;
  r.ity = run.options.ity;
  return r;
}

}  // namespace engine
