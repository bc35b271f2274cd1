#pragma once
#include "AnalysisRun.h"
#include "SpeciesRegression.h"

namespace engine {

// The species data, weights and divisors of the run as the regressions of the species read them.
SpeciesRegressionData regressionData(const AnalysisRun& run);

}  // namespace engine
