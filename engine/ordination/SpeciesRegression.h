#pragma once
// Regressions of every species on given sample variables: the fit of the environmental
// variables (with the rows of the environment-by-species table) and the total variance left
// after the covariables.
#include <span>
#include <vector>

#include "numeric/Kernels.h"

namespace engine {

class Engine;

struct SpeciesRegressionData {
  int n = 0;  // active samples
  int m = 0;  // species
  SparseRuns data;
  std::span<const double> sampleWeights;   // normalised: sum 1 over the active samples
  std::span<const double> speciesWeights;  // v(j): the species totals (the weights of a linear method)
  std::span<const char> fittedSpecies;     // per species: takes part in the fits (Standardised)
  double sampleDivisor = 0.0;              // S: the species-weight sum W (G in unimodal methods)
  double fitDivisor = 0.0;                 // D: the grand total G
  int ity = 1;
};

struct SpeciesFit {
  double total = 0.0;             // fit of all variables together; divided by D it is the variance explained
  std::vector<double> variables;  // each variable's own fit, also to be divided by D
  std::vector<double> species;    // per species: fitted sum of squares, in the units of its share v_j
};

// x: k variables a sample over the n active samples; inverse: the packed inverse of their
// weighted cross-product matrix sum_i w_i x_i x_i' (minus the swept matrix). With `rows`, each
// variable's row of species coefficients goes to the environment-by-species table when open.
SpeciesFit regSpec(Engine& engine, const SpeciesRegressionData& d, std::span<const double> x, int k,
                   std::span<const double> inverse, bool rows);

struct ResidualTotal {
  double total = 0.0;           // the total left after the covariables (at least 1e-10)
  std::vector<double> species;  // per species: fitted amount on the covariables, in the units of v_j
};

// total: the total of the species data; basis: count orthonormal covariable columns, leading
// dimension ld, read over the active samples.
ResidualTotal totVar(const SpeciesRegressionData& d, double total, std::span<const double> basis, int ld, int count);

}  // namespace engine
