#pragma once
// The environmental variables of an analysis made ready for the ordination: standardised,
// adjusted for the covariables, freed of variables without variance, swept for the
// regressions, with their inflation factors and the influence check.
#include "driver/AnalysisRun.h"

namespace engine {

class Engine;

// Returns false when no environmental variable remains.
bool prepareEnvironment(Engine& engine, AnalysisRun& run);

}  // namespace engine
