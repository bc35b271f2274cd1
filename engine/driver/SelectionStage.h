#pragma once
#include "driver/AnalysisRun.h"
#include "Engine.h"

namespace engine {

// Forward selection on the prepared environmental variables; the variables not chosen are
// then deleted, and the next pass runs with the chosen ones.
void forwardSelection(Engine& engine, AnalysisRun& run);

}  // namespace engine
