/*
 * Turns the run into the input of a forward selection, lets forwSel choose, and deletes the
 * variables left out from the environmental table. The choice comes back as variable numbers, not
 * positions.
 */
#include "driver/SelectionStage.h"

#include "analysis/EnvironmentalDeletion.h"
#include "selection/ForwardSelection.h"
#include "driver/RunRegression.h"
#include "permutation/PermutationRuns.h"

namespace engine {
namespace {

SelectionInput selectionInput(const AnalysisRun& run) {
  const AnalysisData& d = run.data;
  const int n = d.species.nsamp;
  SelectionInput in;
  in.species = regressionData(run);
  in.centred = run.options.ity != -100;
  in.candidates = {run.env.q, d.environmental.labels, d.environmental.numbers, run.env.values, {}, {}, {}};
  in.dropped = run.env.negligible;
  in.basis = {d.covariables.nvar, d.covariables.labels, d.covariables.numbers, {}, {}, {}, {}};
  // Variable k starts at k * nall, but only its first n values enter the basis: with nall 12 and n
  // 10, variable 1 gives values 12 to 21.
  for (int k = 0; k < d.covariables.nvar; ++k) {
    const auto start = d.covariables.values.begin() + static_cast<std::ptrdiff_t>(k) * d.nall;
    in.basis.values.insert(in.basis.values.end(), start, start + n);
  }
  in.total = run.sumEigenvalues;
  in.totalFit = run.sumCanonical;
  in.samples = {n, d.species.isampno};
  in.covariables = {d.covariables.numbers, d.covariables.labels, d.covariables.values, d.nall};
  in.callerSteps = run.options.forwardSelection == 3;
  in.threads = permutationThreads();
  return in;
}

}  // namespace

void forwardSelection(Engine& e, AnalysisRun& run) {
  SelectionInput in = selectionInput(run);
  const SelectionResult chosen = forwSel(e, in);
  VariableTable& env = run.data.environmental;
  // Goes from the last variable down, so that a deletion cannot shift the positions still to be
  // visited.
  for (int j = env.nvar - 1; j >= 0; --j) {
    const int number = env.numbers[static_cast<std::size_t>(j)];
    if (std::find(chosen.selected.begin(), chosen.selected.end(), number) != chosen.selected.end()) continue;
    delEnv(e, number, env);
  }
  run.next.answer = 1;
  // Option 2 becomes 5; the others become 0.
  run.options.forwardSelection = run.options.forwardSelection == 2 ? 5 : 0;
}

}  // namespace engine
