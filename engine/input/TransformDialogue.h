#pragma once
// The weights and transformations dialogue of an analysis and its application to the
// species store.
#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// Asks the transformation, the species and sample weights and the centring (linear
// methods) or downweighting (unimodal methods), then weights and transforms the stored
// values. Sets data.sampleWeights, data.speciesWeights and the centring, downweighting
// and ity of the options.
void transDlg(Engine& engine, AnalysisData& data, AnalysisOptions& options);

}  // namespace engine
