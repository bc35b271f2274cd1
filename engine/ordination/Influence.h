#pragma once
// The leverage of each active sample in the space of the covariables and the environmental
// variables, with a report of the samples whose influence is extreme.
#include <span>
#include <vector>

namespace engine {

class Engine;

struct InfluenceInput {
  int n = 0;                                 // active samples
  std::span<const int> sampleNumbers;        // as read
  std::span<const double> w;                 // normalised weights (sum 1)
  double grandTotal = 0.0;                   // G: w_i G is sample i's raw weight
  int q = 0;                                 // environmental variables
  int qModel = 0;                            // of them in the model
  std::span<const double> e;                 // standardised, covariable-adjusted values, q a sample
  std::span<const double> adjustedVariance;  // V_j
  std::span<const double> mean, sd;          // as read
  std::span<const int> variableNumbers;
  std::span<const double> inverse;           // packed S: inverse of sum_i (w_i G) e_i e_i'
  int c = 0;                                 // covariables
  std::span<const double> basis;             // orthonormal covariable columns
  int basisRows = 0;                         // column length of the basis
};

// Returns 1 - leverage per active sample; reports extreme samples when asked.
std::vector<double> influence(Engine& engine, const InfluenceInput& in, bool report);

}  // namespace engine
