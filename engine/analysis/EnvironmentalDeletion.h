#pragma once
// Deleting one environmental variable from the analysis.
#include "data/AnalysisData.h"
#include "Engine.h"

namespace engine {

// Removes the variable with number `variable` (its number as read): its number, label and
// every sample's value, closing up the later ones. 0 does nothing. A number that is not
// among the variables is reported on the screen and in the print file and changes
// nothing; the result is then false.
bool delEnv(Engine& engine, int variable, VariableTable& environmental);

}  // namespace engine
