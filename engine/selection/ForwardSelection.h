#pragma once
// Forward selection of environmental variables: the candidates ranked by the fit each would
// add to the variables already chosen, and step by step the user's choice of the next one,
// a Monte Carlo test of a candidate, or the end of the selection.
#include <vector>

#include "data/AnalysisData.h"
#include "permutation/DesignDialogue.h"
#include "Engine.h"
#include "permutation/PermutationFits.h"
#include "ordination/SpeciesRegression.h"

namespace engine {

struct SelectionInput {
  SpeciesRegressionData species;  // the species data and divisors of the analysis
  bool centred = true;            // the species are centred (see TestData)
  // The candidates: values of the n active samples, one record of nvar values a sample,
  // standardised and adjusted for the covariables.
  VariableTable candidates;
  // The numbers of the variables the answers name that the data dropped (of negligible
  // variance after the covariables): no candidates, but a CON file holds a step for each.
  std::vector<int> dropped;
  // The covariables over the n active samples, column after column, orthonormal under the
  // sample weights.
  VariableTable basis;
  double total = 0.0;     // T, after the covariables
  double totalFit = 0.0;  // of all candidates together
  DesignSamples samples;
  DesignCovariables covariables;  // that may define permutation blocks
  // Each step is put to the library's caller instead of asked, and its tests take the
  // caller's number of permutations (the library's interactive selection).
  bool callerSteps = false;
  int threads = 1;
};

struct SelectionResult {
  std::vector<int> selected;  // the numbers of the chosen variables, in the order chosen
};

SelectionResult forwSel(Engine& engine, SelectionInput& input);

}  // namespace engine
