#pragma once
// What the diagnostics of an ordination read: the prepared species data with its totals and
// weights, and the final scores of the four axes.
#include <array>
#include <span>

#include "numeric/Kernels.h"
#include "ordination/ScaleFac.h"

namespace engine {

struct DiagnosticData {
  int n = 0;     // samples: active ones first, passive ones after them
  int nAct = 0;  // active samples
  int m = 0;     // species
  SparseRuns data;                         // over all n samples, as the ordination read them
  std::span<const double> sampleTotals;    // s_i (the sample weights a_i of a linear method)
  std::span<const double> sampleWeights;   // normalised: sum 1 over the active samples, 0 for passive
  std::span<const double> speciesTotals;   // t_j over the active samples (the weights of a linear
                                           // method)
  std::span<const char> deletedSpecies;    // per species: deleted (no row in the species tables)
  std::span<const char> fittedSpecies;     // per species: takes part in the fits (Standardised)
  std::span<const double> speciesWeights;  // normalised
  std::span<const double> speciesShares;   // v_j: the species' variance in units of its share
  double grandTotal = 0.0;                 // G
  double totalSumOfSquares = 1.0;          // linear methods: what the data were divided by
  bool samplesCentred = false;             // linear methods: centring by samples
  ScalingModel model;                      // ITY, ranks, scaling, rescaling, eigenvalues
  int axes = 4;                            // axes whose scores vary
  std::array<std::span<const double>, 4> x;  // scaled sample scores, all n samples
  std::span<const double> speciesTable;      // m rows of the four scaled species scores
  double valueScale = 1.0;  // 100 for the compact SOL layout, whose extra values are integers

  bool linear() const { return model.ity < 0; }
  bool deleted(std::size_t j) const { return deletedSpecies[j] != 0; }
};

// The part of a species' share of the variance that `part` is (both in the units of the share),
// 0 for a species without variance. A share is relative to the data's total, and a species in
// units far below the others' has a share as small as they make it: only zero is guarded.
inline double ofShare(double part, double share) { return share > 0.0 ? part / share : 0.0; }

}  // namespace engine
