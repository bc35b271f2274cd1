#pragma once
// The four ordination axes of an analysis, with the detrending and rescaling that its
// options ask for.
#include "driver/AnalysisRun.h"

namespace engine {

class Engine;

void extractAxes(Engine& engine, AnalysisRun& run);

}  // namespace engine
