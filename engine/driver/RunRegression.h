#pragma once
#include "driver/AnalysisRun.h"
#include "ordination/SpeciesRegression.h"

namespace engine {

// The species data, weights and divisors of the run as the regressions of the species read them.
SpeciesRegressionData regressionData(const AnalysisRun& run);

}  // namespace engine
