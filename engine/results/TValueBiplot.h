#pragma once
// The t-value biplot of a constrained analysis (the StBi and EtBi tables): species and
// environmental coordinates whose products approximate the t-values of the regression of
// each species on the environmental variables. For a species point p and a variable point
// e, the t-value is about 2 (e . p) / |p|^2: the species whose points fall inside the circle
// on the diameter from the origin to e have a t-value above 2 (Van Dobben circles).
#include <span>
#include <vector>

#include "results/DiagnosticData.h"
#include "results/SpeciesFit.h"

namespace engine {

struct TValueBiplotInput {
  std::span<const double> coefficients;  // q variables by four axes, column after column (scaled)
  int q = 0;
  std::span<const double> inflation;     // the variables' inflation factors
  std::span<const double> explained;     // per species: fitted on the environmental variables
  std::span<const double> covariableFit; // per species: fitted on the covariables (may be empty)
  int degreesOfFreedom = 0;  // active samples + added axis covariables - covariables - variables - 1
};

struct TValueBiplot {
  SpeciesColumns species;             // coordinates, then %(E+C) and %(E)
  std::vector<double> environmental;  // q by four axes, column after column
};

// With no residual degrees of freedom every coordinate is 0.
TValueBiplot tValueBiplot(const DiagnosticData& d, const TValueBiplotInput& in);

}  // namespace engine
