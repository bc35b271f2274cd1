#pragma once
// The questions of the long dialogue that follow the type of analysis.
#include "data/AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// Whether the rescaling of the axes is asked for: detrending by segments, and the
// non-standard unimodal analyses (nonStandard: the model codes were typed, analysis 10).
bool rescalingAsked(int ity, bool nonStandard);

void askLongDialogueOptions(Engine& engine, AnalysisOptions& options, bool nonStandard);

}  // namespace engine
