#pragma once
// Weighting the species by the inverse of their error variance: the share of each species'
// variation that neither the environmental variables nor the covariables explain.
#include <ostream>
#include <span>
#include <vector>

#include "data/AnalysisData.h"
#include "prepare/Standard.h"

namespace engine {

class Engine;

struct ErrorVarianceInput {
  std::span<const double> fitted;      // f_j: fitted sum of squares on the environmental variables
  std::span<const double> covariable;  // h_j: fitted amount on the covariables
};

// Reweights species, totals, normalised weights and the stored values in place; returns the
// weights e_j applied and updates the canonical sum. Writes the weights to the print file
// and, when it is open, the block after the environment-by-species table.
std::vector<double> errVarWt(Engine& engine, AnalysisData& data, Standardised& st, const ErrorVarianceInput& in,
                             double& canonicalSum);

}  // namespace engine
