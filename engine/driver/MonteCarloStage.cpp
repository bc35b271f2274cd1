/*
 * Gathers the analysis just completed into one input and runs the permutation test of its
 * canonical axes. It relies on the prepared environment, the axis scores and the eigenvalue sums
 * already being in the run.
 */
#include "driver/MonteCarloStage.h"

#include <vector>

#include "permutation/CanonicalTest.h"
#include "permutation/PermutationRuns.h"

namespace engine {

namespace {

TestData testData(const AnalysisRun& run) {
  const AnalysisData& d = run.data;
  TestData t;
  t.n = d.species.nsamp;
  t.m = d.species.nspec;
  t.data = d.species.runs();
  t.sampleWeights = run.st.p;
  t.speciesWeights = run.st.t;
  t.fittedSpecies = run.st.fitted;
  t.fitDivisor = run.st.grandTotal;
  t.centred = run.options.ity != -100;
  t.basis = d.covariables.values;
  t.basisLd = d.nall;
  t.covariables = d.covariables.nvar;
  return t;
}

// The variables the analysis fitted, a sample's values together: one that the sweep
// rejected as collinear takes no part in the test, its degrees of freedom or its fits.
std::vector<double> fittedVariables(const PreparedEnvironment& env, int n) {
  // The accepted positions index a row of q values: with q = 3 and positions 0 and 2 accepted,
  // sample 1 contributes elements 3 and 5.
  std::vector<double> values;
  values.reserve(static_cast<std::size_t>(n) * env.fitted.size());
  for (int i = 0; i < n; ++i)
    for (const int j : env.fitted) values.push_back(env.values[static_cast<std::size_t>(i * env.q + j)]);
  return values;
}

}  // namespace

void monteCarloTest(Engine& e, AnalysisRun& run) {
  const AnalysisData& d = run.data;
  CanonicalTestInput in;
  in.data = testData(run);
  // Held in a local that lives until the test has returned.
  const std::vector<double> fitted = fittedVariables(run.env, d.species.nsamp);
  in.data.explanatory = fitted;
  // Equals the number of values packed for each sample above; the two must stay in step.
  in.data.variables = run.env.independent;
  in.type = run.next.testType;
  in.firstEigenvalue = run.scores.axes[0].eigenvalue;
  in.trace = run.sumCanonical;
  in.total = run.sumEigenvalues;
  in.samples = {d.species.nsamp, d.species.isampno};
  in.covariables = {d.covariables.numbers, d.covariables.labels, d.covariables.values, d.nall};
  in.threads = permutationThreads();
  canonicalTest(e, in);
  // The request is used up, so the same test is not asked for again by a leftover type.
  run.next.testType = 0;
}

}  // namespace engine
