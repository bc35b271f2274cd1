#pragma once
// The questions of the long dialogue that follow the type of analysis.
#include "AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// nonStandard: the model codes were typed (analysis 10).
void askLongDialogueOptions(Engine& engine, AnalysisOptions& options, bool nonStandard);

}  // namespace engine
