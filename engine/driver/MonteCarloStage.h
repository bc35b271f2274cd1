#pragma once
#include "driver/AnalysisRun.h"
#include "Engine.h"

namespace engine {

// The Monte Carlo test of the canonical axes that the next-analysis dialogue asked for,
// on the analysis just completed; the data are left as they were.
void monteCarloTest(Engine& engine, AnalysisRun& run);

}  // namespace engine
