#pragma once
// Reading the species data of an analysis into the sparse species store: the file in its
// full, condensed or free format, its labels, and the samples to omit.
#include "data/AnalysisData.h"
#include "data/AnalysisOptions.h"
#include "Engine.h"

namespace engine {

// Reads the file that engine.settings.speciesFile names into data.species. Negative
// values are taken only for the linear methods (options.ity below 0).
void readSpec(Engine& engine, AnalysisData& data, const AnalysisOptions& options);

}  // namespace engine
