#pragma once
// Preparing the species data for the ordination: totals, the weights the ordination uses,
// centring and standardisation by samples and by species, and the total variation.
#include <vector>

#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"

namespace engine {

class Engine;

struct Standardised {
  std::vector<double> s;  // per sample: totals; on return the sample weights a_i
  std::vector<double> t;  // per species: totals; on return the species weights (linear) or totals
  // Per species, recorded where it is found, so that no value in the data's units has to tell
  // it: deleted (by its weight; no row in the diagnostic tables), and whether it takes part in
  // the fits: not deleted, and in a unimodal method not absent from the active samples (a
  // linear method fits an absent species' zeros, which centring by samples moves).
  std::vector<char> deleted;
  std::vector<char> fitted;
  // Linear methods centred by species: per species the mean taken off every stored value
  // before anything summed them, per unit of sample weight and in the units of the stored
  // values (SpeciesCentring.h); 0 for a species whose values were left as they were.
  std::vector<double> offsets;
  std::vector<double> p;  // normalised sample weights: sum 1 over the active samples, 0 for passive
  std::vector<double> q;  // normalised species weights
  std::vector<double> v;  // per species: its sum of squares, then its share of the total
  double grandTotal = 0.0;      // G
  double speciesWeightSum = 0.0;  // W
  double total = 0.0;           // T: 1 for linear methods, the total inertia for unimodal ones
  // Linear methods: the total sum of squares that the stored values were divided by, in the
  // units the data are read in (after standardisation by species, each species counts in
  // units of its standard deviation, and the total is G W).
  double totalSumOfSquares = 0.0;
  int activeSpecies = 0;
};

// Works in place on the stored values and the weights of `data`; prints the totals.
Standardised standard(Engine& engine, AnalysisData& data, const AnalysisOptions& options);

}  // namespace engine
